#pragma once
// The end-of-match statistics record of both sides: stored in the tournament
// record, shown by the results and history screens, sent with the match's
// end event.
#include <memory>
#include <string>
#include <vector>

#include "data/backend/api/models/IndividualStatistic.h"

namespace TARN {

struct TeamStatistics {
    std::string name;  // the side's user name
    // -1 where the match supplied no value.
    float goals = 0.0f;
    float tacklesAmount = 0.0f;
    float possessionPercentage = 0.0f;  // 0 to 100
    float totalPasses = 0.0f;
    float shotsOnTarget = 0.0f;
    float clearances = 0.0f;  // not counted by the match: always 0
    float powerUpsUsed = 0.0f;
    float timeOnTeamField = 0.0f;                                            // seconds
    std::vector<std::shared_ptr<IndividualStatistic>> individualStatistics;  // one per pawn, pawn order

    static void DescribeJson(auto& t) {
        t.Field("name", &TeamStatistics::name)
            .Field("goals", &TeamStatistics::goals)
            .Field("tacklesAmount", &TeamStatistics::tacklesAmount)
            .Field("possessionPercentage", &TeamStatistics::possessionPercentage)
            .Field("totalPasses", &TeamStatistics::totalPasses)
            .Field("shotsOnTarget", &TeamStatistics::shotsOnTarget)
            .Field("clearances", &TeamStatistics::clearances)
            .Field("powerUpsUsed", &TeamStatistics::powerUpsUsed)
            .Field("timeOnTeamField", &TeamStatistics::timeOnTeamField)
            .Field("individualStatistics", &TeamStatistics::individualStatistics);
    }
};

struct Statistics {
    std::shared_ptr<TeamStatistics> owner;  // the local user's side
    std::shared_ptr<TeamStatistics> opponent;
    bool showTeamStatsFirst = true;

    static void DescribeJson(auto& t) {
        t.Field("owner", &Statistics::owner)
            .Field("opponent", &Statistics::opponent)
            .Field("showTeamStatsFirst", &Statistics::showTeamStatsFirst);
    }
};

struct TARNStatisticsResult {
    std::shared_ptr<Statistics> statistics;

    static void DescribeJson(auto& t) { t.Field("statistics", &TARNStatisticsResult::statistics); }
};

}  // namespace TARN
