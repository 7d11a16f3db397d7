/*
 * Carries one copy of an action from its start to its end. Run binds the copy to its pawn, match
 * and ball and calls Begin; if the copy is still alive, the pawn hosts ExecutionRoutine, which
 * plays the kind's body and then calls Terminate. An end from the routine, from the kind or from
 * the controller goes through Terminate, where isTerminated lets one call through. The steps that
 * act on the pawn read its handle afresh and do nothing when it is null.
 */
#include "match/players/formactions/FormAction.h"

#include <cmath>
#include <mutex>
#include <set>
#include <typeinfo>

#include <glm/geometric.hpp>

#include "core/config/Configs.h"
#include "engine/base/Log.h"
#include "engine/kernel/Transform.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/physics/components/Rigidbody.h"
#include "match/ball/Ball.h"
#include "match/config/GameplaySettings.h"
#include "match/game/TARNGame.h"
#include "match/players/PlayerBlackboard.h"
#include "match/players/PlayerForm.h"

namespace TARN::Player::Actions {

using QEL::AI::Training::Config::Configs;
using TARN::Config::GameplaySettings;

void FormAction::Initialize() {
    _gameplaySettings = Configs::Get<GameplaySettings>();
    // The tuning values load with the match; an action run without them (a
    // scripted test, a tool) plays on the defaults rather than failing.
    if (!_gameplaySettings) _gameplaySettings = std::make_shared<GameplaySettings>();
}

bool FormAction::CanExecuteForForm(const PlayerForm& form) const {
    if (!isEnabled) return false;
    const TARN::Game::TARNGame* match = form.game();
    for (const auto& condition : _conditions) {
        // An empty entry in a designer list tests nothing.
        if (condition && !condition->Evaluate(form, match)) return false;
    }
    // The kind's own test comes last, so it is asked only of an enabled action whose conditions
    // held.
    return CanExecuteCustom(form);
}

void FormAction::Run(TARN::Game::TARNGame* matchGame, PlayerForm* form, FormAction* archetypeAsset) {
    archetype = archetypeAsset;
    // A mismatch is only logged: the run goes on with this copy's own class.
    if (archetypeAsset && typeid(*archetypeAsset) != typeid(*this)) Engine::Log::Error("Wrong Archetype Set");
    if (!_gameplaySettings) Initialize();

    _parentForm = form;
    _transform = form ? form->GetTransform() : nullptr;
    _game = matchGame;
    _ball = matchGame ? matchGame->ball() : nullptr;
    _rigidbody = form ? form->RigidBody() : nullptr;
    isTerminated = false;

    // Marked before Begin, so that a copy that ends itself there still logs its start ahead of its
    // end.
    AddClockLogMarker("-Started");
    Begin();
    // Kept apart because isTerminated alone cannot later tell an end in the start step from an end
    // in the routine.
    endedInBegin = isTerminated;
    if (isTerminated || !form) return;

    // Without the controller's shared hold (a copy run by hand) the copy
    // keeps itself alive for its routine through a non-owning pointer; its
    // owner must then outlive the routine or terminate it first.
    std::shared_ptr<FormAction> self = _self.lock();
    if (!self) self = std::shared_ptr<FormAction>(std::shared_ptr<void>(), this);
    Engine::RoutineHandle handle = form->StartCoroutine(ExecutionRoutine(std::move(self)));
    // A body that ended inside StartCoroutine has already terminated the copy.
    if (!isTerminated) _routine = handle;
}

Engine::Routine FormAction::ExecutionRoutine(std::shared_ptr<FormAction> self) {
    co_await self->CustomExecutionRoutine();
    // Does nothing when the body has already ended the copy itself.
    self->Terminate();
}

Engine::Routine FormAction::CustomExecutionRoutine() {
    co_return;
}

void FormAction::Terminate() {
    if (isTerminated) return;
    // Stopping the routine from inside itself is deferred until it next
    // waits, so the rest of this call still runs.
    _routine.Stop();
    // Set before OnTerminated, so a clean-up that calls Terminate again returns at once instead of
    // recursing.
    isTerminated = true;
    OnTerminated();
    AddClockLogMarker("-Ended");
}

std::string FormAction::StripPrefix(const std::string& assetName) {
    std::string out = assetName;
    const std::string prefix = NAME_PREFIX;
    // Removes the prefix wherever it stands, not just at the front. The search resumes at the
    // erased spot because the rest of the text has moved there: "FormAction_FormAction_Idle"
    // becomes "FormAction_Idle", then "Idle".
    for (std::size_t at = out.find(prefix); at != std::string::npos; at = out.find(prefix, at))
        out.erase(at, prefix.size());
    return out;
}

std::string FormAction::LogName() const {
    return StripPrefix(GetName());
}

PlayerForm* FormAction::parentForm() const {
    return _parentForm.Get();
}
TARN::Game::TARNGame* FormAction::game() const {
    return _game.Get();
}
TARN::BallLogic::Ball* FormAction::ball() const {
    return _ball.Get();
}
Engine::Transform* FormAction::transform() const {
    return _transform.Get();
}
Engine::Rigidbody* FormAction::rigidbody() const {
    return _rigidbody.Get();
}

void FormAction::AddClockLogMarker(const char* suffix) const {
    if (!ClockLogBlackboard::recording) return;
    PlayerForm* form = _parentForm.Get();
    if (!form || !form->blackboard) return;
    form->blackboard->clockClockLogData.actionsInvokedSinceLastClock.push_back(LogName() + suffix);
}

void FormAction::EndAsNotAvailableYet() {
    static std::mutex mutex;
    static std::set<std::string> reported;
    const std::string kind = Engine::TypeRegistry::NameOf(*this);
    bool first = false;
    {
        std::lock_guard lock(mutex);
        // The insert reports true just for a name not yet in the set, so a second copy of the same
        // kind ends without a warning. The lock covers the set alone; logging and Terminate run
        // outside it.
        first = reported.insert(kind).second;
    }
    if (first) Engine::Log::Warning(kind + ": not available yet");
    Terminate();
}

void FormAction::StopPawn() {
    PlayerForm* form = _parentForm.Get();
    if (!form) return;
    if (form->blackboard) form->blackboard->canMove = false;
    form->SetRunning(false);
}

void FormAction::ReleasePawn() {
    PlayerForm* form = _parentForm.Get();
    if (form && form->blackboard) form->blackboard->canMove = true;
}

void FormAction::FaceDirection(const glm::vec3& direction) {
    PlayerForm* form = _parentForm.Get();
    if (!form) return;
    if (form->blackboard) form->blackboard->passDirection = direction;
    form->LookAtForwardDirection(direction, true);
}

void FormAction::MarkReceiver(PlayerForm& receiver) {
    const float seconds = _gameplaySettings ? _gameplaySettings->receivePassLookDirectionTimeLimit
                                            : GameplaySettings().receivePassLookDirectionTimeLimit;
    if (seams.markAsPassTarget) seams.markAsPassTarget(receiver, seconds);
}

void FormAction::LogActionRecord(const std::string& eventID, bool wasSuccessful,
                                 std::vector<ActionRecordEntity> agentEntities) {
    PlayerForm* form = _parentForm.Get();
    if (!form || !seams.logActionRecord) return;
    ActionRecord record;
    record.eventID = eventID;
    // The full asset name, prefix included, unlike the clock-log markers, which use LogName.
    record.actionID = GetName();
    record.wasSuccessful = wasSuccessful;
    record.agentEntities = std::move(agentEntities);
    seams.logActionRecord(*form, record);
}

glm::vec3 FormAction::SafeNormalize(const glm::vec3& v) {
    const float length = glm::length(v);
    // Written as a negated test so that a NaN length also gives zero. For (3, 0, 4) the length is
    // 5 and the result is (0.6, 0, 0.8).
    if (!(length > 1e-5f)) return glm::vec3(0.0f);
    return v / length;
}

}  // namespace TARN::Player::Actions
