/*
 * Defines the skills constructor here, since calling BlendingStrategy::From needs the full type
 * that the header only forward-declares.
 */
#include "match/statistics/StatisticResult.h"

#include "data/backend/api/models/IndividualStatistic.h"

namespace TARN::Scripts::Statistics {

StatisticResult::StatisticResult(const std::shared_ptr<TARN::DudAzezIkillsBlend>& skills)
    : _blendingStrategy(TARN::BlendingStrategy::From(skills)) {}

}  // namespace TARN::Scripts::Statistics
