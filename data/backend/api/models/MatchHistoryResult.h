#pragma once
// One page of match history and the cursor of the next page.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/backend/api/models/Statistics.h"

namespace TARN {

// Sent back as "?offsetKey=hk:<hk>,sk:<sk>" to get the next page.
struct PaginationKey {
    std::string hk;
    std::string sk;

    static void DescribeJson(auto& t) { t.Field("hk", &PaginationKey::hk).Field("sk", &PaginationKey::sk); }
};

struct MatchHistoryEntry {
    std::string seasonId;
    std::string seasonName;
    std::int64_t timestamp = 0;  // Unix ms
    std::string opponentName;
    bool isFriendMatch = false;
    std::int32_t score = 0;
    std::int32_t opponentScore = 0;
    std::shared_ptr<Statistics> statistics;

    // The timestamp as a time point; screens show it in the local time zone.
    std::chrono::system_clock::time_point MatchDateTime() const {
        return std::chrono::system_clock::time_point{std::chrono::milliseconds{timestamp}};
    }

    static void DescribeJson(auto& t) {
        t.Field("seasonId", &MatchHistoryEntry::seasonId)
            .Field("seasonName", &MatchHistoryEntry::seasonName)
            .Field("timestamp", &MatchHistoryEntry::timestamp)
            .Field("opponentName", &MatchHistoryEntry::opponentName)
            .Field("isFriendMatch", &MatchHistoryEntry::isFriendMatch)
            .Field("score", &MatchHistoryEntry::score)
            .Field("opponentScore", &MatchHistoryEntry::opponentScore)
            .Field("statistics", &MatchHistoryEntry::statistics);
    }
};

struct MatchHistoryResult {
    std::shared_ptr<PaginationKey> lastEvaluatedKey;  // null on the last page
    std::vector<std::shared_ptr<MatchHistoryEntry>> history;

    static void DescribeJson(auto& t) {
        t.Field("lastEvaluatedKey", &MatchHistoryResult::lastEvaluatedKey)
            .Field("history", &MatchHistoryResult::history);
    }
};

}  // namespace TARN
