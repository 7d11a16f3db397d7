#pragma once
// The league matches played on this device, kept in the preferences under
// "NumberOfMatchesPlayed". Main thread only.
namespace TARN::Review {

class NumberOfMatchesTracker {
public:
    static constexpr const char* _NUMBER_OF_MATCHES_PLAYED_KEY = "NumberOfMatchesPlayed";

    static int NumberOfMatchesPlayed();
    static void SetNumberOfMatchesPlayed(int count);

    // Adds one and logs "Number of Matches Played: N"; once per shown result.
    static void RecordNumberOfMatchesPlayed();
    // Back to 0 (sign-out), logged the same way.
    static void ResetNumberOfMatchesPlayed();
    // To 4 (developer action), logged the same way.
    static void SetNumberOfMatchesPlayed();
};

}  // namespace TARN::Review
