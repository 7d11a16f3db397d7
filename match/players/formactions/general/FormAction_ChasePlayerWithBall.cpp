/*
 * Runs after the opposing ball holder, re-aiming at the ball on each pass, until the steal test
 * can be made or the ball is no longer with an opponent. One steal attempt ends the chase: a won
 * one moves the ball to this pawn, a lost one stamps the time that CanExecuteCustom reads and
 * hands over to the stun action. On termination the outcome is logged together with the last
 * holder chased.
 */
#include "match/players/formactions/general/FormAction_ChasePlayerWithBall.h"

#include <vector>

#include <glm/geometric.hpp>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"
#include "match/ball/Ball.h"
#include "match/config/ConfigTraining.h"
#include "match/config/GameplaySettings.h"
#include "match/game/GameMode.h"
#include "match/game/TARNGame.h"
#include "match/players/PlayerBlackboard.h"
#include "match/players/PlayerForm.h"
#include "match/players/formactions/FormActionsController.h"
#include "match/players/formactions/general/ActionSupport.h"
#include "match/players/formactions/general/FormAction_StandingMiniStun.h"
#include "match/players/formactions/shot/FormAction_Tackle.h"

namespace TARN::Player::Actions {

bool FormAction_ChasePlayerWithBall::CanExecuteCustom(const PlayerForm& form) const {
    if (!form.blackboard) return false;
    const float sinceLastAttempt = ActionSupport::Now() - form.blackboard->lastTimeStandingStealAttempt;
    // Without loaded settings the default-constructed value serves as the cool-down.
    const float coolDown = gameplaySettings() ? gameplaySettings()->standingStealCooldown
                                              : TARN::Config::GameplaySettings().standingStealCooldown;
    // The action becomes available at the very moment the cool-down has elapsed: with 2 s, an
    // attempt 1.9 s ago still blocks it and one exactly 2 s ago doesn't.
    return !(coolDown > sinceLastAttempt);
}

Engine::Routine FormAction_ChasePlayerWithBall::CustomExecutionRoutine() {
    PlayerForm* form = parentForm();
    TARN::BallLogic::Ball* matchBall = ball();
    if (!form || !matchBall) co_return;

    // A teammate much nearer the ball makes the chase a poor choice.
    TARN::Game::TARNGame* match = game();
    // This check is made once, at the start of the chase, and only in training with a run
    // configuration.
    if (QEL::AI::Game::CurrentGameMode() == QEL::AI::Game::GameMode::Training && match && match->runConfig) {
        const glm::vec3 ballAt = matchBall->GetTransform()->GetPosition();
        const float own = glm::distance(form->lastPosition, ballAt);
        for (PlayerForm* mate : ActionSupport::TeammatesByProximity(*form)) {
            // The gap is own distance minus the teammate's. With a limit of 3, a pawn 10 m from
            // the ball and a teammate at 6 m give 4 and count against the chase; a teammate at 8 m
            // gives 2 and doesn't. The break keeps several such teammates from counting more than
            // once.
            if (own - glm::distance(mate->lastPosition, ballAt) > match->runConfig->chaseRelativeDistance) {
                ApplySuccessIncentive(*form, false);
                break;
            }
        }
    }
    Notify();

    while (!isTerminated) {
        form->SetRunning(true);
        PlayerForm* holder = matchBall->possessingPlayer.Get();
        // The holder is looked up again on each pass, so the chase ends as soon as the ball is
        // free or a pawn of the own side, this one included, has it.
        if (!holder || holder->Side() == form->Side()) co_return;
        _targetPosition = matchBall->groundProjectedPosition;
        form->LookAtForwardDirection(SafeNormalize(_targetPosition - form->GetTransform()->GetPosition()),
                                     false);
        // Kept for the log record, which OnTerminated writes after the routine's locals are out of
        // reach.
        _target = holder;

        const bool inReach = form->blackboard && form->blackboard->ballInSensor;
        // Both conditions must hold in the same pass: the ball within this pawn's sensor and a
        // holder it may be stolen from. Otherwise the pawn moves on and tests again.
        if (!inReach || !holder->blackboard || !holder->blackboard->canBallBeStolen) {
            co_await CompleteMovement(true);
            continue;
        }

        _wasSuccessful = FormAction_Tackle::TackleSuccessCheck(*form, *holder, _failTreshhold, 0.0f);
        // Trying is what the chase is for, whatever the outcome.
        ApplySuccessIncentive(*form, true);
        if (_wasSuccessful) {
            holder->GetTackled(form, SafeNormalize(holder->GetTransform()->GetPosition() -
                                                   form->GetTransform()->GetPosition()));
            matchBall->AttachToPlayer(form);
            co_return;
        }
        // Only a lost steal starts the cool-down.
        form->blackboard->standingStillStunTime = gameplaySettings()->standingStealLostStunTime;
        form->blackboard->lastTimeStandingStealAttempt = ActionSupport::Now();
        if (auto* controller = form->GetGameObject()->GetComponent<FormActionsController>())
            controller->ChangeToAction<FormAction_StandingMiniStun>(true);
        co_return;
    }
}

void FormAction_ChasePlayerWithBall::OnTerminated() {
    // The record is written even if no steal was tried; _wasSuccessful is then still false. The
    // entity list stays empty when no holder was chased or the holder has no character data.
    FormAction_Move_Base::OnTerminated();
    std::vector<ActionRecordEntity> entities;
    if (PlayerForm* target = _target.Get(); target && target->vidAdurConfig)
        entities.push_back({target->vidAdurConfig->id, target->GetTransform()->GetPosition()});
    LogActionRecord("chase_tackle", _wasSuccessful, std::move(entities));
}

}  // namespace TARN::Player::Actions
