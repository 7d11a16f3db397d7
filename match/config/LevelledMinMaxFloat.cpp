/*
 * Turns a skill level, or a character with its two skills, into one tuning number. Lookups by
 * level go through Level(), whose null result the callers turn into 0. The character forms take a
 * pair of interpolation factors from ModelConfig, match it with levels and weight from
 * SkillLevels, and end in the plain level forms. The overloads without a table or a mode fill in
 * the process-wide ones and forward. The codec at the end moves the table to and from JSON.
 */
#include "match/config/LevelledMinMaxFloat.h"

#include <memory>
#include <string>

#include "data/global/GlobalData.h"
#include "engine/base/Log.h"
#include "match/config/SkillLevels.h"

namespace TARN::Runtime::Misc {
namespace {

// The entries of the game state's table that the character's two skills use.
// The game state's table: a lookup there finds what GetModelConfig would,
// with no copy made on the pawns' every step.
const ModelConfigTable& ModelConfigsOf(const CharacterData&) {
    return GlobalData::ModelConfigs();
}

}  // namespace

LevelledMinMaxFloat LevelledMinMaxFloat::Repeated(int count, MinMaxFloat range) {
    // count must not be negative, since the cast would turn it into a huge size. A count of 0
    // gives an empty table, for which each lookup fails.
    return LevelledMinMaxFloat(std::vector<MinMaxFloat>(static_cast<std::size_t>(count), range));
}

const MinMaxFloat* LevelledMinMaxFloat::Level(int level) const {
    // With four entries, level 4 reads levels[3], while 0 and 5 fall through to the warning. The
    // returned pointer refers into the vector, so it holds only until levels is changed.
    if (level >= 1 && static_cast<std::size_t>(level) <= levels.size()) return &levels[level - 1];
    Engine::Log::Warning("Attempted to access level " + std::to_string(level) + " but only " +
                         std::to_string(levels.size()) + " tiers are available");
    return nullptr;
}

float LevelledMinMaxFloat::GetLerped(int level, float t) const {
    const MinMaxFloat* range = Level(level);
    return range ? range->GetLerped(t) : 0.0f;
}

float LevelledMinMaxFloat::GetBlendedLerp(int level1, int level2, float blend, float t) const {
    // The braces build a pair, which selects the overload below instead of calling this one again.
    return GetBlendedLerp(level1, level2, blend, {t, t});
}

float LevelledMinMaxFloat::GetBlendedLerp(int level1, int level2, float blend, std::pair<float, float> t) const {
    // Both sides are looked up even when one has weight 0, so an unused level outside the table
    // still logs. Its side counts as 0 and its weight is not moved to the other: with blend 0.75
    // and values 1.0 and 0.6 the result is 0.9, but 0.75 if level2 is missing.
    return blend * GetLerped(level1, t.first) + (1.0f - blend) * GetLerped(level2, t.second);
}

float LevelledMinMaxFloat::GetFirstLevelGenome(const CharacterData& character, VidAdurAttributeType attribute,
                                               const ModelConfigTable& modelConfigs) const {
    const auto t = ModelConfig::GetGenomeValue(attribute, character, true, modelConfigs);
    return GetLerped(SkillLevels::Skill1Level(character), t.first);
}

float LevelledMinMaxFloat::GetGenomeBlendedLerp(const CharacterData& character, VidAdurAttributeType attribute,
                                                const ModelConfigTable& modelConfigs) const {
    // The pair's order has to match the levels passed below: first belongs to skill 1, second to
    // skill 2.
    const auto t = ModelConfig::GetGenomeValue(attribute, character, false, modelConfigs);
    return GetBlendedLerp(SkillLevels::Skill1Level(character), SkillLevels::Skill2Level(character),
                          SkillLevels::Blend(character), t);
}

float LevelledMinMaxFloat::GetLerpForCharacter(const CharacterData& character, VidAdurAttributeType attribute,
                                               QEL::AI::Game::GameMode mode,
                                               const ModelConfigTable& modelConfigs) const {
    // Only the chosen branch runs, so a first-skill-only mode never looks up skill 2's level and
    // cannot log a warning for it.
    return QEL::AI::Game::UsesFirstSkillOnly(mode) ? GetFirstLevelGenome(character, attribute, modelConfigs)
                                                   : GetGenomeBlendedLerp(character, attribute, modelConfigs);
}

float LevelledMinMaxFloat::GetFirstLevelGenome(const CharacterData& character,
                                               VidAdurAttributeType attribute) const {
    return GetFirstLevelGenome(character, attribute, ModelConfigsOf(character));
}

float LevelledMinMaxFloat::GetGenomeBlendedLerp(const CharacterData& character,
                                                VidAdurAttributeType attribute) const {
    return GetGenomeBlendedLerp(character, attribute, ModelConfigsOf(character));
}

float LevelledMinMaxFloat::GetLerpForCharacter(const CharacterData& character,
                                               VidAdurAttributeType attribute) const {
    return GetLerpForCharacter(character, attribute, QEL::AI::Game::CurrentGameMode(), ModelConfigsOf(character));
}

float LevelledMinMaxFloat::GetRandomInRange(int level) const {
    const MinMaxFloat* range = Level(level);
    return range ? range->GetRandomInRange() : 0.0f;
}

float LevelledMinMaxFloat::GetBlendedRandomInRange(int level1, int level2, float blend) const {
    // Drawn into named locals because C++ does not fix the order in which the operands of + are
    // evaluated. This way level1 always takes its random number before level2.
    const float first = GetRandomInRange(level1);
    const float second = GetRandomInRange(level2);
    return blend * first + (1.0f - blend) * second;
}

}  // namespace TARN::Runtime::Misc

namespace Engine {

void FieldCodec<TARN::Runtime::Misc::LevelledMinMaxFloat>::Read(const Json& j,
                                                                TARN::Runtime::Misc::LevelledMinMaxFloat& v,
                                                                ReadContext& ctx) {
    // A JSON null keeps whatever v already holds, whereas an object without "levels" empties the
    // table.
    if (j.is_null()) return;
    if (!j.is_object()) detail::ThrowFieldError(ctx, "an object", j);
    // Filled apart from v, so an entry that throws while being read leaves the old table whole.
    std::vector<TARN::Runtime::Misc::MinMaxFloat> levels;
    if (auto it = j.find("levels"); it != j.end()) {
        ctx.PushPath("levels");
        FieldCodec<std::vector<TARN::Runtime::Misc::MinMaxFloat>>::Read(*it, levels, ctx);
        ctx.PopPath();
    }
    v.levels = std::move(levels);
}

Json FieldCodec<TARN::Runtime::Misc::LevelledMinMaxFloat>::Write(const TARN::Runtime::Misc::LevelledMinMaxFloat& v,
                                                                 WriteContext& ctx) {
    return Json{{"levels", FieldCodec<std::vector<TARN::Runtime::Misc::MinMaxFloat>>::Write(v.levels, ctx)}};
}

}  // namespace Engine
