#pragma once
// Where the match meets its event log: the clock records (score, ball and
// every pawn about once a second), the ball's pass and shot records, the
// form actions' records, and the start, stop and end of a headless run.
//
// Install() fills MatchSeams startEventLog / stopEventLog / shutDown,
// FormActionSeams::logActionRecord and the clock listener; when the log
// starts it also points the running match's ball at the log. The default
// shutDown saves the log and ends the process with exit code 0; a headless
// run that writes more at the final whistle replaces it after Install.
//
// Main thread only.
#include <string>

#include "match/eventlog/LinearLogEvent.h"

namespace TARN::BallLogic {
struct BallLogRecord;
}
namespace TARN::Player {
class PlayerForm;
}
namespace TARN::Player::Actions {
struct ActionRecord;
}

namespace TARN::Scripts {

class MatchEventLog {
public:
    // Farther than this from the centre, in metres, nothing is on a pitch.
    static constexpr float LOST_POSITION_METRES = 1.0e5f;
    // Idempotent.
    static void Install();

    // The clock record of the running match (nothing without one).
    static void OnLinearLogClock();
    // Appends the ball and every pawn of the running match.
    static void FillLinearLogNonClickEntities(LinearLogEvent_NoClock& record);
    static void LogBallRecord(const TARN::BallLogic::BallLogRecord& record);
    static void LogActionRecord(TARN::Player::PlayerForm& form,
                                const TARN::Player::Actions::ActionRecord& record);

    // "TeamA", "TeamB" (non-clock records) and "A", "B" (clock records).
    static std::string SideName(const TARN::Player::PlayerForm& form);
};

}  // namespace TARN::Scripts
