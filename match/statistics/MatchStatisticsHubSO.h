#pragma once
// The last match's end-of-match record, shared with the results screen: a
// designer data asset that the statistics tracker of the match template
// names. Cleared when the next match starts.
#include <memory>

#include "engine/kernel/DataAsset.h"

namespace TARN {
struct Statistics;
struct TARNStatisticsResult;
}  // namespace TARN

namespace TARN::Scripts::Statistics {

class MatchStatisticsHubSO : public Engine::DataAsset {
public:
    // Both sides with no name, every number 0 and no VurAvur entries.
    void Clear();
    // Logs the record as indented JSON, keeps its statistics as the
    // preview and returns it.
    std::shared_ptr<TARN::TARNStatisticsResult> Preview(std::shared_ptr<TARN::TARNStatisticsResult> result);

    std::shared_ptr<TARN::Statistics> previewStatistics;  // null until a first Clear or Preview

    static void DescribeFields(auto&) {}
};

}  // namespace TARN::Scripts::Statistics
