#pragma once
// One battle-pass mission as the backend sends it (the answer of a mission
// refresh, and the entries of the pass's mission lists). The battle pass adds
// its own derived properties on top of these members.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace TARN::BattlePass {

// What a mission gives. `value` is text even when it holds a number.
struct Reward {
    std::string type;  // "coins", "skillPoints", "accessory", "character" or "battlePassXP"
    std::string value;

    static void DescribeJson(auto& t) { t.Field("type", &Reward::type).Field("value", &Reward::value); }
};

struct Mission {
    std::string id;
    std::string name;     // title of the row
    std::string message;  // description of the row
    std::int32_t scoreRequired = 0;
    std::int32_t currentScore = 0;
    std::int32_t scoreThreshold = 0;  // size of one step of the mission
    bool rewardAvailable = false;
    std::int32_t numberRewardsAvailable = 0;
    bool completed = false;
    bool isActive = false;
    std::string typeMissions;  // a mission type name, first letter possibly lower case
    std::vector<std::shared_ptr<Reward>> rewards;

    static void DescribeJson(auto& t) {
        t.Field("id", &Mission::id)
            .Field("name", &Mission::name)
            .Field("message", &Mission::message)
            .Field("scoreRequired", &Mission::scoreRequired)
            .Field("currentScore", &Mission::currentScore)
            .Field("scoreThreshold", &Mission::scoreThreshold)
            .Field("rewardAvailable", &Mission::rewardAvailable)
            .Field("numberRewardsAvailable", &Mission::numberRewardsAvailable)
            .Field("completed", &Mission::completed)
            .Field("isActive", &Mission::isActive)
            .Field("typeMissions", &Mission::typeMissions)
            .Field("rewards", &Mission::rewards);
    }
};

// One of the pass's three mission lists.
struct Missions {
    std::int64_t date = 0;  // Unix seconds: end of the list's current period
    std::vector<std::shared_ptr<Mission>> missions;

    static void DescribeJson(auto& t) {
        t.Field("date", &Missions::date).Field("missions", &Missions::missions);
    }
};

}  // namespace TARN::BattlePass
