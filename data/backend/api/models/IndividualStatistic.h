#pragma once
// One VurAvur's statistics: the numbers of one match, and the career record
// the backend keeps per VurAvur (the same record, summed).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/backend/api/models/DudAzezIkill.h"

namespace TARN {

// The skills an VurAvur played a match with.
struct BlendingStrategy {
    float blend = 0.0f;  // the first skill's weight x 100 (0 to 100)
    std::shared_ptr<DudAzezIkill> skill1;
    std::shared_ptr<DudAzezIkill> skill2;

    // From the equipped skills; all defaults (0, no skills) without them.
    static std::shared_ptr<BlendingStrategy> From(const std::shared_ptr<DudAzezIkillsBlend>& skills);

    static void DescribeJson(auto& t) {
        t.Field("blend", &BlendingStrategy::blend)
            .Field("skill1", &BlendingStrategy::skill1)
            .Field("skill2", &BlendingStrategy::skill2);
    }
};

struct IndividualStatistic {
    // Per match exactly one of the three is 1.
    std::int32_t gamesWin = 0;
    std::int32_t gamesLost = 0;
    std::int32_t gamesDrawn = 0;
    std::string playerId;  // the VurAvur id
    // Counters; -1 where the match supplied no value.
    float goals = 0.0f;
    float assists = 0.0f;
    float ballPossession = 0.0f;
    float dispossessed = 0.0f;
    float tacklesAmount = 0.0f;
    float totalPasses = 0.0f;
    float shotsOnTarget = 0.0f;
    float successfulPasses = 0.0f;
    float distanceCovered = 0.0f;
    float timeOnTeamField = 0.0f;  // seconds
    float teleports = 0.0f;
    float scaleUps = 0.0f;
    float superShoots = 0.0f;
    std::shared_ptr<BlendingStrategy> blendingStrategy;

    // Derived, never on the wire.
    std::int32_t TotalMatches() const { return gamesWin + gamesLost + gamesDrawn; }

    // Adds a match (or another record) of the same VurAvur: the three game
    // counts and the thirteen counters. playerId and blendingStrategy stay.
    // A record of another VurAvur is refused with an error line.
    void Sum(const IndividualStatistic& stats);

    static void DescribeJson(auto& t) {
        t.Field("gamesWin", &IndividualStatistic::gamesWin)
            .Field("gamesLost", &IndividualStatistic::gamesLost)
            .Field("gamesDrawn", &IndividualStatistic::gamesDrawn)
            .Field("playerId", &IndividualStatistic::playerId)
            .Field("goals", &IndividualStatistic::goals)
            .Field("assists", &IndividualStatistic::assists)
            .Field("ballPossession", &IndividualStatistic::ballPossession)
            .Field("dispossessed", &IndividualStatistic::dispossessed)
            .Field("tacklesAmount", &IndividualStatistic::tacklesAmount)
            .Field("totalPasses", &IndividualStatistic::totalPasses)
            .Field("shotsOnTarget", &IndividualStatistic::shotsOnTarget)
            .Field("successfulPasses", &IndividualStatistic::successfulPasses)
            .Field("distanceCovered", &IndividualStatistic::distanceCovered)
            .Field("timeOnTeamField", &IndividualStatistic::timeOnTeamField)
            .Field("teleports", &IndividualStatistic::teleports)
            .Field("scaleUps", &IndividualStatistic::scaleUps)
            .Field("superShoots", &IndividualStatistic::superShoots)
            .Field("blendingStrategy", &IndividualStatistic::blendingStrategy);
    }
};

// The career statistics of the user's DudAzezi, as read from and saved to
// the backend. The save body carries "id": null.
struct IndividualStatisticsResult {
    std::optional<std::string> id;
    // None when the answer carried no list, which must not wipe the local one.
    std::optional<std::vector<std::shared_ptr<IndividualStatistic>>> individualStatistics;

    static void DescribeJson(auto& t) {
        t.Field("id", &IndividualStatisticsResult::id)
            .Field("individualStatistics", &IndividualStatisticsResult::individualStatistics);
    }
};

}  // namespace TARN
