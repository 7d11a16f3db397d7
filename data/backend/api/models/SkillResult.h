#pragma once
// The skill catalogue as the backend lists it: one SkillResult per skill,
// with its four levels (each a downloadable policy model) and the numbers of
// its super powers. The client carries the super-power records and reads
// none of them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace TARN {

struct Colossus {
    std::int32_t cooldown = 0;
    std::int32_t duration = 0;
    std::int32_t range = 0;
    std::string animation;
    std::string effectAnimation;
    double probability = 0.0;

    static void DescribeJson(auto& t) {
        t.Field("cooldown", &Colossus::cooldown)
            .Field("duration", &Colossus::duration)
            .Field("range", &Colossus::range)
            .Field("animation", &Colossus::animation)
            .Field("effectAnimation", &Colossus::effectAnimation)
            .Field("probability", &Colossus::probability);
    }
};

struct Supershot {
    double accuracy = 0.0;
    std::int32_t cooldown = 0;
    std::int32_t distance = 0;
    std::string animation;
    double probability = 0.0;

    static void DescribeJson(auto& t) {
        t.Field("accuracy", &Supershot::accuracy)
            .Field("cooldown", &Supershot::cooldown)
            .Field("distance", &Supershot::distance)
            .Field("animation", &Supershot::animation)
            .Field("probability", &Supershot::probability);
    }
};

struct Teleport {
    double accuracy = 0.0;
    std::int32_t cooldown = 0;
    std::int32_t distance = 0;
    std::string animation;
    double probability = 0.0;

    static void DescribeJson(auto& t) {
        t.Field("accuracy", &Teleport::accuracy)
            .Field("cooldown", &Teleport::cooldown)
            .Field("distance", &Teleport::distance)
            .Field("animation", &Teleport::animation)
            .Field("probability", &Teleport::probability);
    }
};

// Skill-wide: animations and probabilities; per level: cooldowns, durations,
// ranges, distances and accuracies.
struct Superpowers {
    std::shared_ptr<Colossus> colossus;
    std::shared_ptr<Supershot> supershot;
    std::shared_ptr<Teleport> teleport;

    static void DescribeJson(auto& t) {
        t.Field("colossus", &Superpowers::colossus)
            .Field("supershot", &Superpowers::supershot)
            .Field("teleport", &Superpowers::teleport);
    }
};

struct SkillLevel {
    std::string checksum;   // lower-case hex SHA-256 of the model file
    std::int32_t cost = 0;  // skill points to reach this level
    std::string path;       // URL of the level's policy model (ONNX)
    std::int32_t size = 0;  // bytes of the model file
    std::shared_ptr<Superpowers> superpowers;
    std::vector<std::string> tags;
    std::int64_t updatedAt = 0;  // Unix ms
    std::int32_t version = 0;

    static void DescribeJson(auto& t) {
        t.Field("checksum", &SkillLevel::checksum)
            .Field("cost", &SkillLevel::cost)
            .Field("path", &SkillLevel::path)
            .Field("size", &SkillLevel::size)
            .Field("superpowers", &SkillLevel::superpowers)
            .Field("tags", &SkillLevel::tags)
            .Field("updatedAt", &SkillLevel::updatedAt)
            .Field("version", &SkillLevel::version);
    }
};

struct Levels {
    std::shared_ptr<SkillLevel> level1;
    std::shared_ptr<SkillLevel> level2;
    std::shared_ptr<SkillLevel> level3;
    std::shared_ptr<SkillLevel> level4;

    static void DescribeJson(auto& t) {
        t.Field("level1", &Levels::level1)
            .Field("level2", &Levels::level2)
            .Field("level3", &Levels::level3)
            .Field("level4", &Levels::level4);
    }
};

struct SkillResult {
    std::string category;        // "OFFENSE", "DEFENSE" or "TEAMWORK"
    std::int64_t createdAt = 0;  // Unix ms
    std::string displayName;     // also the stem of the skill's text keys
    std::string iconName;
    std::string id;
    std::shared_ptr<Levels> levels;
    std::shared_ptr<Superpowers> superpowers;
    std::vector<std::string> tags;
    std::int64_t updatedAt = 0;  // Unix ms
    std::int32_t version = 0;

    std::string TitleLocaleKey() const { return "Skills/" + displayName + "/Title"; }
    std::string DescriptionLocaleKey() const { return "Skills/" + displayName + "/Description"; }

    static void DescribeJson(auto& t) {
        t.Field("category", &SkillResult::category)
            .Field("createdAt", &SkillResult::createdAt)
            .Field("displayName", &SkillResult::displayName)
            .Field("iconName", &SkillResult::iconName)
            .Field("id", &SkillResult::id)
            .Field("levels", &SkillResult::levels)
            .Field("superpowers", &SkillResult::superpowers)
            .Field("tags", &SkillResult::tags)
            .Field("updatedAt", &SkillResult::updatedAt)
            .Field("version", &SkillResult::version);
    }
};

// The catalogue as the game holds it.
using SkillCatalogue = std::vector<std::shared_ptr<SkillResult>>;

}  // namespace TARN
