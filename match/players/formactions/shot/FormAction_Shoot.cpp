/*
 * Allows a shot only when the pawn is near enough to the opposite goal along the pitch, then turns
 * it to a random point of the goal mouth and kicks. A fixed step separates the turn from the
 * motion, and a short wind-up separates the motion from the kick. Listeners are notified before
 * the recovery wait, and the pawn is released on termination.
 */
#include "match/players/formactions/shot/FormAction_Shoot.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "core/debug/DebugDrawer.h"
#include "engine/base/Random.h"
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

constexpr float WIND_UP = 0.05f;    // s between the motion and the kick
constexpr float AFTER_KICK = 0.5f;  // s

}  // namespace

bool FormAction_Shoot::CanExecuteCustom(const PlayerForm& form) const {
    const TARN::Game::TARNGame* match = form.game();
    const TARN::Arenas::Arena* arena = match ? match->arena() : nullptr;
    if (!arena) return false;
    // Only the x axis counts, so a pawn out by the side line is judged like one in the middle at
    // the same depth.
    const float alongPitch =
        std::fabs(form.GetTransform()->GetPosition().x - arena->GetOppositeGoalPosition(form).x);
    // A zero goal distance gives no finite ratio, and so no shot.
    const float allowed = gameplaySettings() ? gameplaySettings()->maxDistanceAllowedToShotRatio
                                             : TARN::Config::GameplaySettings().maxDistanceAllowedToShotRatio;
    // With goals 100 m apart and a ratio of 0.4, a pawn 35 m out gives 0.35 and may shoot, while
    // one 45 m out gives 0.45 and may not.
    return allowed >= alongPitch / arena->distanceBetweenGoals;
}

void FormAction_Shoot::Begin() {
    StopPawn();
}

Engine::Routine FormAction_Shoot::CustomExecutionRoutine() {
    co_await Engine::WaitForFixedUpdate{};
    PlayerForm* form = parentForm();
    TARN::Game::TARNGame* match = game();
    if (!form || !match || !match->arena()) co_return;
    const TARN::Arenas::Arena& arena = *match->arena();

    // A point of the goal mouth; it only turns the pawn, the ball aims itself.
    const glm::vec2 mouth = arena.goalTriggerArea;
    // For a mouth of (8, 3) the point lies -4 to 4 m from the goal position on z and 0 to 3 m on
    // x.
    const float across = Engine::Random::Range(-mouth.x * 0.5f, mouth.x * 0.5f);
    const float along = Engine::Random::Range(0.0f, mouth.y);
    const glm::vec3 aim = arena.GetOppositeGoalPosition(*form) + glm::vec3(along, 0.0f, across);
    const glm::vec3 from = form->GetTransform()->GetPosition();
    if (form->blackboard && form->blackboard->showDebug)
        DebugDrawer::DrawCylinder(from + glm::vec3(0.0f, 1.0f, 0.0f), aim + glm::vec3(0.0f, 1.0f, 0.0f),
                                  _debugCylinderRadius, _debugCylinderColor, _debugCylinderDuration);
    form->LookAtForwardDirection(SafeNormalize(aim - from), true);
    co_await Engine::WaitForFixedUpdate{};

    form->SetActionMotion(ActionSupport::MOTION_SHOOT, ActionSupport::PLAY_ADDITIVE);
    co_await Engine::WaitForSeconds{WIND_UP};
    if (TARN::BallLogic::Ball* matchBall = ball()) matchBall->Shoot(*form);
    // Set on each run just before it is waited on, so the field's initial 0 is never used as the
    // wait.
    _shootTimer = AFTER_KICK;
    Notify();
    co_await Engine::WaitForSeconds{_shootTimer};
}

// The routine does not release the pawn itself; for this action that is done here.
void FormAction_Shoot::OnTerminated() {
    ReleasePawn();
}

}  // namespace TARN::Player::Actions
