/*
 * Stops the pawn, then hands the nearest perceived teammate to the ground-pass base, or null when
 * there is no form.
 */
#include "match/players/formactions/pass/FormAction_PassToClosest.h"

#include "match/players/PlayerForm.h"
#include "match/players/formactions/pass/PassReceivers.h"

namespace TARN::Player::Actions {

void FormAction_PassToClosest::Begin() {
    StopPawn();
    PlayerForm* form = parentForm();
    TakeReceiver(form ? PassReceivers::NearestTeammate(*form) : nullptr);
}

}  // namespace TARN::Player::Actions
