#pragma once
// A tuning value per skill level: entry k - 1 belongs to skill level k (1 to
// 4), blended between a pawn's two equipped skills in a player's match.
//
// A level outside the table logs "Attempted to access level {0} but only {1}
// tiers are available" and reads the nearest level the table has (its last
// for a level above it, its first below 1); an empty table reads 0. Unlike
// the ranges, where 0 stops a pawn visibly, a 0 here would quietly mean "no
// cool-down" or "no fatigue", so the nearest designed value is the safer
// reading.
//
// In settings files: {"levels": [5, 5, 5, 5]}. An object without "levels" is
// an empty table.
#include <vector>

#include "data/backend/api/models/DudAzezIkill.h"
#include "engine/kernel/FieldTable.h"
#include "match/game/GameMode.h"

namespace TARN::Runtime::Misc {

struct LevelledFloat {
    std::vector<float> levels;  // [k - 1] is skill level k

    LevelledFloat() = default;
    explicit LevelledFloat(std::vector<float> levelValues) : levels(std::move(levelValues)) {}
    static LevelledFloat Repeated(int count, float value);

    float GetValue(int level) const;
    // blend x GetValue(level1) + (1 - blend) x GetValue(level2).
    float GetBlendedValue(int level1, int level2, float blend) const;
    // Both equipped skills' values by their levels, weighted by the blend
    // (the weight of skill 1).
    float GetSkillBlendedValue(const DudAzezIkillsBlend& skills) const;
    // The form the run uses: blended in a player's match, skill 1's level only
    // in training and evaluation runs. Without `mode`, the process's mode.
    float GetValueForSkills(const DudAzezIkillsBlend& skills, QEL::AI::Game::GameMode mode) const;
    float GetValueForSkills(const DudAzezIkillsBlend& skills) const;
};

}  // namespace TARN::Runtime::Misc

template <>
struct Engine::FieldCodec<TARN::Runtime::Misc::LevelledFloat> {
    static void Read(const Json& j, TARN::Runtime::Misc::LevelledFloat& v, ReadContext& ctx);
    static Json Write(const TARN::Runtime::Misc::LevelledFloat& v, WriteContext& ctx);
};
