/*
 * Grows the pawn for a fixed time, knocking down opponents in reach and taking a close ball at the
 * moment of growth. Begin locks movement and raises isInSuperSize, the routine applies the one-off
 * effects and then waits, and OnTerminated shrinks the skin, sets the cooldown and undoes both
 * flags. That state lives on the pawn's blackboard, where CanExecuteCustom reads it to refuse
 * another start while grown or cooling down.
 */
#include "match/players/formactions/shot/FormAction_SuperSize.h"

#include <vector>

#include <glm/geometric.hpp>

#include "engine/kernel/Transform.h"
#include "match/ball/Ball.h"
#include "match/config/GameplaySettings.h"
#include "match/events/GameEvents.h"
#include "match/game/TARNGame.h"
#include "match/players/PlayerBlackboard.h"
#include "match/players/PlayerForm.h"
#include "match/players/formactions/general/ActionSupport.h"
#include "match/teams/TeamController.h"

namespace TARN::Player::Actions {
namespace {

constexpr float GROWN_TIME = 4.5f;  // s the pawn stays big

}  // namespace

bool FormAction_SuperSize::CanExecuteCustom(const PlayerForm& form) const {
    if (!ActionSupport::EnabledSuperPowers(form).superColossus || !form.blackboard) return false;
    return form.blackboard->cooldownSuper <= 0.0f && !form.blackboard->isInSuperSize;
}

void FormAction_SuperSize::Begin() {
    PlayerForm* form = parentForm();
    if (!form || !form->blackboard) return;
    form->blackboard->canMove = false;
    form->blackboard->isInSuperSize = true;
    form->SetRunning(false);
    form->OnSuperStarted();
}

Engine::Routine FormAction_SuperSize::CustomExecutionRoutine() {
    co_await Engine::WaitForNextFrame{};
    PlayerForm* form = parentForm();
    if (!form) co_return;
    if (seams.resizeSkin) seams.resizeSkin(*form, true);
    form->SetActionMotion(ActionSupport::MOTION_POWER_UP, ActionSupport::PLAY_IN_PLACE);
    TARN::Game::TARNGame* match = game();
    if (match && match->events()) match->events()->onPlayerScaleUp.Invoke(form->Player.Get());

    // Everyone in reach counts, also those whose action keeps them up.
    int inReach = 0;
    const glm::vec3 at = form->GetTransform()->GetPosition();
    const float reach = gameplaySettings()->superSizeKnockDistance;
    if (TARN::Teams::TeamController* opponents = form->opponentTeam()) {
        // A copy: a knock-down may change the team's list.
        const std::vector<PlayerForm*> others = opponents->activeDudAzezi;
        for (PlayerForm* other : others) {
            if (!other) continue;
            const glm::vec3 offset = other->GetTransform()->GetPosition() - at;
            // The offset keeps its height part, so reach is a sphere around the pawn; an opponent
            // exactly at the reach is still hit.
            if (glm::length(offset) > reach) continue;
            other->KnockDown(SafeNormalize(offset), TARN::Config::KnockDownStrength::Medium);
            ++inReach;
        }
    }
    // Measured from the position read before the knock-downs; a ball at exactly BALL_TAKE_DISTANCE
    // counts.
    if (TARN::BallLogic::Ball* matchBall = ball();
        matchBall && glm::distance(matchBall->GetTransform()->GetPosition(), at) <= BALL_TAKE_DISTANCE)
        matchBall->AttachToPlayer(form);

    LogLinear(inReach);
    Notify();
    // Only holds the action open: reach is not tested again, so an opponent who comes close later
    // is not knocked down here.
    co_await Engine::WaitForSeconds{GROWN_TIME};
}

void FormAction_SuperSize::OnTerminated() {
    PlayerForm* form = parentForm();
    if (!form || !form->blackboard) return;
    if (seams.resizeSkin) seams.resizeSkin(*form, false);
    // Set at the end and not in Begin, so the grown time is not part of the cooldown; until then
    // isInSuperSize blocks a restart.
    form->blackboard->cooldownSuper =
        ActionSupport::ValueForPawn(*form, gameplaySettings()->superSizeCooldown);
    form->blackboard->canMove = true;
    form->blackboard->isInSuperSize = false;
}

void FormAction_SuperSize::LogLinear(int knockedDownOpponents) {
    // One opponent in reach records false, two record true.
    LogActionRecord("PowerColossus", knockedDownOpponents > 1);
}

}  // namespace TARN::Player::Actions
