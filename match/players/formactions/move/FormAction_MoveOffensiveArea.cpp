#include "match/players/formactions/move/FormAction_MoveOffensiveArea.h"

#include "match/players/PlayerForm.h"

namespace TARN::Player::Actions {

Engine::Routine FormAction_MoveOffensiveArea::CustomExecutionRoutine() {
    // The band the pawn attacks: the high columns while it plays on the left side.
    const PlayerForm* form = parentForm();
    co_await MoveInGridBand(form && form->LeftSide() ? 10 : 0, threshold);
}

}  // namespace TARN::Player::Actions
