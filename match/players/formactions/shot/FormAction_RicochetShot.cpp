/*
 * Turns the pawn toward the banked path to the opposite goal, plays the shooting motion and kicks
 * along that path after a short wind-up. Listeners are notified right after the kick, and the pawn
 * is released when the recovery wait ends.
 */
#include "match/players/formactions/shot/FormAction_RicochetShot.h"

#include "engine/kernel/Transform.h"
#include "match/arena/Arena.h"
#include "match/ball/Ball.h"
#include "match/config/GameplaySettings.h"
#include "match/game/TARNGame.h"
#include "match/players/PlayerForm.h"
#include "match/players/formactions/general/ActionSupport.h"
#include "match/ricochet/RicochetHelper.h"

namespace TARN::Player::Actions {
namespace {

constexpr float WIND_UP = 0.05f;    // s between the motion and the kick
constexpr float AFTER_KICK = 0.5f;  // s

}  // namespace

void FormAction_RicochetShot::Begin() {
    StopPawn();
}

Engine::Routine FormAction_RicochetShot::CustomExecutionRoutine() {
    co_await Engine::WaitForFixedUpdate{};
    PlayerForm* form = parentForm();
    TARN::Game::TARNGame* match = game();
    // Without a form, match or arena there is no goal to aim at, so the routine ends before any
    // motion, kick or notification.
    if (!form || !match || !match->arena()) co_return;
    // Toward the goal's mirror image behind the nearer side wall.
    const glm::vec3 direction = RicochetHelper::CalculateRicochetDirectionForGoal(
        form->GetTransform()->GetPosition(), match->arena()->GetOppositeGoalPosition(*form));
    // The kick later gets this same vector, so turning and shooting share one aim, worked out
    // before the wind-up.
    form->LookAtForwardDirection(direction, true);
    co_await Engine::WaitForFixedUpdate{};

    form->SetActionMotion(ActionSupport::MOTION_SHOOT, ActionSupport::PLAY_ADDITIVE);
    co_await Engine::WaitForSeconds{WIND_UP};
    if (TARN::BallLogic::Ball* matchBall = ball())
        matchBall->Shoot(*form, direction, gameplaySettings()->playerRicochetShootPower);
    _shootTimer = AFTER_KICK;
    Notify();
    co_await Engine::WaitForSeconds{_shootTimer};
    ReleasePawn();
}

}  // namespace TARN::Player::Actions
