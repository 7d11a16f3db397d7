/*
 * Connects the match to the event log by turning game state into log records. Install puts its
 * functions into the seams of the game and of the form actions and adds a clock listener; when the
 * game starts the log, the ball's reports are hooked up as well. From then on OnLinearLogClock
 * records the whole match at intervals, while LogBallRecord and LogActionRecord record single
 * events and share FillLinearLogNonClickEntities for the positions. The finished records go to
 * LinearLogger::Log, which takes ownership and adds the timestamp.
 */
#include "match/eventlog/MatchEventLog.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "data/backend/api/models/CharacterData.h"
#include "engine/base/Log.h"
#include "engine/kernel/Transform.h"
#include "match/ball/Ball.h"
#include "match/eventlog/InstanceShutdown.h"
#include "match/eventlog/LinearLogger.h"
#include "match/game/TARNGame.h"
#include "match/players/PlayerForm.h"
#include "match/players/formactions/FormAction.h"

namespace TARN::Scripts {

using TARN::Game::TARNGame;
using TARN::Player::PlayerForm;
using TeamID = QEL::AI::Teams::TeamID;

namespace {

// Zero means no listener is installed; LinearLogger hands out ids from 1.
std::uint64_t s_clockListener = 0;

// A pawn without a configuration gets an empty id and is still recorded.
std::string IdOf(const PlayerForm& form) {
    return form.vidAdurConfig ? form.vidAdurConfig->id : std::string();
}

LinearLog_Entity EntityAt(std::string name, const glm::vec3& position) {
    return {std::move(name), RecordedVector3::CreateFromVector3(position)};
}

// Anything other than TeamA is named "TeamB".
std::string SideName(TeamID side) {
    return side == TeamID::TeamA ? "TeamA" : "TeamB";
}

void StartEventLog() {
    // The ball is hooked before logging starts. Without a game or a ball the log starts all the
    // same, only without ball records.
    if (TARNGame* game = TARNGame::Instance())
        if (TARN::BallLogic::Ball* ball = game->ball())
            ball->reports.onLogRecord = &MatchEventLog::LogBallRecord;
    LinearLogger::StartLogging();
}

}  // namespace

void MatchEventLog::Install() {
    TARNGame::seams.startEventLog = &StartEventLog;
    TARNGame::seams.stopEventLog = &LinearLogger::StopLoggingAndSave;
    TARNGame::seams.shutDown = [] {
        // Saved explicitly here, because ShutDown ends the process without destructors and runs
        // only the final save that was installed.
        LinearLogger::StopLoggingAndSave();
        Misc::InstanceShutdown::ShutDown(0);
    };
    TARN::Player::Actions::FormAction::seams.logActionRecord = &MatchEventLog::LogActionRecord;
    // A repeated Install replaces the old listener; with two, each clock event would be recorded
    // twice.
    if (s_clockListener) LinearLogger::RemoveClockListener(s_clockListener);
    s_clockListener = LinearLogger::AddClockListener(&MatchEventLog::OnLinearLogClock);
}

std::string MatchEventLog::SideName(const PlayerForm& form) {
    // The qualifier is needed: inside the class the plain name finds this member, which hides the
    // free function that takes a TeamID.
    return Scripts::SideName(form.Side());
}

void MatchEventLog::OnLinearLogClock() {
    TARNGame* game = TARNGame::Instance();
    if (!game) return;
    // Settings that blow the physics up show first as positions that are no
    // numbers, or lie light-years from the pitch; the log would hold them and
    // the run would seem fine.
    // Reported once: the report ends a batch run, whose final save writes
    // one more clock record through here.
    static bool reported = false;
    auto sane = [](const glm::vec3& p) {
        // After the first report all positions count as sane, so no further error is logged for
        // the rest of the process.
        if (reported) return true;
        // The finite tests cannot be left to the maximum: comparisons with NaN are false, so the
        // maximum of 1, NaN and 1 is 1 and the bad coordinate would pass.
        return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) &&
               std::max({std::abs(p.x), std::abs(p.y), std::abs(p.z)}) < LOST_POSITION_METRES;
    };
    auto report = [](const std::string& message) {
        // Set before the error is logged, since the log call itself can lead back into this
        // function.
        reported = true;
        Engine::Log::Error(message);
    };
    if (TARN::BallLogic::Ball* ball = game->ball(); ball && !sane(ball->GetTransform()->GetPosition()))
        report("The ball has left every arena (its position is no sane number): the physics of the "
                           "match broke down");
    for (PlayerForm* form : game->activeForms)
        if (form && !sane(form->GetTransform()->GetPosition()))
            report("Pawn " + form->GetGameObject()->GetName() +
                               " has left every arena (its position is no sane number): the physics of the "
                               "match broke down");
    auto record = std::make_unique<LinearLogEvent_Clock>();
    record->eventID = "clock";
    // Without a state the score stays at 0 to 0.
    if (const auto state = game->State()) record->score = {state->scoreTeamA, state->scoreTeamB};
    if (TARN::BallLogic::Ball* ball = game->ball())
        record->nonAgentEntities.push_back(EntityAt("ball", ball->GetTransform()->GetPosition()));
    for (PlayerForm* form : game->activeForms) {
        if (!form) continue;
        TARN::Player::ClockAgentEvent entry = form->GetClockAgentEvent();
        record->agents.push_back(
            {entry.agentID, entry.teamID, RecordedVector3::CreateFromVector3(entry.position),
             entry.numberOfSecondsWithBall, std::move(entry.brainDecisions), std::move(entry.statusChanges)});
    }
    LinearLogger::Log(std::move(record));
}

