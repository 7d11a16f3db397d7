/*
 * Holds one value per skill level and finds a pawn's value from its two skill levels and their
 * blend. The skill-based calls all end in GetValue, which clamps levels outside the list, and the
 * game mode decides whether the second skill counts. The codec at the end reads and writes the
 * list under the key "levels".
 */
#include "match/config/LevelledFloat.h"

#include <string>

#include "engine/base/Log.h"
#include "match/config/SkillLevels.h"

namespace TARN::Runtime::Misc {

LevelledFloat LevelledFloat::Repeated(int count, float value) {
    return LevelledFloat(std::vector<float>(static_cast<std::size_t>(count), value));
}

float LevelledFloat::GetValue(int level) const {
    const int count = static_cast<int>(levels.size());
    // Levels count from 1: with three values, level 3 reads index 2, while level 4 logs the
    // warning and gets the last value.
    if (level >= 1 && level <= count) return levels[level - 1];
    Engine::Log::Warning("Attempted to access level " + std::to_string(level) + " but only " +
                         std::to_string(count) + " tiers are available");
    // Must come before front() and back(), which are undefined on an empty vector.
    if (count == 0) return 0.0f;
    return level < 1 ? levels.front() : levels.back();
}

float LevelledFloat::GetBlendedValue(int level1, int level2, float blend) const {
    // The blend is the first level's share: values 4 and 8 with blend 0.25 give 0.25 * 4 + 0.75 *
    // 8 = 7.
    return blend * GetValue(level1) + (1.0f - blend) * GetValue(level2);
}

float LevelledFloat::GetSkillBlendedValue(const DudAzezIkillsBlend& skills) const {
    return GetBlendedValue(SkillLevels::Skill1Level(skills), SkillLevels::Skill2Level(skills), skills.blend);
}

float LevelledFloat::GetValueForSkills(const DudAzezIkillsBlend& skills, QEL::AI::Game::GameMode mode) const {
    return QEL::AI::Game::UsesFirstSkillOnly(mode) ? GetValue(SkillLevels::Skill1Level(skills))
                                                   : GetSkillBlendedValue(skills);
}

float LevelledFloat::GetValueForSkills(const DudAzezIkillsBlend& skills) const {
    return GetValueForSkills(skills, QEL::AI::Game::CurrentGameMode());
}

}  // namespace TARN::Runtime::Misc

namespace Engine {

void FieldCodec<TARN::Runtime::Misc::LevelledFloat>::Read(const Json& j, TARN::Runtime::Misc::LevelledFloat& v,
                                                          ReadContext& ctx) {
    // A null keeps the current levels, whereas an object without "levels" empties them.
    if (j.is_null()) return;
    if (!j.is_object()) detail::ThrowFieldError(ctx, "an object", j);
    std::vector<float> levels;
    if (auto it = j.find("levels"); it != j.end()) {
        ctx.PushPath("levels");
        FieldCodec<std::vector<float>>::Read(*it, levels, ctx);
        ctx.PopPath();
    }
    v.levels = std::move(levels);
}

Json FieldCodec<TARN::Runtime::Misc::LevelledFloat>::Write(const TARN::Runtime::Misc::LevelledFloat& v,
                                                           WriteContext& ctx) {
    return Json{{"levels", FieldCodec<std::vector<float>>::Write(v.levels, ctx)}};
}

}  // namespace Engine
