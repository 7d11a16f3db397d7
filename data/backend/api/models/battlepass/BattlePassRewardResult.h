/*
 * Two reward records, each with a wrapper for the answer to its claim: a level claim holds one
 * reward behind a pointer, a mission claim holds a list. The level reward has the same text fields
 * as the mission reward, plus its id, claim state, required level and premium flag. The two
 * records share no base, so a field added to one does not reach the other.
 */
#pragma once
// Level rewards of the pass and mission-claim rewards, and the answers of
// the two claims.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace TARN::BattlePass {

struct BattlePassReward {
    std::string description;  // the item's name for an accessory
    std::string slot;
    std::string tier;
    std::string wearableType;
    std::string type;   // "coins", "skillPoints", "accessory" or "character"
    // Arithmetic needs a parse first, and the default is an empty string, which does not parse as
    // a number.
    std::string value;  // amount, as text
    std::string id;     // sent when claiming
    bool isClaimed = false;
    std::int32_t levelRequired = 0;
    bool isPremium = false;

    static void DescribeJson(auto& t) {
        t.Field("description", &BattlePassReward::description)
            .Field("slot", &BattlePassReward::slot)
            .Field("tier", &BattlePassReward::tier)
            .Field("wearableType", &BattlePassReward::wearableType)
            .Field("type", &BattlePassReward::type)
            .Field("value", &BattlePassReward::value)
            .Field("id", &BattlePassReward::id)
            .Field("isClaimed", &BattlePassReward::isClaimed)
            .Field("levelRequired", &BattlePassReward::levelRequired)
            .Field("isPremium", &BattlePassReward::isPremium);
    }
};

struct BattlePassRewardResult {
    // Null until filled, so test it before reading the reward.
    std::shared_ptr<BattlePassReward> reward;

    static void DescribeJson(auto& t) { t.Field("reward", &BattlePassRewardResult::reward); }
};

struct MissionReward {
    std::string description;
    std::string slot;
    std::string tier;
    std::string wearableType;
    std::string type;
    std::string value;  // amount, as text

    static void DescribeJson(auto& t) {
        t.Field("description", &MissionReward::description)
            .Field("slot", &MissionReward::slot)
            .Field("tier", &MissionReward::tier)
            .Field("wearableType", &MissionReward::wearableType)
            .Field("type", &MissionReward::type)
            .Field("value", &MissionReward::value);
    }
};

struct MissionRewardsResult {
    // Empty by default, and each entry is itself a pointer that can be null.
    std::vector<std::shared_ptr<MissionReward>> rewards;

    static void DescribeJson(auto& t) { t.Field("rewards", &MissionRewardsResult::rewards); }
};

}  // namespace TARN::BattlePass
