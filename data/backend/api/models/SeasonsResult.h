/*
 * Carries two season lists: plain season records, and records that join a final standing to the
 * season it belongs to.
 */
#pragma once
// The season list, and the finished seasons whose rewards wait to be claimed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/backend/api/models/SeasonData.h"

namespace TARN {

struct SeasonsResult {
    std::vector<std::shared_ptr<SeasonData>> seasons;

    static void DescribeJson(auto& t) { t.Field("seasons", &SeasonsResult::seasons); }
};

struct UnclaimedSeasonData {
    Tier finalTier = Tier::First;
    std::int32_t finalRank = 0;
    std::int32_t finalScore = 0;
    // Starts as an empty record, not null, but the pointer can be set to null later, which
    // SeasonId allows for.
    std::shared_ptr<SeasonData> season = std::make_shared<SeasonData>();

    // Returns a copy; the text is empty both for a null season and for one without an id, so the
    // result does not tell the two apart.
    std::string SeasonId() const { return season ? season->seasonId : std::string(); }

    static void DescribeJson(auto& t) {
        t.Field("finalTier", &UnclaimedSeasonData::finalTier)
            .Field("finalRank", &UnclaimedSeasonData::finalRank)
            .Field("finalScore", &UnclaimedSeasonData::finalScore)
            .Field("season", &UnclaimedSeasonData::season);
    }
};

struct UnclaimedSeasonsResult {
    std::vector<std::shared_ptr<UnclaimedSeasonData>> seasons;

    static void DescribeJson(auto& t) { t.Field("seasons", &UnclaimedSeasonsResult::seasons); }
};

}  // namespace TARN
