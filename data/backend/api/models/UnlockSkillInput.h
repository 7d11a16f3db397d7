#pragma once
// Body of the skill unlock or upgrade request.
#include <cstdint>
#include <string>

namespace TARN {

struct UnlockSkillInput {
    std::string characterId;
    std::string skillId;
    std::int32_t skillLevel = 0;  // the level to reach: the current level plus 1

    static void DescribeJson(auto& t) {
        t.Field("characterId", &UnlockSkillInput::characterId)
            .Field("skillId", &UnlockSkillInput::skillId)
            .Field("skillLevel", &UnlockSkillInput::skillLevel);
    }
};

}  // namespace TARN
