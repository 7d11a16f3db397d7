/*
 * Carries a ground pass from the chosen receiver to the kick and the recovery. TakeReceiver has to
 * run first, because it stores the receiver that the routine reads back from _passTarget; it also
 * announces the pass or ends the action. The routine turns the pawn, waits a physics step, marks
 * the receiver, kicks and holds the pawn for the recovery time.
 */
#include "match/players/formactions/pass/FormAction_LowPass_Base.h"

#include <glm/geometric.hpp>

#include "core/debug/DebugDrawer.h"
#include "core/debug/InGameGizmoDrawer.h"
#include "engine/base/Log.h"
#include "engine/kernel/Transform.h"
#include "match/ball/Ball.h"
#include "match/config/GameplaySettings.h"
#include "match/players/PlayerBlackboard.h"
#include "match/players/PlayerForm.h"
#include "match/players/formactions/pass/PassReceivers.h"

namespace TARN::Player::Actions {

void FormAction_LowPass_Base::TakeReceiver(PlayerForm* receiver) {
    if (receiver) {
        // Stored before Notify, so whatever the notification reaches already finds the receiver
        // set.
        _passTarget = receiver;
        Notify();
        return;
    }
    // The failure is recorded while the action is still running; terminating then releases the
    // pawn through OnTerminated.
    OnFailedPass();
    Terminate();
}

void FormAction_LowPass_Base::OnFailedPass() {
    PlayerForm* form = parentForm();
    if (!form) return;
    if (form->blackboard)
        form->blackboard->temperamentalMood += gameplaySettings()->temperamentalPassErrorAddition;
    LogActionRecord(PASS_EVENT_ID, PassReceivers::TeamHoldsBall(*form));
}

Engine::Routine FormAction_LowPass_Base::CustomExecutionRoutine() {
    PlayerForm* form = parentForm();
    PlayerForm* receiver = _passTarget.Get();
    if (!form || !receiver) {
        Engine::Log::Error(NO_PASS_TARGET);
        co_return;
    }

    const glm::vec3 from = form->GetTransform()->GetPosition();
    const glm::vec3 to = receiver->GetTransform()->GetPosition();
    const glm::vec3 direction = SafeNormalize(to - from);
    if (form->blackboard) {
        // The direction is taken before the wait, so a receiver that moves during that step does
        // not change the stored value.
        form->blackboard->passDirection = direction;
        if (form->blackboard->showDebug) {
            const glm::vec3 up(0.0f, 1.0f, 0.0f);
            DebugDrawer::DrawLine(from + up, to + up, Engine::Color{0.0f, 1.0f, 1.0f, 1.0f}, 0.1f);
            InGameGizmoDrawer::DrawLine(form, from + up, to + up, _debugLineColor, _debugLineDuration);
        }
    }
    form->LookAtForwardDirection(direction, true);

    co_await Engine::WaitForFixedUpdate{};

    // The receiver may have left the match during the step.
    if (PlayerForm* still = _passTarget.Get()) MarkReceiver(*still);
    // Not tied to the receiver check above: the ball is kicked in the stored direction's step even
    // if the receiver has gone.
    if (TARN::BallLogic::Ball* matchBall = ball())
        matchBall->Pass(*form, gameplaySettings()->playerPassPower);

    co_await Engine::WaitForSeconds{_recoveryTime};
    ReleasePawn();
}

void FormAction_LowPass_Base::OnTerminated() {
    ReleasePawn();
}

}  // namespace TARN::Player::Actions
