/*
 * Each row holds both scores, two times, the outcome and a pointer to a smaller player record. The
 * outcome is a field of its own and is not worked out from the goals here.
 */
#pragma once
// One row of a season's match list.
#include <cstdint>
#include <memory>
#include <string>

#include "data/backend/api/models/MatchResultEnum.h"

namespace TARN {

struct TournamentListPlayerResult {
    std::string country;
    std::string id;
    std::string username;

    static void DescribeJson(auto& t) {
        t.Field("country", &TournamentListPlayerResult::country)
            .Field("id", &TournamentListPlayerResult::id)
            .Field("username", &TournamentListPlayerResult::username);
    }
};

struct TournamentListItemResult {
    std::int32_t goals = 0;
    std::int32_t opponentGoals = 0;
    std::string id;
    // Needs 64 bits, since present-day Unix milliseconds are far above the int32 limit of
    // 2147483647.
    std::int64_t requestedAt = 0;  // Unix ms
    std::int64_t updatedAt = 0;    // Unix ms
    // Null by default, so check it before reading the opponent's name.
    std::shared_ptr<TournamentListPlayerResult> opponent;
    // An unfilled row reads 0:0 and DRAW, just like a real goalless draw.
    MatchResultEnum result = MatchResultEnum::DRAW;

    static void DescribeJson(auto& t) {
        t.Field("goals", &TournamentListItemResult::goals)
            .Field("opponentGoals", &TournamentListItemResult::opponentGoals)
            .Field("id", &TournamentListItemResult::id)
            .Field("requestedAt", &TournamentListItemResult::requestedAt)
            .Field("updatedAt", &TournamentListItemResult::updatedAt)
            .Field("opponent", &TournamentListItemResult::opponent)
            .Field("result", &TournamentListItemResult::result);
    }
};

}  // namespace TARN
