/*
 * Moves the pawn along x alone, to a point that TargetX blends from the ball's and the attacked
 * goal's x each physics step.
 */
#include "match/players/formactions/move/FormAction_MoveOffensive.h"

#include <algorithm>
#include <cmath>

#include "match/arena/Arena.h"
#include "match/arena/ObjectBounds.h"
#include "match/game/TARNGame.h"
#include "match/players/PlayerForm.h"

namespace TARN::Player::Actions {

using TARN::Scripts::Misc::ObjectBounds;

float FormAction_MoveOffensive::TargetX(float ballX, float goalX) {
    const float m = goalX + (ballX - goalX) * 0.5f;
    // A goal on the halfway line would divide by zero; the pawn then stays
    // at the midpoint.
    const float span = 2.0f * std::abs(goalX);
    // The weight grows as the ball nears the goal. With the goal at 50 and the ball at 0, m is 25
    // and w is 0.5, giving 12.5. The clamp keeps the result between midpoint and ball.
    const float w = span > 0.0f ? std::clamp(1.0f - std::abs(goalX - ballX) / span, 0.0f, 1.0f) : 0.0f;
    return m + (ballX - m) * w;
}

Engine::Routine FormAction_MoveOffensive::CustomExecutionRoutine() {
    PlayerForm* form = parentForm();
    const TARN::Arenas::Arena* arena = game() ? game()->arena() : nullptr;
    if (!form || !arena) co_return;
    Notify();
    while (!isTerminated) {
        form->SetRunning(true);
        const float b =
            ObjectBounds::GetPositionProjectedWithinBounds(BallGroundPosition(), form->radius()).x;
        const float g = arena->GetOppositeGoalPosition(*form).x;
        const glm::vec3 position = PawnPosition();
        // The pawn's own z is kept, so it holds its lane across the pitch.
        _targetPosition = glm::vec3(TargetX(b, g), position.y, position.z);
        form->LookAt(_targetPosition);
        co_await CompleteMovement(true);
    }
}

}  // namespace TARN::Player::Actions
