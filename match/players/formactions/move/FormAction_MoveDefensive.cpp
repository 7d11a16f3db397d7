/*
 * Places the pawn between the opponent it marks and its own starting position, working the point
 * out anew each physics step until the action is terminated. NearestOpponent supplies the
 * opponent, the routine shifts, averages and limits the point, and CompleteMovement sends the pawn
 * there. Without a pawn or an arena the routine ends before it notifies.
 */
#include "match/players/formactions/move/FormAction_MoveDefensive.h"

#include <glm/geometric.hpp>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/LookupCache.h"
#include "engine/kernel/Transform.h"
#include "match/arena/Arena.h"
#include "match/game/TARNGame.h"
#include "match/perception/FormPerception.h"
#include "match/players/PlayerForm.h"
#include "match/teams/TeamController.h"

namespace TARN::Player::Actions {

namespace {

// The opponent nearest the pawn: the head of its perception's list, or
// measured here for a pawn without perception; null when there is none.
const PlayerForm* NearestOpponent(const PlayerForm& form) {
    // Asked every physics step while the action runs.
    static Engine::LookupCache<TARN::Player::FormPerception> perceptions;
    const Engine::GameObject& pawn = *form.GetGameObject();
    // An empty list or a null head falls through to the measured search below.
    if (const auto* perception =
            perceptions.Get(pawn, [&pawn] { return pawn.GetComponent<TARN::Player::FormPerception>(); }))
        if (!perception->opponentsByProximity.empty() && perception->opponentsByProximity.front())
            return perception->opponentsByProximity.front();
    const TARN::Teams::TeamController* opponents = form.opponentTeam();
    if (!opponents) return nullptr;
    const glm::vec3 from = form.GetTransform()->GetPosition();
    const PlayerForm* best = nullptr;
    float bestDistance = 0.0f;
    for (const PlayerForm* opponent : opponents->activeDudAzezi) {
        if (!opponent) continue;
        const float distance = glm::distance(opponent->GetTransform()->GetPosition(), from);
        // The first opponent is taken whatever its distance, so bestDistance needs no large start
        // value; on a tie the earlier one stays.
        if (!best || distance < bestDistance) {
            best = opponent;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

Engine::Routine FormAction_MoveDefensive::CustomExecutionRoutine() {
    PlayerForm* form = parentForm();
    const TARN::Arenas::Arena* arena = game() ? game()->arena() : nullptr;
    if (!form || !arena) co_return;
    Notify();
    while (!isTerminated) {
        form->SetRunning(true);
        const PlayerForm* marked = NearestOpponent(*form);
        // Without an opponent to mark the pawn holds its place.
        glm::vec3 t = marked ? marked->GetTransform()->GetPosition() : PawnPosition();
        const bool left = form->LeftSide();
        if (marked) t.x += left ? -distanceToMarkedOpponent : distanceToMarkedOpponent;
        // Averaging comes after the shift, so half of the shift remains: for a left-side pawn with
        // the opponent at x 10, the start at x -20 and a distance of 5, x becomes (5 - 20) / 2 =
        // -7.5.
        t = (t + form->startingPosition) * 0.5f;
        const float ownGoalX = arena->GetOwnGoalPosition(*form).x;
        // Applied last so that the averaging cannot undo it: with the own goal at x -50 and a
        // minimum of 1, an x of -52 becomes -49.
        if (left && t.x < ownGoalX + minDistanceToOwnGoal) t.x = ownGoalX + minDistanceToOwnGoal;
        if (!left && t.x > ownGoalX - minDistanceToOwnGoal) t.x = ownGoalX - minDistanceToOwnGoal;
        _targetPosition = t;
        co_await CompleteMovement(true);
    }
}

}  // namespace TARN::Player::Actions
