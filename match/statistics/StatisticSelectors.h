#pragma once
// The statistics of the end-of-match record, as flags: a tracker states the
// set it answers as the bitwise or of its flags, and the record asks for
// one flag at a time.
#include <cstdint>
#include <string>

namespace TARN::Scripts::Statistics {

enum class TeamAfterMatch : std::int32_t {
    None = 0,
    Goals = 1,
    TacklesAmount = 2,
    PossessionPercentage = 4,
    TotalPasses = 8,
    ShotsOnTarget = 16,
    Clearances = 32,
    PowerUpsUsed = 64,
    TimeOnTeamField = 128,
};

enum class IndividualAfterMatch : std::int32_t {
    None = 0,
    Goals = 1,
    Assists = 2,
    BallPossession = 4,
    Dispossessed = 8,
    TacklesAmount = 16,
    TotalPasses = 32,
    BlendingStrategy = 64,
    ShotsOnTarget = 128,
    SuccessfulPasses = 256,
    DistanceCovered = 512,
    TimeOnTeamField = 1024,
    Teleports = 2048,
    ScaleUps = 4096,
    SuperShoots = 8192,
    MatchResult = 16384,
};

constexpr TeamAfterMatch operator|(TeamAfterMatch a, TeamAfterMatch b) {
    return static_cast<TeamAfterMatch>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr IndividualAfterMatch operator|(IndividualAfterMatch a, IndividualAfterMatch b) {
    return static_cast<IndividualAfterMatch>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

// The member name of a single flag; a combination reads as its number.
std::string StatisticName(TeamAfterMatch statistic);
std::string StatisticName(IndividualAfterMatch statistic);

}  // namespace TARN::Scripts::Statistics
