/*
 * Collects one pawn's log entries between two clock records, dropping status changes while nothing
 * records, and empties them together.
 */
#include "match/players/ClockLogBlackboard.h"

namespace TARN::Player {

void ClockLogBlackboard::TryAddStatusChange(const std::string& text) {
    if (recording) statusChanges.push_back(text);
}

void ClockLogBlackboard::Clear() {
    secondsWithBallSinceLastClock = 0.0f;
    actionsInvokedSinceLastClock.clear();
    statusChanges.clear();
}

}  // namespace TARN::Player
