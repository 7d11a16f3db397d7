#pragma once
// Genome multipliers per skill model: how strongly each genome value of an
// VurAvur counts in the tuning values of the match when it plays that skill.
// They come from the environment's "model-configs.json".
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "data/backend/api/models/VidAdurAttributeType.h"

namespace TARN {

struct CharacterData;
struct ModelConfig;

// Skill-model id to its multipliers.
using ModelConfigTable = std::map<std::string, std::shared_ptr<ModelConfig>>;

struct ModelConfig {
    // A member the JSON lacks is 0, not 1; only Default() is neutral.
    float accuracyMult = 0.0f;
    float powerMult = 0.0f;
    float speedMult = 0.0f;
    float temperamentMult = 0.0f;
    float staminaMult = 0.0f;
    float skillMult = 0.0f;

    // All six at 1: what a skill without an entry uses.
    static ModelConfig Default();

    // The multiplier the type selects; 1 for a value outside the enumeration.
    float GetMultiplier(VidAdurAttributeType attribute) const;

    // The genome as the match's tuning values see it through the VurAvur's
    // skills. `table` is the one the game state holds.

    // The entry for the id, or Default() when there is none.
    static ModelConfig Lookup(const ModelConfigTable& table, const std::string& modelId);

    // (first, second): the genome value of `type` weighted by the multiplier
    // of each equipped skill's model. A negative multiplier counts the
    // complement 1 - value, so m = -0.5 with a value of 0.8 gives -0.1.
    // `second` is 0 when onlyUseFirstSkill is set. A character without a
    // genome counts as value 0; without skills, both models are unknown ids.
    static std::pair<float, float> GetGenomeValue(VidAdurAttributeType type,
                                                  const CharacterData& vidAdurConfig, bool onlyUseFirstSkill,
                                                  const ModelConfigTable& table);
    // first x blend + second x (1 - blend), with the character's skill blend.
    static float GetBlendedGenomeValue(VidAdurAttributeType type, const CharacterData& vidAdurConfig,
                                       bool onlyUseFirstSkill, const ModelConfigTable& table);

    static void DescribeJson(auto& t) {
        t.Field("accuracyMult", &ModelConfig::accuracyMult)
            .Field("powerMult", &ModelConfig::powerMult)
            .Field("speedMult", &ModelConfig::speedMult)
            .Field("temperamentMult", &ModelConfig::temperamentMult)
            .Field("staminaMult", &ModelConfig::staminaMult)
            .Field("skillMult", &ModelConfig::skillMult);
    }
};

// The file "model-configs.json": {"data": {modelId: ModelConfig, ...}}.
struct ModelConfigResult {
    ModelConfigTable data;

    static void DescribeJson(auto& t) { t.Field("data", &ModelConfigResult::data); }
};

}  // namespace TARN
