/*
 * Charges, then fires the super shot at the opposite goal when the pawn's enabled super powers
 * include it. Begin stops the pawn and announces the super before the routine faces the goal and
 * waits out the charge. The kick follows one fixed step after the motion starts, and listeners are
 * notified before the recovery wait. Termination sets the super cool-down and releases the pawn.
 */
#include "match/players/formactions/shot/FormAction_SuperShot.h"

#include "core/debug/DebugDrawer.h"
#include "engine/kernel/Transform.h"
#include "match/arena/Arena.h"
#include "match/ball/Ball.h"
#include "match/config/GameplaySettings.h"
#include "match/game/TARNGame.h"
#include "match/players/PlayerBlackboard.h"
#include "match/players/PlayerForm.h"
#include "match/players/formactions/general/ActionSupport.h"

namespace TARN::Player::Actions {
namespace {

constexpr float AFTER_KICK = 1.5f;      // s
constexpr float DEBUG_RADIUS = 2.0f;    // m
constexpr float DEBUG_DURATION = 2.0f;  // s

}  // namespace

bool FormAction_SuperShot::CanExecuteCustom(const PlayerForm& form) const {
    // The super cool-down is not consulted: a super shot may follow any super power.
    return ActionSupport::EnabledSuperPowers(form).superShot;
}

void FormAction_SuperShot::Begin() {
    StopPawn();
    if (PlayerForm* form = parentForm()) form->OnSuperStarted();
}

Engine::Routine FormAction_SuperShot::CustomExecutionRoutine() {
    co_await Engine::WaitForFixedUpdate{};
    PlayerForm* form = parentForm();
    TARN::Game::TARNGame* match = game();
    if (!form || !match || !match->arena()) co_return;
    const glm::vec3 goal = match->arena()->GetOppositeGoalPosition(*form);
    // The pawn is turned once, before the charge; the goal position read here is also reused for
    // the debug cylinder.
    form->LookAt(goal);
    co_await Engine::WaitForSeconds{_chargingTime};

    // The cylinder starts from where the pawn stands after the charge, which may differ from where
    // it began.
    if (form->blackboard && form->blackboard->showDebug)
        DebugDrawer::DrawCylinder(form->GetTransform()->GetPosition() + glm::vec3(0.0f, 1.0f, 0.0f),
                                  goal + glm::vec3(0.0f, 1.0f, 0.0f), DEBUG_RADIUS,
                                  Engine::Color{1.0f, 0.0f, 0.0f, 1.0f}, DEBUG_DURATION);
    form->SetActionMotion(ActionSupport::MOTION_SHOOT, ActionSupport::PLAY_ADDITIVE);
    co_await Engine::WaitForFixedUpdate{};

    if (TARN::BallLogic::Ball* matchBall = ball()) matchBall->SuperShoot(*form);
    _shooTimer = AFTER_KICK;
    Notify();
    co_await Engine::WaitForSeconds{_shooTimer};
}

void FormAction_SuperShot::OnTerminated() {
    // The cool-down is written at termination, not at the kick, and does not depend on a kick
    // having happened. It needs a form with a blackboard, whereas the release below runs in either
    // case.
    if (PlayerForm* form = parentForm(); form && form->blackboard)
        form->blackboard->cooldownSuper =
            ActionSupport::ValueForPawn(*form, gameplaySettings()->superShootCooldown);
    ReleasePawn();
}

}  // namespace TARN::Player::Actions
