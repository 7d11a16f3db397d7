/*
 * Ranks the teammates by perceived distance to the opposite goal, then lets the ricochet base walk
 * that ranking for an open bank path.
 */
#include "match/players/formactions/pass/FormAction_PassToOffensiveOpenRicochet.h"

#include <algorithm>

#include "match/players/formactions/pass/PassReceivers.h"
#include "match/teams/TeamController.h"

namespace TARN::Player::Actions {

PlayerForm* FormAction_PassToOffensiveOpenRicochet::ChooseTarget(PlayerForm& form, glm::vec3& bankDirection) {
    std::vector<PlayerForm*> mates = PassReceivers::Teammates(form);
    // Stable: equal distances keep team order, so a run repeats.
    std::stable_sort(mates.begin(), mates.end(), [](const PlayerForm* a, const PlayerForm* b) {
        using TARN::Teams::ProximityTarget;
        using TARN::Teams::TeamController;
        return TeamController::PerceivedDistance(*a, ProximityTarget::OppositeGoal) <
               TeamController::PerceivedDistance(*b, ProximityTarget::OppositeGoal);
    });
    // The list order is the preference: with mates at 12, 20 and 31 m and only the last two open,
    // the one at 20 m gets the ball.
    return FirstOpenOrRandom(
        form, mates,
        "No player is open for ricochet passing to offensive teammate. Choosing a random teammate instead",
        bankDirection);
}

}  // namespace TARN::Player::Actions
