#pragma once
// A season's leaderboard: the user's own standing and the country, global
// and friends lists.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/backend/api/models/SeasonData.h"

namespace TARN {

struct LeaderboardResult {
    struct PlayerEntry {
        std::int32_t rank = 0;
        std::int32_t rating = 0;
        std::int32_t tier = 0;                // a Tier value; 0 (First) is the best
        std::optional<std::int32_t> horizon;  // shown beside the next better tier's name

        // At least three digits, zero-padded: 7 gives "007", 1234 "1234".
        std::string GetRankingString() const;
        // The Tier member name, or the number as text when no member has it.
        std::string GetTierName() const;
        // A better tier exists (tier > 0).
        bool HasHorizonTier() const { return tier > 0; }
        // The name of the next better tier; none in the best tier.
        std::optional<std::string> GetHorizonTierName() const;

        static void DescribeJson(auto& t) {
            t.Field("rank", &PlayerEntry::rank)
                .Field("rating", &PlayerEntry::rating)
                .Field("tier", &PlayerEntry::tier)
                .Field("horizon", &PlayerEntry::horizon);
        }
    };

    struct LeaderboardEntry {
        std::string country;
        std::string id;
        std::int32_t ranking = 0;
        std::int32_t rating = 0;
        std::string username;
        std::int32_t tier = 0;  // a Tier value

        // As PlayerEntry::GetRankingString.
        std::string GetRankingString() const;

        static void DescribeJson(auto& t) {
            t.Field("country", &LeaderboardEntry::country)
                .Field("id", &LeaderboardEntry::id)
                .Field("ranking", &LeaderboardEntry::ranking)
                .Field("rating", &LeaderboardEntry::rating)
                .Field("username", &LeaderboardEntry::username)
                .Field("tier", &LeaderboardEntry::tier);
        }
    };

    std::shared_ptr<PlayerEntry> player;
    std::vector<std::shared_ptr<LeaderboardEntry>> country;
    std::vector<std::shared_ptr<LeaderboardEntry>> global;
    std::vector<std::shared_ptr<LeaderboardEntry>> friends;

    // "00#": the rank zero-padded to three digits.
    static std::string FormatRanking(std::int32_t rank);

    static void DescribeJson(auto& t) {
        t.Field("player", &LeaderboardResult::player)
            .Field("country", &LeaderboardResult::country)
            .Field("global", &LeaderboardResult::global)
            .Field("friends", &LeaderboardResult::friends);
    }
};

}  // namespace TARN
