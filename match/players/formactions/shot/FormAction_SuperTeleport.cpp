/*
 * Moves the pawn to a free influence cell near the attacked goal, bringing a carried ball along.
 * The routine picks the cell first and ends at once when there is none; otherwise it shows the
 * effect at the old place, then at the target, and jumps after the preparation time. From the
 * choice until OnTerminated the ball cannot be stolen from the pawn. OnTerminated tries to take
 * the ball, sets the cooldown that CanExecuteCustom checks, and releases the pawn that Begin
 * stopped.
 */
#include "match/players/formactions/shot/FormAction_SuperTeleport.h"

#include <span>
#include <vector>

#include <glm/geometric.hpp>

#include "core/debug/DebugDrawer.h"
#include "engine/kernel/Transform.h"
#include "engine/physics/components/Physics.h"
#include "engine/physics/components/Rigidbody.h"
#include "match/ball/Ball.h"
#include "match/config/DebugSettings.h"
#include "match/config/GameplaySettings.h"
#include "match/events/GameEvents.h"
#include "match/game/TARNGame.h"
#include "match/influence/InfluenceMap.h"
#include "match/influence/InfluenceNode.h"
#include "match/players/PlayerBlackboard.h"
#include "match/players/PlayerForm.h"
#include "match/players/formactions/general/ActionSupport.h"

namespace TARN::Player::Actions {
namespace {

// Start of the minimum search: a cell must lie strictly below this goal distance to be chosen at
// all.
constexpr float BEST_START = 99999.0f;
// With the default 0.5 s of preparation the target lights up after 0.375 s and the jump follows
// 0.125 s later.
constexpr float BEFORE_JUMP_SHARE = 0.75f;  // of the preparation time, before the target lights up
const glm::vec3 CELL_TEST_OFFSET{2.0f, 2.0f, 2.0f};
constexpr float CELL_TEST_RADIUS_IN_CELLS = 1.2f;

}  // namespace

bool FormAction_SuperTeleport::CanExecuteCustom(const PlayerForm& form) const {
    if (!ActionSupport::EnabledSuperPowers(form).superTeleport || !form.blackboard) return false;
    return form.blackboard->cooldownSuper <= 0.0f;
}

void FormAction_SuperTeleport::Begin() {
    StopPawn();
    if (PlayerForm* form = parentForm()) form->OnSuperStarted();
}

// A linear search over the cells in range: each must pass the distance band, then the overlap
// test, then beat the best so far. A missing pawn, match or map gives NO_POSITION, just like a
// search without a result.
glm::vec3 FormAction_SuperTeleport::ChoosePosition() {
    PlayerForm* form = parentForm();
    TARN::Game::TARNGame* match = game();
    TARN::CommonAI::InfluenceMap* map = TARN::CommonAI::InfluenceMap::Of(match);
    if (!form || !match || !map) return NO_POSITION;
    const std::vector<TARN::CommonAI::InfluenceNode*> cells =
        map->GetCopyOfNodesInRange(form->GetTransform()->GetPosition(), SEARCH_RANGE);
    if (cells.empty()) return NO_POSITION;

    const auto& settings = *gameplaySettings();
    const float testRadius = CELL_TEST_RADIUS_IN_CELLS * map->cellSize;
    auto* debug = TARN::Config::DebugSettings::Instance();
    const bool draw = debug && debug->enableDrawLibrary && form->blackboard && form->blackboard->showDebug;

    float best = BEST_START;
    glm::vec3 chosen = NO_POSITION;
    for (const TARN::CommonAI::InfluenceNode* node : cells) {
        if (!node) continue;
        const TARN::CommonAI::InfluenceNode& cell = *node;
        const float goalDistance = form->LeftSide() ? cell.distanceToGoalB : cell.distanceToGoalA;
        // Both ends of the band are allowed. Testing it first saves the physics query for cells
        // that could not be chosen anyway.
        if (goalDistance < settings.teleportMinDistToGoal || goalDistance > settings.maxTeleportDistance)
            continue;
        const glm::vec3 testAt = cell.worldPosition + CELL_TEST_OFFSET;
        // The buffer is reused from cell to cell, so entries past the returned count may be left
        // over from an earlier one; the loop below must stop at hits.
        const int hits =
            Engine::Physics::OverlapSphereNonAlloc(testAt, testRadius, std::span(_playerHitResults));
        bool blocked = false;
        for (int i = 0; i < hits && !blocked; ++i) {
            const auto found =
                match->cacheColliderToForm.find(_playerHitResults[static_cast<std::size_t>(i)]);
            // Only a collider cached for another pawn blocks; the pawn's own colliders and those
            // not in the cache do not.
            blocked = found != match->cacheColliderToForm.end() && found->second && found->second != form;
        }
        if (draw)
            DebugDrawer::DrawSphere(
                testAt, testRadius,
                blocked ? Engine::Color{1.0f, 0.0f, 0.0f, 1.0f} : Engine::Color{0.0f, 1.0f, 0.0f, 1.0f},
                0.0f);
        // The strict comparison keeps the earlier of two equally near cells.
        if (blocked || !(goalDistance < best)) continue;
        best = goalDistance;
        chosen = cell.worldPosition;
    }
    return chosen;
}

Engine::Routine FormAction_SuperTeleport::CustomExecutionRoutine() {
    PlayerForm* form = parentForm();
    if (!form) co_return;
    const glm::vec3 target = ChoosePosition();
    const glm::vec3 fromNone = target - NO_POSITION;
    // Compares with the NO_POSITION marker by squared distance, so 1e-10 means within 0.00001 m of
    // it. Ending here comes before the event, the effects and the steal lock.
    if (glm::dot(fromNone, fromNone) < 1e-10f) co_return;

    TARN::Game::TARNGame* match = game();
    if (match && match->events()) match->events()->onPlayerTeleport.Invoke(form->Player.Get());
    form->SetRunning(false);
    if (form->blackboard) form->blackboard->canBallBeStolen = false;
    if (seams.showTeleport) seams.showTeleport(*form, form->GetTransform()->GetPosition());
    co_await Engine::WaitForSeconds{_preparationTime * BEFORE_JUMP_SHARE};
    if (seams.showTeleport) seams.showTeleport(*form, target);
    co_await Engine::WaitForSeconds{_preparationTime * (1.0f - BEFORE_JUMP_SHARE)};

    if (Engine::Rigidbody* body = rigidbody())
        body->SetPosition(target);
    else
        form->GetTransform()->SetPosition(target);
    co_await Engine::WaitForNextFrame{};

    // A ball the pawn carried arrives with it.
    if (TARN::BallLogic::Ball* matchBall = ball(); matchBall && matchBall->possessingPlayer)
        matchBall->MoveToPossessingPlayersFeet();
    Notify();
    co_await Engine::WaitForSeconds{_afterTime};
}

void FormAction_SuperTeleport::OnTerminated() {
    PlayerForm* form = parentForm();
    if (!form || !form->blackboard) return;
    // Possession is tried while the steal lock is still on; the lock is lifted right after.
    // Nothing here asks whether a jump took place, so the cooldown is set either way.
    form->TryPossessBall();
    form->blackboard->canBallBeStolen = true;
    form->blackboard->cooldownSuper =
        ActionSupport::ValueForPawn(*form, gameplaySettings()->superTeleportCooldown);
    ReleasePawn();
}

}  // namespace TARN::Player::Actions
