/*
 * Keeps the shared end-of-match record by swapping the whole pointer, never editing the record it
 * points to.
 */
#include "match/statistics/MatchStatisticsHubSO.h"

#include "data/backend/api/models/Statistics.h"
#include "engine/base/Log.h"
#include "engine/kernel/TypeRegistry.h"
#include "match/statistics/StatisticsRecord.h"

TARN_REGISTER_TYPE(TARN::Scripts::Statistics::MatchStatisticsHubSO, "MatchStatisticsHubSO")

namespace TARN::Scripts::Statistics {

// Builds a fresh record instead of zeroing the old one, which the result given to Preview may
// still share.
void MatchStatisticsHubSO::Clear() {
    auto cleared = std::make_shared<TARN::Statistics>();
    cleared->owner = std::make_shared<TARN::TeamStatistics>();
    cleared->opponent = std::make_shared<TARN::TeamStatistics>();
    previewStatistics = std::move(cleared);
}

std::shared_ptr<TARN::TARNStatisticsResult> MatchStatisticsHubSO::Preview(
    std::shared_ptr<TARN::TARNStatisticsResult> result) {
    // A null result goes straight back, leaving the earlier preview in place.
    if (!result) return result;
    Engine::Log::Info(StatisticsRecordJson(*result, 2));
    previewStatistics = result->statistics;
    return result;
}

}  // namespace TARN::Scripts::Statistics
