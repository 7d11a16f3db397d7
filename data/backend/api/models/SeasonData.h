#pragma once
// One league season as the backend sends it: dates, announcement lead time,
// look and rewards per tier.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/backend/json/JsonEnum.h"

namespace TARN {

// Season tiers, best first.
enum class Tier : std::int32_t {
    First = 0,
    Second = 1,
    Third = 2,
    VurAvur = 3,
    Gold = 4,
    Silver = 5,
    Bronze = 6,
    Participation = 7,
};

constexpr auto DescribeEnum(Tier) {
    using M = Json::EnumMember<Tier>;
    return std::array{M{Tier::First, "First"},   M{Tier::Second, "Second"},
                      M{Tier::Third, "Third"},   M{Tier::VurAvur, "VurAvur"},
                      M{Tier::Gold, "Gold"},     M{Tier::Silver, "Silver"},
                      M{Tier::Bronze, "Bronze"}, M{Tier::Participation, "Participation"}};
}

// One reward a tier can give. All members are text, numbers included.
struct Reward {
    std::string type;  // "coins", "skillPoints", "accessory" or "voucher"
    std::string value;
    std::string slot;
    std::string tier;
    std::string wearableType;
    std::string description;

    static void DescribeJson(auto& t) {
        t.Field("type", &Reward::type)
            .Field("value", &Reward::value)
            .Field("slot", &Reward::slot)
            .Field("tier", &Reward::tier)
            .Field("wearableType", &Reward::wearableType)
            .Field("description", &Reward::description);
    }
};

struct SeasonTierRewards {
    static constexpr const char* REWARD_SEPARATOR_CHAR = "|";

    std::string name;
    std::vector<std::shared_ptr<Reward>> canbe;  // the rewards this tier can give

    static void DescribeJson(auto& t) {
        t.Field("name", &SeasonTierRewards::name).Field("canbe", &SeasonTierRewards::canbe);
    }
};

struct SeasonData {
    enum class Status : std::int32_t { Undefined = 0, Upcoming = 1, Active = 2, Concluded = 3 };

    struct Skin {
        std::string path;  // resource path of the season's look, ending in ".asset"

        static void DescribeJson(auto& t) { t.Field("path", &Skin::path); }
    };

    std::string seasonId;
    std::int32_t leadTime = 0;              // days before the start that the season is announced
    std::optional<std::int64_t> startDate;  // Unix seconds; none for the global season
    std::optional<std::int64_t> endDate;    // Unix seconds; none for the global season
    std::string name;                       // also the key suffix of its localised name
    std::shared_ptr<Skin> skin;
    // Indexed by Tier: First to Bronze at least; Participation may follow.
    std::vector<std::shared_ptr<SeasonTierRewards>> rewards;

    static void DescribeJson(auto& t) {
        t.Field("seasonId", &SeasonData::seasonId)
            .Field("leadTime", &SeasonData::leadTime)
            .Field("startDate", &SeasonData::startDate)
            .Field("endDate", &SeasonData::endDate)
            .Field("name", &SeasonData::name)
            .Field("skin", &SeasonData::skin)
            .Field("rewards", &SeasonData::rewards);
    }
};

constexpr auto DescribeEnum(SeasonData::Status) {
    using M = Json::EnumMember<SeasonData::Status>;
    return std::array{M{SeasonData::Status::Undefined, "Undefined"},
                      M{SeasonData::Status::Upcoming, "Upcoming"}, M{SeasonData::Status::Active, "Active"},
                      M{SeasonData::Status::Concluded, "Concluded"}};
}

}  // namespace TARN
