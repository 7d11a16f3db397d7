/*
 * Supplies the steering, timing and lookups that the movement actions share. Begin starts the
 * minimum-duration countdown, and a routine then sets _targetPosition and awaits CompleteMovement
 * once per cycle, which steers the pawn and lowers the countdown. MoveInGridBand is a complete
 * routine of this form for actions that differ in their columns and threshold. Termination
 * releases the pawn.
 */
#include "match/players/formactions/move/FormAction_Move_Base.h"

#include <glm/geometric.hpp>

#include "core/debug/DebugDrawer.h"
#include "core/debug/InGameGizmoDrawer.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/Transform.h"
#include "match/ball/Ball.h"
#include "match/config/GameplaySettings.h"
#include "match/influence/InfluenceMap.h"
#include "match/players/PlayerBlackboard.h"
#include "match/players/PlayerForm.h"

namespace TARN::Player::Actions {

void FormAction_Move_Base::Begin() {
    PlayerForm* form = parentForm();
    if (form && form->blackboard) form->blackboard->canMove = true;
    // Without settings the default-constructed value applies, so the countdown still has a defined
    // start.
    _minDuration = gameplaySettings() ? gameplaySettings()->movementActionMinDuration
                                      : TARN::Config::GameplaySettings().movementActionMinDuration;
    canBeInterrupted = false;
    if (form) form->SetRunning(true);
}

void FormAction_Move_Base::OnTerminated() {
    ReleasePawn();
}

Engine::WaitForFixedUpdate FormAction_Move_Base::CompleteMovement(bool performMovement) {
    if (PlayerForm* form = parentForm()) {
        // Standing needs the direction cleared: the pawn keeps going the
        // last way it was sent otherwise.
        if (performMovement)
            form->MoveTo(_targetPosition);
        else
            form->MoveInDirection(glm::vec3(0.0f));
    }
    DrawDebug();
    // The countdown advances by calls, not by a clock: 0.5 s at a 0.02 s step takes about 25
    // calls. A routine that waits without calling this method leaves it standing still.
    _minDuration -= StepLength();
    canBeInterrupted = _minDuration <= 0.0f;
    return {};
}

Engine::Routine FormAction_Move_Base::MoveInGridBand(int startIndex, float threshold) {
    using TARN::CommonAI::InfluenceNode;
    PlayerForm* form = parentForm();
    if (!form || !influenceMap()) co_return;

    _targetPosition = PawnPosition();
    InfluenceNode* cell = nullptr;
    // A crowded band is searched again with a higher threshold each step.
    // The map is looked up anew after every wait: a cell is only good while
    // its map lives.
    const auto pick = [&]() -> Engine::Routine {
        // Each pick starts again from the caller's threshold, so a rise needed once does not carry
        // over: from 0.5 the tries use 0.5, then 0.6, then 0.7.
        float tempThreshold = threshold;
        cell = nullptr;
        do {
            TARN::CommonAI::InfluenceMap* map = influenceMap();
            if (!map) co_return;
            cell = map->GetRandomInfluenceNodeBelowValueInHorizontalRange(
                startIndex, GRID_BAND_COLUMNS, tempThreshold, true, true, false, false, glm::vec3(0.0f));
            tempThreshold += GRID_BAND_THRESHOLD_STEP;
            // Waits after a successful draw too, so a pick lasts at least one physics step. The
            // wait also keeps a band without a matching cell from spinning forever inside a single
            // step.
            co_await Engine::WaitForFixedUpdate{};
        } while (!cell && !isTerminated);
    };
    co_await pick();
    Notify();
    float timer = 0.0f;
    // The first pick can return without a cell, when the map has gone or the action was
    // terminated; the loop is then skipped.
    while (!isTerminated && cell && influenceMap()) {
        timer += StepLength();
        if (timer > GRID_BAND_REPICK_TIME) {
            timer = 0.0f;
            co_await pick();
            // The pick suspended this routine, so both conditions from the loop head may have
            // changed before the cell is read.
            if (isTerminated || !cell) break;
        }
        _targetPosition = cell->worldPosition;
        // Within the run distance the pawn walks but is still steered at the cell, so it closes
        // the remaining gap.
        form->SetRunning(glm::distance(PawnPosition(), _targetPosition) >= GRID_BAND_RUN_DISTANCE);
        form->LookAt(ball() ? ball()->GetTransform()->GetPosition() : _targetPosition);
        co_await CompleteMovement(true);
    }
}

void FormAction_Move_Base::DrawDebug() const {
    const PlayerForm* form = parentForm();
    if (!form || !form->blackboard || !form->blackboard->showDebug) return;
    const glm::vec3 from = PawnPosition();
    DebugDrawer::DrawCylinder(from, _targetPosition, 1.0f, _debugLineColor, _debugLineDuration);
    InGameGizmoDrawer::DrawCylinder(form, from, _targetPosition, 1.0f, _debugLineColor, _debugLineDuration);
}

glm::vec3 FormAction_Move_Base::PawnPosition() const {
    const Engine::Transform* t = transform();
    // Without a transform the world origin is returned, which callers cannot tell from a real
    // position there.
    return t ? t->GetPosition() : glm::vec3(0.0f);
}

glm::vec3 FormAction_Move_Base::BallGroundPosition() const {
    const TARN::BallLogic::Ball* matchBall = ball();
    if (!matchBall) return PawnPosition();
    return matchBall->groundProjectedPosition;
}

TARN::CommonAI::InfluenceMap* FormAction_Move_Base::influenceMap() const {
    return TARN::CommonAI::InfluenceMap::Of(game());
}

float FormAction_Move_Base::StepLength() {
    return static_cast<float>(Engine::Time::fixedDeltaTime());
}

}  // namespace TARN::Player::Actions
