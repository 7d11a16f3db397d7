/*
 * Drops the teammates with an opponent too near, then hands the ground-pass base the remaining one
 * nearest the opposite goal.
 */
#include "match/players/formactions/pass/FormAction_PassToOffensiveOpen.h"

#include "match/players/PlayerForm.h"
#include "match/players/formactions/pass/PassReceivers.h"

namespace TARN::Player::Actions {

void FormAction_PassToOffensiveOpen::Begin() {
    PlayerForm* form = parentForm();
    if (!form) return TakeReceiver(nullptr);
    std::vector<PlayerForm*> open;
    // The test is strict, so an opponent at exactly the limit rules a mate out.
    for (PlayerForm* mate : PassReceivers::Teammates(*form))
        if (PassReceivers::NearestOpponentDistance(*mate) > _minDistanceToBeOpen) open.push_back(mate);
    TakeReceiver(PassReceivers::NearestTo(open, PassReceivers::OppositeGoalPosition(*form)));
}

}  // namespace TARN::Player::Actions
