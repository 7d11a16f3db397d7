#pragma once
// Answer of the battle-pass look-up: which pass is current.
#include <cstdint>
#include <string>

namespace TARN::BattlePass {

struct UserBattlePassIdResult {
    std::string id;  // empty when no pass is available
    std::string name;
    std::int64_t startDate = 0;  // Unix seconds
    std::int64_t endDate = 0;    // Unix seconds

    static void DescribeJson(auto& t) {
        t.Field("id", &UserBattlePassIdResult::id)
            .Field("name", &UserBattlePassIdResult::name)
            .Field("startDate", &UserBattlePassIdResult::startDate)
            .Field("endDate", &UserBattlePassIdResult::endDate);
    }
};

}  // namespace TARN::BattlePass
