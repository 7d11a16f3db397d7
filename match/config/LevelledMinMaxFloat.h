#pragma once
// A tuning range per skill level: entry k - 1 belongs to skill level k (1 to
// 4). A pawn's value comes from its skill's level, interpolated by one of its
// genome attributes as the skill's model weighs it (ModelConfig), and in a
// player's match blended between its two equipped skills by the skill blend.
//
// A level outside the table (above its size, or below 1 as an empty skill's
// level 0 is) logs "Attempted to access level {0} but only {1} tiers are
// available" and reads 0. A pawn then does not run and its kicks have no
// power, which is loud in play and in the log; the packaged settings give
// every range all four levels.
//
// In settings files: {"levels": [{"min": 0.6, "max": 1.1}, ...]}. An object
// without "levels" is an empty table, like the record made from no array.
#include <utility>
#include <vector>

#include "data/backend/api/models/CharacterData.h"
#include "data/backend/api/models/ModelConfig.h"
#include "data/backend/api/models/VidAdurAttributeType.h"
#include "engine/kernel/FieldTable.h"
#include "match/config/MinMaxFloat.h"
#include "match/game/GameMode.h"

namespace TARN::Runtime::Misc {

struct LevelledMinMaxFloat {
    std::vector<MinMaxFloat> levels;  // [k - 1] is skill level k

    LevelledMinMaxFloat() = default;
    explicit LevelledMinMaxFloat(std::vector<MinMaxFloat> levelRanges) : levels(std::move(levelRanges)) {}
    // `count` levels with the same range (how the settings' defaults are made).
    static LevelledMinMaxFloat Repeated(int count, MinMaxFloat range);

    // levels[level - 1] interpolated by t (not clamped).
    float GetLerped(int level, float t) const;
    // blend x GetLerped(level1, t) + (1 - blend) x GetLerped(level2, t).
    float GetBlendedLerp(int level1, int level2, float blend, float t) const;
    // The same with t.first for level1 and t.second for level2.
    float GetBlendedLerp(int level1, int level2, float blend, std::pair<float, float> t) const;

    // Skill 1's level interpolated by the attribute as skill 1's model weighs it.
    float GetFirstLevelGenome(const CharacterData& character, VidAdurAttributeType attribute,
                              const ModelConfigTable& modelConfigs) const;
    // Both skills' values, each interpolated through its own model, blended by
    // the character's skill blend (the weight of skill 1).
    float GetGenomeBlendedLerp(const CharacterData& character, VidAdurAttributeType attribute,
                               const ModelConfigTable& modelConfigs) const;
    // The form the run uses: blended in a player's match, first skill only in
    // training and evaluation runs, where a pawn has one policy.
    float GetLerpForCharacter(const CharacterData& character, VidAdurAttributeType attribute,
                              QEL::AI::Game::GameMode mode, const ModelConfigTable& modelConfigs) const;

    // The same three with the model configurations of the game state
    // (GlobalData::GetModelConfig) and, for the last, the process's mode.
    float GetFirstLevelGenome(const CharacterData& character, VidAdurAttributeType attribute) const;
    float GetGenomeBlendedLerp(const CharacterData& character, VidAdurAttributeType attribute) const;
    float GetLerpForCharacter(const CharacterData& character, VidAdurAttributeType attribute) const;

    // A uniform draw in the level's range (0 and the warning outside the table).
    float GetRandomInRange(int level) const;
    // blend x a draw of level1 + (1 - blend) x a separate draw of level2.
    float GetBlendedRandomInRange(int level1, int level2, float blend) const;

private:
    // The level's range, or null after logging the warning.
    const MinMaxFloat* Level(int level) const;
};

}  // namespace TARN::Runtime::Misc

template <>
struct Engine::FieldCodec<TARN::Runtime::Misc::LevelledMinMaxFloat> {
    static void Read(const Json& j, TARN::Runtime::Misc::LevelledMinMaxFloat& v, ReadContext& ctx);
    static Json Write(const TARN::Runtime::Misc::LevelledMinMaxFloat& v, WriteContext& ctx);
};
