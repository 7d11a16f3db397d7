/*
 * Runs the pawn to the ball's extrapolated ground position, kept within the bounds and recomputed
 * each physics step. Before the first step, training mode compares the pawn's distance to that
 * point with its teammates' and reports a poor choice through the success incentive. While the
 * ball is in the pawn's sensor, the loop reports success.
 */
#include "match/players/formactions/move/FormAction_MoveToPredictedBall.h"

#include <glm/geometric.hpp>

#include "core/config/Configs.h"
#include "match/arena/ObjectBounds.h"
#include "match/ball/Ball.h"
#include "match/config/ConfigTraining.h"
#include "match/game/GameMode.h"
#include "match/players/PlayerBlackboard.h"
#include "match/players/PlayerForm.h"
#include "match/teams/TeamController.h"

namespace TARN::Player::Actions {

using TARN::Scripts::Misc::ObjectBounds;

glm::vec3 FormAction_MoveToPredictedBall::PredictedBallPosition() const {
    const TARN::BallLogic::Ball* matchBall = ball();
    if (!matchBall) return PawnPosition();
    const glm::vec3& at = matchBall->groundProjectedPosition;
    const glm::vec3& v = matchBall->velocity;
    // Straight-line extrapolation without drag or bounce: a ball at x 10 moving at 5 m/s is
    // expected at x 11 after 0.2 s. Height is dropped because the pawn runs on the ground.
    return {at.x + v.x * _projectionTime, 0.0f, at.z + v.z * _projectionTime};
}

bool FormAction_MoveToPredictedBall::TeammateIsNearer(const PlayerForm& form, const glm::vec3& predicted) {
    const TARN::Teams::TeamController* team = form.team.Get();
    if (!team) return false;
    const auto config = QEL::AI::Training::Config::Configs::Get<QEL::AI::Training::Config::ConfigTraining>();
    const float margin = config ? config->chaseRelativeDistance
                                : QEL::AI::Training::Config::ConfigTraining().chaseRelativeDistance;
    const float own = glm::distance(form.lastPosition, predicted);
    // The difference must exceed the margin: with the pawn 10 m away, a mate at 6 m and a margin
    // of 3, 4 > 3 counts as nearer, while a mate at 7 m does not.
    for (const PlayerForm* mate : team->activeDudAzezi)
        if (mate && mate != &form && own - glm::distance(mate->lastPosition, predicted) > margin) return true;
    return false;
}

Engine::Routine FormAction_MoveToPredictedBall::CustomExecutionRoutine() {
    PlayerForm* form = parentForm();
    if (!form) co_return;
    // A teammate much nearer the ball's path makes the choice a poor one.
    if (QEL::AI::Game::CurrentGameMode() == QEL::AI::Game::GameMode::Training &&
        TeammateIsNearer(*form, PredictedBallPosition()))
        ApplySuccessIncentive(*form, false);
    Notify();
    while (!isTerminated) {
        form->SetRunning(true);
        _targetPosition =
            ObjectBounds::GetPositionProjectedWithinBounds(PredictedBallPosition(), form->radius());
        form->LookAt(_targetPosition);
        // Tested in each cycle, so the call repeats for as long as the ball stays in the sensor.
        if (form->blackboard && form->blackboard->ballInSensor) ApplySuccessIncentive(*form, true);
        co_await CompleteMovement(true);
    }
}

}  // namespace TARN::Player::Actions
