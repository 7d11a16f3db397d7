/*
 * Hands the ground-pass base the teammate whose last position lies nearest the opposite goal; a
 * pawn with no teammates gives an empty list and so null.
 */
#include "match/players/formactions/pass/FormAction_PassToOffensive.h"

#include "match/players/PlayerForm.h"
#include "match/players/formactions/pass/PassReceivers.h"

namespace TARN::Player::Actions {

void FormAction_PassToOffensive::Begin() {
    PlayerForm* form = parentForm();
    if (!form) return TakeReceiver(nullptr);
    const std::vector<PlayerForm*> mates = PassReceivers::Teammates(*form);
    TakeReceiver(PassReceivers::NearestTo(mates, PassReceivers::OppositeGoalPosition(*form)));
}

}  // namespace TARN::Player::Actions
