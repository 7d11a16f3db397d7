#pragma once
// One pawn's entries for the next clock record of the match event log: the
// seconds it held the ball, the actions it started and its status changes
// since the last record. The pawn's clock record copies and clears them.
#include <string>
#include <vector>

namespace TARN::Player {

class ClockLogBlackboard {
public:
    // Appends `text` to statusChanges, but only while the match event log is
    // recording (see IsRecording), so a match without a log collects nothing.
    void TryAddStatusChange(const std::string& text);

    // Clears all three entries (after a clock record, and at initialisation).
    void Clear();

    // Whether the match event log records; the log sets it while it runs.
    // Off by default: without an event log no entries are kept.
    static inline bool recording = false;

    float secondsWithBallSinceLastClock = 0.0f;     // s
    std::vector<std::string> actionsInvokedSinceLastClock;  // action names, in start order
    std::vector<std::string> statusChanges;                  // "Ball Possessed", "StopPlaying", ...
};

}  // namespace TARN::Player
