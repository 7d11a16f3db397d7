/*
 * Clears the pawn's running and movement flags, then waits one physics step after another without
 * end, so the routine never finishes by itself; the pawn is released when the action is
 * terminated.
 */
#include "match/players/formactions/general/FormAction_Idle.h"

#include "match/players/PlayerBlackboard.h"
#include "match/players/PlayerForm.h"

namespace TARN::Player::Actions {

void FormAction_Idle::Begin() {
    PlayerForm* form = parentForm();
    if (!form) return;
    form->SetRunning(false);
    if (form->blackboard) form->blackboard->canMove = false;
}

Engine::Routine FormAction_Idle::CustomExecutionRoutine() {
    // Lasts until the controller replaces it.
    for (;;) co_await Engine::WaitForFixedUpdate{};
}

void FormAction_Idle::OnTerminated() {
    ReleasePawn();
}

}  // namespace TARN::Player::Actions
