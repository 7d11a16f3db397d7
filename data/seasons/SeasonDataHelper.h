#pragma once
// Seasons made on the device for the offline backend: the undated global
// season and an open, a past and an upcoming "Vantor" season, each with a
// full reward table. Times are taken from the current UTC time.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/backend/api/models/SeasonsResult.h"

namespace TARN {

class SeasonDataHelper {
public:
    static std::shared_ptr<SeasonData> CreateGlobalSeason();
    static std::shared_ptr<SeasonData> CreateOpenVantorSeason();      // now .. now + 24 h
    static std::shared_ptr<SeasonData> CreatePastVantorSeason();      // now - 30 h .. now - 6 h
    static std::shared_ptr<SeasonData> CreateUpcomingVantorSeason();  // now + 10 h .. now + 34 h
    // The global season, then the open one.
    static std::shared_ptr<SeasonsResult> CreateDummySeasons();
    // One unclaimed entry: the past season, first place, rank 1, score 50.
    static std::shared_ptr<UnclaimedSeasonsResult> CreateDummyUnclaimedSeasonResult();

    // A season with a fresh GUID as id, leadTime 0, skin path "Seasons/" +
    // path, and eight tier rewards ("1stPlace" .. "participation").
    static std::shared_ptr<SeasonData> CreateRandomSeason(std::optional<std::int64_t> startDate,
                                                          std::optional<std::int64_t> endDate,
                                                          const std::string& name, const std::string& path);
    // Coins and skill points (random 1000 to 10000), an accessory and a voucher.
    static std::shared_ptr<SeasonTierRewards> CreateTierReward(const std::string& name);

    // A random GUID in its hyphenated lower-case text form.
    static std::string NewGuid();
};

}  // namespace TARN
