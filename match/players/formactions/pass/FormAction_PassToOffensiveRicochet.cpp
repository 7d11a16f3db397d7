/*
 * Fills in both the receiver and the bank direction from the team helper's choice, with no
 * openness test and no random fallback.
 */
#include "match/players/formactions/pass/FormAction_PassToOffensiveRicochet.h"

#include "match/teams/FormActionHelper.h"

namespace TARN::Player::Actions {

PlayerForm* FormAction_PassToOffensiveRicochet::ChooseTarget(PlayerForm& form, glm::vec3& bankDirection) {
    PlayerForm& receiver = TARN::Teams::FormActionHelper::GetMostOffensivePlayer(form);
    bankDirection = BankDirection(form, receiver);
    return &receiver;
}

}  // namespace TARN::Player::Actions
