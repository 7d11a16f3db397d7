/*
 * Turns the ranks and tiers of leaderboard rows into display text. Both kinds of row pad their
 * rank through FormatRanking, and both tier getters go through TierName, so the spellings stay the
 * same.
 */
#include "data/backend/api/models/LeaderboardResult.h"

#include <cstdio>
#include <cstdlib>

namespace TARN {
namespace {

std::string TierName(std::int32_t tier) {
    const auto name = Json::EnumName(static_cast<Tier>(tier));
    return name.empty() ? std::to_string(tier) : std::string(name);
}

}  // namespace

std::string LeaderboardResult::FormatRanking(std::int32_t rank) {
    // "00#" pads the digits; a minus sign stands before them (-7 gives -007).
    char buffer[16];
    // Widened before llabs because the magnitude of the lowest 32-bit rank, 2147483648, does not
    // fit in 32 bits.
    const long long value = rank;
    std::snprintf(buffer, sizeof buffer, "%s%03lld", value < 0 ? "-" : "", std::llabs(value));
    return buffer;
}

std::string LeaderboardResult::PlayerEntry::GetRankingString() const {
    return FormatRanking(rank);
}

std::string LeaderboardResult::PlayerEntry::GetTierName() const {
    return TierName(tier);
}

std::optional<std::string> LeaderboardResult::PlayerEntry::GetHorizonTierName() const {
    if (tier <= 0) return std::nullopt;
    return TierName(tier - 1);
}

std::string LeaderboardResult::LeaderboardEntry::GetRankingString() const {
    return FormatRanking(ranking);
}

}  // namespace TARN
