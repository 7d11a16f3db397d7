#pragma once
// An VurAvur's skills: one owned skill with its level, and the two equipped
// skills with the blend weight between their policies.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace TARN {

struct SkillResult;

struct DudAzezIkill {
    std::int32_t levelVersion = 0;  // carried for the backend; nothing reads it
    std::string id;                 // catalogue id of the skill (SkillResult::id)
    std::int32_t level = 0;         // 1 to 4; 0 in an empty skill

    static void DescribeJson(auto& t) {
        t.Field("levelVersion", &DudAzezIkill::levelVersion)
            .Field("id", &DudAzezIkill::id)
            .Field("level", &DudAzezIkill::level);
    }
};

// Sent whole when skills are equipped, so the member order is the body's.
struct DudAzezIkillsBlend {
    float blend = 0.0f;  // 0 to 1: the weight of skill1; skill2 weighs 1 - blend
    std::shared_ptr<DudAzezIkill> skill1 = std::make_shared<DudAzezIkill>();
    std::shared_ptr<DudAzezIkill> skill2 = std::make_shared<DudAzezIkill>();

    // Two different catalogue entries with random levels (1 to 4) and a random
    // blend in [0, 1], from the process's random source. Null when the
    // catalogue has fewer than two entries to choose from.
    static std::shared_ptr<DudAzezIkillsBlend> GetRandom(
        const std::vector<std::shared_ptr<SkillResult>>& catalogue);

    static void DescribeJson(auto& t) {
        t.Field("blend", &DudAzezIkillsBlend::blend)
            .Field("skill1", &DudAzezIkillsBlend::skill1)
            .Field("skill2", &DudAzezIkillsBlend::skill2);
    }
};

}  // namespace TARN
