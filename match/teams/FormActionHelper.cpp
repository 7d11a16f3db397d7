/*
 * Chooses a pass target by scanning the requester's team list, either for the smallest perceived
 * distance or by a random draw. Both ways compare pawns by address to leave the requester out, and
 * neither changes the list. When nobody is left, the first throws and the second returns null.
 */
#include "match/teams/FormActionHelper.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Random.h"
#include "match/players/PlayerForm.h"

namespace TARN::Teams {

PlayerForm& FormActionHelper::GetMostOffensivePlayer(const PlayerForm& requester) {
    PlayerForm* best = nullptr;
    float bestDistance = 0.0f;
    if (const TeamController* team = requester.team.Get()) {
        for (PlayerForm* mate : team->activeDudAzezi) {
            if (mate == &requester) continue;
            const float distance = TeamController::PerceivedDistance(*mate, ProximityTarget::OppositeGoal);
            // The strict comparison keeps the earlier pawn on a tie: distances 12, 9, 9 pick the
            // second.
            if (!best || distance < bestDistance) {
                best = mate;
                bestDistance = distance;
            }
        }
    }
    if (!best) throw std::runtime_error(NO_OFFENSIVE_PLAYER);
    return *best;
}

PlayerForm* FormActionHelper::GetRandomTeammate(const PlayerForm& requester) {
    const TeamController* team = requester.team.Get();
    if (!team) return nullptr;
    const auto& pawns = team->activeDudAzezi;
    const bool hasTeammate =
        std::any_of(pawns.begin(), pawns.end(), [&](const PlayerForm* p) { return p != &requester; });
    if (!hasTeammate) return nullptr;
    // Redraw while the requester comes up: uniform over the teammates.
    for (;;) {
        PlayerForm* pick =
            pawns[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(pawns.size())))];
        // With four pawns, the requester among them, one draw in four is repeated on average.
        if (pick != &requester) return pick;
    }
}

}  // namespace TARN::Teams
