/*
 * Keeps the pawn between its own goal and the ball by aiming at their midpoint, worked out anew
 * after each completed movement. Without an arena it ends at once.
 */
#include "match/players/formactions/move/FormAction_MoveCoverGoal.h"

#include "match/arena/Arena.h"
#include "match/arena/ObjectBounds.h"
#include "match/game/TARNGame.h"
#include "match/players/PlayerForm.h"

namespace TARN::Player::Actions {

using TARN::Scripts::Misc::ObjectBounds;

Engine::Routine FormAction_MoveCoverGoal::CustomExecutionRoutine() {
    PlayerForm* form = parentForm();
    const TARN::Arenas::Arena* arena = game() ? game()->arena() : nullptr;
    if (!form || !arena) co_return;
    Notify();
    while (!isTerminated) {
        form->SetRunning(true);
        const glm::vec3 goal =
            ObjectBounds::GetPositionProjectedWithinBounds(arena->GetOwnGoalPosition(*form), form->radius());
        const glm::vec3 ballGround = BallGroundPosition();
        // A goal at (-20, 0, 0) and a ball at (0, 0, 8) give (-10, 0, 4).
        _targetPosition = (goal + ballGround) * 0.5f;
        // The pawn looks toward the ball, not toward the point it runs to.
        form->LookAtForwardDirection(SafeNormalize(ballGround - PawnPosition()), false);
        co_await CompleteMovement(true);
    }
}

}  // namespace TARN::Player::Actions
