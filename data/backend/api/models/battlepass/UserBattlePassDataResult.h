/*
 * Gathers the pass's dates, an experience block, the mission lists and the level rewards into one
 * object described for JSON. Experience and the mission lists sit behind shared pointers that
 * start null, while the rewards start as an empty vector. The level itself is not stored here,
 * just the XP figures it can be worked out from.
 */
#pragma once
// The user's battle pass: XP, levels, rewards and the three mission lists.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/backend/api/models/battlepass/BattlePassRewardResult.h"
#include "data/backend/api/models/battlepass/Mission.h"

namespace TARN::BattlePass {

struct Experience {
    std::int32_t currentExperience = 0;  // the user's total XP in this pass
    // Starts at 0, so check it before dividing by it. With 250 XP in total and a threshold of 100,
    // 250 / 100 gives two full levels with 50 XP left over.
    std::int32_t levelThreshold = 0;     // XP per level

    static void DescribeJson(auto& t) {
        t.Field("currentExperience", &Experience::currentExperience)
            .Field("levelThreshold", &Experience::levelThreshold);
    }
};

struct UserBattlePassDataResult {
    std::string id;  // the user's pass record
    std::string userId;
    std::string battlepassId;
    std::string name;
    // Seconds, unlike the millisecond times of the match structs, so scale by 1000 before
    // comparing the two.
    std::int64_t startDate = 0;  // Unix seconds
    std::int64_t endDate = 0;    // Unix seconds
    std::shared_ptr<Experience> experience;
    std::shared_ptr<Missions> dailyMissions;
    std::shared_ptr<Missions> weeklyMissions;
    std::shared_ptr<Missions> oneOffMissions;
    std::vector<std::shared_ptr<BattlePassReward>> rewards;  // one per level

    static void DescribeJson(auto& t) {
        t.Field("id", &UserBattlePassDataResult::id)
            .Field("userId", &UserBattlePassDataResult::userId)
            .Field("battlepassId", &UserBattlePassDataResult::battlepassId)
            .Field("name", &UserBattlePassDataResult::name)
            .Field("startDate", &UserBattlePassDataResult::startDate)
            .Field("endDate", &UserBattlePassDataResult::endDate)
            .Field("experience", &UserBattlePassDataResult::experience)
            .Field("dailyMissions", &UserBattlePassDataResult::dailyMissions)
            .Field("weeklyMissions", &UserBattlePassDataResult::weeklyMissions)
            .Field("oneOffMissions", &UserBattlePassDataResult::oneOffMissions)
            .Field("rewards", &UserBattlePassDataResult::rewards);
    }
};

}  // namespace TARN::BattlePass
