/*
 * Takes the lob's receiver from the team helper, whose reference result means this override never
 * returns null.
 */
#include "match/players/formactions/pass/FormAction_PassToOffensiveOverhead.h"

#include "match/teams/FormActionHelper.h"

namespace TARN::Player::Actions {

PlayerForm* FormAction_PassToOffensiveOverhead::FindReceiver(PlayerForm& form) {
    return &TARN::Teams::FormActionHelper::GetMostOffensivePlayer(form);
}

}  // namespace TARN::Player::Actions
