/*
 * Scores each teammate by how closely opponents crowd him and gives the lobbed-pass base the one
 * with the lowest score. Distance to the goal plays no part in the choice.
 */
#include "match/players/formactions/pass/FormAction_PassToOffensiveOpenOverhead.h"

#include <glm/geometric.hpp>

#include "engine/kernel/Transform.h"
#include "match/players/PlayerForm.h"
#include "match/players/formactions/pass/PassReceivers.h"
#include "match/teams/TeamController.h"

namespace TARN::Player::Actions {

PlayerForm* FormAction_PassToOffensiveOpenOverhead::FindMostOpenTeammate() const {
    const PlayerForm* form = parentForm();
    if (!form) return nullptr;
    const TARN::Teams::TeamController* opponents = form->opponentTeam();
    PlayerForm* best = nullptr;
    float bestPressure = 0.0f;
    for (PlayerForm* mate : PassReceivers::Teammates(*form)) {
        const glm::vec3 at = mate->GetTransform()->GetPosition();
        float pressure = 0.0f;
        // Without an opposing team each mate scores 0 and the first in team order is taken.
        if (opponents) {
            for (const PlayerForm* opponent : opponents->activeDudAzezi) {
                if (!opponent) continue;
                const float distance = glm::distance(at, opponent->GetTransform()->GetPosition());
                // Opponents 4 m and 9 m away add 6 and 1, a pressure of 7.
                if (distance < PRESSURE_RADIUS) pressure += PRESSURE_RADIUS - distance;
            }
        }
        // A null best admits the first mate; compared with the starting 0 alone, no pressure could
        // ever win.
        if (!best || pressure < bestPressure) {
            best = mate;
            bestPressure = pressure;
        }
    }
    return best;
}

PlayerForm* FormAction_PassToOffensiveOpenOverhead::FindReceiver(PlayerForm&) {
    return FindMostOpenTeammate();
}

}  // namespace TARN::Player::Actions
