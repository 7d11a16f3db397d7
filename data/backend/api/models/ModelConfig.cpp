/*
 * Computes how strongly a character's genome value counts through its two skills.
 * GetBlendedGenomeValue calls GetGenomeValue, which finds each skill's multipliers with Lookup,
 * selects one by attribute and applies it in Weighted; the blend then mixes the two results.
 * Nothing is cached here, so each call reads the table and character as they are at that moment.
 */
#include "data/backend/api/models/ModelConfig.h"

#include "data/backend/api/models/CharacterData.h"

namespace TARN {

ModelConfig ModelConfig::Default() {
    ModelConfig config;
    config.accuracyMult = config.powerMult = config.speedMult = 1.0f;
    config.temperamentMult = config.staminaMult = config.skillMult = 1.0f;
    return config;
}

float ModelConfig::GetMultiplier(VidAdurAttributeType attribute) const {
    switch (attribute) {
        case VidAdurAttributeType::Stamina:
            return staminaMult;
        case VidAdurAttributeType::Speed:
            return speedMult;
        case VidAdurAttributeType::Power:
            return powerMult;
        case VidAdurAttributeType::Skill:
            return skillMult;
        case VidAdurAttributeType::Temperamental:
            return temperamentMult;
        case VidAdurAttributeType::Accuracy:
            return accuracyMult;
    }
    return 1.0f;
}

ModelConfig ModelConfig::Lookup(const ModelConfigTable& table, const std::string& modelId) {
    const auto it = table.find(modelId);
    // An id mapped to a null pointer counts as missing, so the dereference below never meets null.
    if (it == table.end() || !it->second) return ModelConfig::Default();
    return *it->second;
}

namespace {
// For values from 0 to 1, a larger value raises the result under either sign: multiplier 2 gives
// 0.5 at 0.25, and -2 gives -1.5 at 0.25 but -0.5 at 0.75.
float Weighted(float multiplier, float value) {
    return multiplier >= 0.0f ? multiplier * value : multiplier * (1.0f - value);
}
}  // namespace

std::pair<float, float> ModelConfig::GetGenomeValue(VidAdurAttributeType type,
                                                    const CharacterData& vidAdurConfig,
                                                    bool onlyUseFirstSkill, const ModelConfigTable& table) {
    // A named string that outlives the call lets id1 and id2 bind as references without copying an
    // id.
    static const std::string none;
    const auto& skills = vidAdurConfig.skills;
    const std::string& id1 = (skills && skills->skill1) ? skills->skill1->id : none;
    const std::string& id2 = (skills && skills->skill2) ? skills->skill2->id : none;
    const float w = vidAdurConfig.genome ? vidAdurConfig.genome->GetWeightFromType(type) : 0.0f;
    const float first = Weighted(Lookup(table, id1).GetMultiplier(type), w);
    // The second skill's model is looked up only when it counts (the match asks every step).
    const float second = onlyUseFirstSkill ? 0.0f : Weighted(Lookup(table, id2).GetMultiplier(type), w);
    return {first, second};
}

float ModelConfig::GetBlendedGenomeValue(VidAdurAttributeType type, const CharacterData& vidAdurConfig,
                                         bool onlyUseFirstSkill, const ModelConfigTable& table) {
    const auto [first, second] = GetGenomeValue(type, vidAdurConfig, onlyUseFirstSkill, table);
    // A blend of 0.75 with first 0.4 and second 0.8 gives 0.3 + 0.2 = 0.5. Without skills the
    // blend is 0 and only second counts.
    const float blend = vidAdurConfig.skills ? vidAdurConfig.skills->blend : 0.0f;
    return first * blend + second * (1.0f - blend);
}

}  // namespace TARN