// Appends to the lists and does not clear them, so entries the caller added beforehand stay in
// front of the ball and the pawns.
void MatchEventLog::FillLinearLogNonClickEntities(LinearLogEvent_NoClock& record) {
    TARNGame* game = TARNGame::Instance();
    if (!game) return;
    if (TARN::BallLogic::Ball* ball = game->ball())
        record.nonAgentEntities.push_back(EntityAt("ball", ball->GetTransform()->GetPosition()));
    for (PlayerForm* form : game->activeForms)
        if (form) record.agentEntities.push_back(EntityAt(IdOf(*form), form->GetTransform()->GetPosition()));
}

void MatchEventLog::LogBallRecord(const TARN::BallLogic::BallLogRecord& ballRecord) {
    // Tested before the record is built; Log would drop it anyway, but only after the positions
    // had been gathered.
    if (!LinearLogger::isLogging()) return;
    auto record = std::make_unique<LinearLogEvent_NoClock>();
    record->eventID = ballRecord.kind;
    record->actionID = ballRecord.actionType;
    record->agentID = ballRecord.form ? IdOf(*ballRecord.form) : std::string();
    record->teamID = Scripts::SideName(ballRecord.side);
    record->wasSuccessful = ballRecord.success;
    // The record has no accuracy field, so the value travels as the x of an entity named
    // "accuracy", which is not a place on the pitch.
    record->nonAgentEntities.push_back(EntityAt("accuracy", glm::vec3(ballRecord.accuracy, 0.0f, 0.0f)));
    FillLinearLogNonClickEntities(*record);
    LinearLogger::Log(std::move(record));
}

void MatchEventLog::LogActionRecord(PlayerForm& form,
                                    const TARN::Player::Actions::ActionRecord& actionRecord) {
    if (!LinearLogger::isLogging()) return;
    auto record = std::make_unique<LinearLogEvent_NoClock>();
    record->eventID = actionRecord.eventID;
    record->actionID = actionRecord.actionID;
    record->agentID = IdOf(form);
    record->teamID = SideName(form);
    record->wasSuccessful = actionRecord.wasSuccessful;
    // The entities the action names itself come first; the active pawns are added after them under
    // their ids.
    for (const auto& entity : actionRecord.agentEntities)
        record->agentEntities.push_back(EntityAt(entity.name, entity.position));
    FillLinearLogNonClickEntities(*record);
    LinearLogger::Log(std::move(record));
}

}  // namespace TARN::Scripts
