#pragma once
// How one statistic of a training run is shown on the dashboard. Kept for the
// training tools; the match itself never reads it.
#include <string>
#include <utility>

namespace QEL::AI::Training {

// How values recorded between two summaries of a statistic are combined.
enum class StatsAggregation {
    Average = 0,
    MostRecent = 1,
    Sum = 2,
};

struct TensorboardConfig {
    std::string ID;  // the statistic's name on the dashboard
    StatsAggregation LoggingAggregation = StatsAggregation::Average;
    bool LoggingEnabled = true;

    TensorboardConfig(std::string id, StatsAggregation aggregation, bool enabled)
        : ID(std::move(id)), LoggingAggregation(aggregation), LoggingEnabled(enabled) {}
};

}  // namespace QEL::AI::Training
