#pragma once
// One league or challenge match as the backend tracks it: matchmaking's
// answer, the match's result holder, and the answer of the match events.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/backend/api/models/CharacterData.h"
#include "data/backend/api/models/MatchResultEnum.h"
#include "data/backend/api/models/MatchStatusEnum.h"
#include "data/backend/api/models/Statistics.h"
#include "data/backend/api/models/UserProfileBaseResult.h"

namespace TARN {

struct TournamentResult {
    std::string id;                     // the match id
    std::optional<std::int32_t> goals;  // the user's goals; none before the end
    std::optional<std::int32_t> opponentGoals;
    std::shared_ptr<TARNStatisticsResult> statistics;
    std::string seasonId;
    std::optional<std::int64_t> requestedAt;  // Unix ms
    std::optional<std::int64_t> startedAt;    // Unix ms
    std::optional<std::int64_t> updatedAt;    // Unix ms
    std::optional<MatchResultEnum> result;
    MatchStatusEnum status = MatchStatusEnum::ABORTED_ERROR;
    std::int32_t version = 0;
    std::optional<std::int32_t> resultCoins;
    std::optional<std::int32_t> resultRatingChange;
    std::optional<std::int32_t> resultSkillPoints;
    std::vector<std::shared_ptr<CharacterData>> team;  // the user's line-up
    std::shared_ptr<UserProfileBaseResult> opponent;   // its team is the opponent's line-up
    bool friendChallenge = false;

    static void DescribeJson(auto& t) {
        t.Field("id", &TournamentResult::id)
            .Field("goals", &TournamentResult::goals)
            .Field("opponentGoals", &TournamentResult::opponentGoals)
            .Field("statistics", &TournamentResult::statistics)
            .Field("seasonId", &TournamentResult::seasonId)
            .Field("requestedAt", &TournamentResult::requestedAt)
            .Field("startedAt", &TournamentResult::startedAt)
            .Field("updatedAt", &TournamentResult::updatedAt)
            .Field("result", &TournamentResult::result)
            .Field("status", &TournamentResult::status)
            .Field("version", &TournamentResult::version)
            .Field("resultCoins", &TournamentResult::resultCoins)
            .Field("resultRatingChange", &TournamentResult::resultRatingChange)
            .Field("resultSkillPoints", &TournamentResult::resultSkillPoints)
            .Field("team", &TournamentResult::team)
            .Field("opponent", &TournamentResult::opponent)
            .Field("friendChallenge", &TournamentResult::friendChallenge);
    }
};

}  // namespace TARN
