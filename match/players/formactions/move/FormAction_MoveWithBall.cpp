/*
 * Dribbles by choosing a new cell around the pawn each physics step: the cells in range are sorted
 * by the opposing team's influence, then scanned for the unblocked one nearest the attacked goal.
 * IsCellBlocked does the occupancy test with a physics overlap and the match's collider-to-pawn
 * cache. The routine ends itself when the map, the cells or a free cell run out, so it can finish
 * without being terminated.
 */
#include "match/players/formactions/move/FormAction_MoveWithBall.h"

#include <algorithm>
#include <span>

#include "core/debug/DebugDrawer.h"
#include "engine/physics/components/Physics.h"
#include "match/game/TARNGame.h"
#include "match/influence/InfluenceMap.h"
#include "match/players/PlayerBlackboard.h"
#include "match/players/PlayerForm.h"

namespace TARN::Player::Actions {

using TARN::CommonAI::InfluenceNode;

bool FormAction_MoveWithBall::IsCellBlocked(const PlayerForm& form, const glm::vec3& cellPosition) {
    const TARN::Game::TARNGame* match = form.game();
    const glm::vec3 center = cellPosition + CELL_TEST_OFFSET;
    const int count = Engine::Physics::OverlapSphereNonAlloc(
        center, CELL_TEST_RADIUS, std::span<Engine::Collider*>(s_playerHitResults));
    bool blocked = false;
    // Without a match nothing can be looked up and the cell counts as free. Colliders missing from
    // the cache, and the pawn's own, do not block; the first other pawn ends the scan.
    for (int i = 0; i < count && match && !blocked; ++i) {
        auto it = match->cacheColliderToForm.find(s_playerHitResults[static_cast<std::size_t>(i)]);
        blocked = it != match->cacheColliderToForm.end() && it->second != &form;
    }
    if (form.blackboard && form.blackboard->showDebug)
        DebugDrawer::DrawSphere(
            center, CELL_TEST_RADIUS,
            blocked ? Engine::Color{1.0f, 0.0f, 0.0f, 1.0f} : Engine::Color{0.0f, 1.0f, 0.0f, 1.0f}, 0.5f);
    return blocked;
}

Engine::Routine FormAction_MoveWithBall::CustomExecutionRoutine() {
    PlayerForm* form = parentForm();
    if (!form || !influenceMap()) co_return;
    Notify();
    const auto opponents = form->Side() == QEL::AI::Teams::TeamID::TeamA
                               ? TARN::CommonAI::EInfluenceType::TeamB
                               : TARN::CommonAI::EInfluenceType::TeamA;
    while (!isTerminated) {
        form->SetRunning(true);
        TARN::CommonAI::InfluenceMap* map = influenceMap();
        if (!map) co_return;
        std::vector<InfluenceNode*> cells = map->GetCopyOfNodesInRange(PawnPosition(), CELL_RANGE);
        if (cells.empty()) co_return;
        // Goal distance decides the choice; this order settles equal distances, since the scan
        // below replaces its choice only for a strictly smaller distance and so keeps the cell
        // with less opposing influence.
        std::sort(cells.begin(), cells.end(), [opponents](const InfluenceNode* a, const InfluenceNode* b) {
            return a->GetInfluenceScore(opponents) < b->GetInfluenceScore(opponents);
        });
        const bool left = form->LeftSide();
        const InfluenceNode* chosen = nullptr;
        float best = NO_GOAL_DISTANCE;
        // The overlap test only for a cell that would win; with the debug
        // view on every cell is tested, so each shows its sphere.
        const bool showEveryTest = form->blackboard && form->blackboard->showDebug;
        for (const InfluenceNode* cell : cells) {
            const float goalDistance = left ? cell->distanceToGoalB : cell->distanceToGoalA;
            if (!showEveryTest && !(goalDistance < best)) continue;
            if (IsCellBlocked(*form, cell->worldPosition)) continue;
            // Needed again here because the debug view lets cells through that are no nearer than
            // the current best; without it the view would change the choice.
            if (goalDistance < best) {
                best = goalDistance;
                chosen = cell;
            }
        }
        // No free cell around the pawn: the selection decides again.
        if (!chosen) co_return;
        _targetPosition = chosen->worldPosition;
        // Facing is set from the step just chosen, so the pawn turns toward the cell it is
        // dribbling to.
        form->LookAtForwardDirection(SafeNormalize(_targetPosition - PawnPosition()), true);
        co_await CompleteMovement(true);
    }
}

}  // namespace TARN::Player::Actions
