/*
 * Passes the teammates on unsorted, so the ricochet base takes the first in team order whose bank
 * path is open, wherever he stands.
 */
#include "match/players/formactions/pass/FormAction_PassToSafestRicochet.h"

#include "match/players/formactions/pass/PassReceivers.h"

namespace TARN::Player::Actions {

PlayerForm* FormAction_PassToSafestRicochet::ChooseTarget(PlayerForm& form, glm::vec3& bankDirection) {
    return FirstOpenOrRandom(
        form, PassReceivers::Teammates(form),
        "No player is open for safe ricochet passing. Choosing a random teammate instead", bankDirection);
}

}  // namespace TARN::Player::Actions
