#pragma once
// Something that answers statistics of a finished match for the
// end-of-match record. The record asks the first tracker whose set holds a
// statistic; a tracker answers a statistic outside its set with an empty
// result.
#include <cstdint>
#include <string>

#include "match/game/TeamID.h"
#include "match/statistics/StatisticResult.h"
#include "match/statistics/StatisticSelectors.h"

namespace TARN::Scripts::Statistics {

class IStatisticTracker {
public:
    using TeamID = QEL::AI::Teams::TeamID;

    virtual ~IStatisticTracker() = default;

    // The statistics this tracker answers.
    virtual TeamAfterMatch TeamStatistics() const = 0;
    virtual void SetTeamStatistics(TeamAfterMatch statistics) = 0;
    virtual IndividualAfterMatch IndividualStatistics() const = 0;
    virtual void SetIndividualStatistics(IndividualAfterMatch statistics) = 0;

    virtual StatisticResult GetTeamStatistic(TeamAfterMatch statistic, TeamID side) = 0;
    virtual StatisticResult GetIndividualStatistic(const std::string& playerID,
                                                   IndividualAfterMatch statistic, TeamID side) = 0;

    // True when the two flag sets share a bit.
    template <typename T>
    static bool Contains(T statistic, T statistics) {
        return (static_cast<std::int64_t>(statistic) & static_cast<std::int64_t>(statistics)) != 0;
    }
};

}  // namespace TARN::Scripts::Statistics
