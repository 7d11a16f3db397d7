#pragma once
// Daily coin rewards: the answer of a claim and the last claim.
#include <cstdint>
#include <optional>

#include "data/backend/json/JsonDateTime.h"

namespace TARN {

struct DailyCoinsResult {
    std::int32_t coins = 0;
    std::int32_t day = 0;

    static void DescribeJson(auto& t) {
        t.Field("coins", &DailyCoinsResult::coins).Field("day", &DailyCoinsResult::day);
    }
};

struct DailyCoinsStatusResult {
    std::int32_t day = 0;
    std::optional<Json::DateTime> claimedAt;  // UTC; none before the first claim

    static void DescribeJson(auto& t) {
        t.Field("day", &DailyCoinsStatusResult::day).Field("claimedAt", &DailyCoinsStatusResult::claimedAt);
    }
};

}  // namespace TARN
