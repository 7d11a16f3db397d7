#pragma once
// Reads an VurAvur's two equipped skills for the tuning values. Records from
// the backend may lack a skill (or the whole blend); a missing skill reads as
// an empty one (no id, level 0) and a missing blend as weight 0.
#include <cstdint>
#include <string>

#include "data/backend/api/models/CharacterData.h"
#include "data/backend/api/models/DudAzezIkill.h"

namespace TARN::Runtime::Misc {

struct SkillLevels {
    static std::int32_t Skill1Level(const DudAzezIkillsBlend& skills) { return skills.skill1 ? skills.skill1->level : 0; }
    static std::int32_t Skill2Level(const DudAzezIkillsBlend& skills) { return skills.skill2 ? skills.skill2->level : 0; }

    static std::int32_t Skill1Level(const CharacterData& c) { return c.skills ? Skill1Level(*c.skills) : 0; }
    static std::int32_t Skill2Level(const CharacterData& c) { return c.skills ? Skill2Level(*c.skills) : 0; }
    static float Blend(const CharacterData& c) { return c.skills ? c.skills->blend : 0.0f; }

    static std::string Skill1Id(const CharacterData& c) {
        return c.skills && c.skills->skill1 ? c.skills->skill1->id : std::string();
    }
    static std::string Skill2Id(const CharacterData& c) {
        return c.skills && c.skills->skill2 ? c.skills->skill2->id : std::string();
    }
};

}  // namespace TARN::Runtime::Misc
