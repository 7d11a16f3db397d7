/*
 * Answers the passes' questions about teammates, opponents, goal and ball from the current match
 * state. The two perceived queries ask an action seam first and measure last positions only when
 * that seam is not set. A missing team, arena, game or ball gives a neutral answer rather than an
 * error, so callers need to handle null, infinity and the origin.
 */
#include "match/players/formactions/pass/PassReceivers.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "match/arena/Arena.h"
#include "match/ball/Ball.h"
#include "match/game/TARNGame.h"
#include "match/players/PlayerForm.h"
#include "match/players/formactions/FormAction.h"
#include "match/teams/TeamController.h"

namespace TARN::Player::Actions {

std::vector<PlayerForm*> PassReceivers::Teammates(const PlayerForm& form) {
    std::vector<PlayerForm*> mates;
    if (const TARN::Teams::TeamController* team = form.team.Get()) {
        for (PlayerForm* pawn : team->activeDudAzezi)
            if (pawn && pawn != &form) mates.push_back(pawn);
    }
    return mates;
}

PlayerForm* PassReceivers::NearestTeammate(const PlayerForm& form) {
    if (FormAction::seams.teammatesByProximity) {
        // A seam that is set has the final word: an empty list means no teammate, and the team's
        // pawns are not searched instead.
        const std::vector<PlayerForm*> byProximity = FormAction::seams.teammatesByProximity(form);
        return byProximity.empty() ? nullptr : byProximity.front();
    }
    const std::vector<PlayerForm*> mates = Teammates(form);
    return NearestTo(mates, form.lastPosition);
}

float PassReceivers::NearestOpponentDistance(const PlayerForm& form) {
    // Infinity exceeds any finite limit, so a pawn without opponents counts as open in a distance
    // check.
    constexpr float none = std::numeric_limits<float>::infinity();
    if (FormAction::seams.opponentsDistances) {
        const std::vector<float> distances = FormAction::seams.opponentsDistances(form);
        return distances.empty() ? none : distances.front();
    }
    float nearest = none;
    if (const TARN::Teams::TeamController* opponents = form.opponentTeam()) {
        for (const PlayerForm* pawn : opponents->activeDudAzezi)
            if (pawn) nearest = std::min(nearest, glm::distance(form.lastPosition, pawn->lastPosition));
    }
    return nearest;
}

// Measures from last positions, not current transforms. With candidates 8, 5 and 5 m from the
// goal, the second is returned, since the third is not strictly nearer.
PlayerForm* PassReceivers::NearestTo(std::span<PlayerForm* const> candidates, const glm::vec3& goal) {
    PlayerForm* best = nullptr;
    float bestDistance = 0.0f;
    for (PlayerForm* pawn : candidates) {
        const float distance = glm::distance(pawn->lastPosition, goal);
        // The null test lets the first candidate in; bestDistance means nothing until then.
        if (!best || distance < bestDistance) {
            best = pawn;
            bestDistance = distance;
        }
    }
    return best;
}

glm::vec3 PassReceivers::OppositeGoalPosition(const PlayerForm& form) {
    const TARN::Game::TARNGame* game = form.game();
    const TARN::Arenas::Arena* arena = game ? game->arena() : nullptr;
    return arena ? arena->GetOppositeGoalPosition(form) : glm::vec3(0.0f);
}

bool PassReceivers::TeamHoldsBall(const PlayerForm& form) {
    const TARN::Game::TARNGame* game = form.game();
    const TARN::BallLogic::Ball* ball = game ? game->ball() : nullptr;
    const PlayerForm* holder = ball ? ball->possessingPlayer.Get() : nullptr;
    // A loose ball has no holder and counts as held by neither side; the pawn's own possession
    // counts as its team's.
    return holder && holder->Side() == form.Side();
}

}  // namespace TARN::Player::Actions
