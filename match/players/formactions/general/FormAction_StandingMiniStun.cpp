/*
 * Holds the pawn until the stun time on its blackboard has run out. Whoever starts the action must
 * set that time first; with zero or less the routine ends without waiting.
 */
#include "match/players/formactions/general/FormAction_StandingMiniStun.h"

#include "match/players/PlayerBlackboard.h"
#include "match/players/PlayerForm.h"
#include "match/players/formactions/general/ActionSupport.h"

namespace TARN::Player::Actions {

void FormAction_StandingMiniStun::Begin() {
    PlayerForm* form = parentForm();
    if (!form) return;
    form->SetRunning(false);
    if (form->blackboard) form->blackboard->canMove = false;
}

Engine::Routine FormAction_StandingMiniStun::CustomExecutionRoutine() {
    PlayerForm* form = parentForm();
    if (!form || !form->blackboard) co_return;
    while (form->blackboard->standingStillStunTime > 0.0f) {
        form->blackboard->standingStillStunTime -= ActionSupport::StepLength();
        co_await Engine::WaitForFixedUpdate{};
    }
}

void FormAction_StandingMiniStun::OnTerminated() {
    // Clears what is left, so an early end carries no stun time over, nor does the last step's
    // overshoot: 0.05 s in steps of 0.02 s ends at -0.01.
    if (PlayerForm* form = parentForm(); form && form->blackboard)
        form->blackboard->standingStillStunTime = 0.0f;
    ReleasePawn();
}

}  // namespace TARN::Player::Actions
