#include "match/players/formactions/move/FormAction_MoveToDefensiveArea.h"

#include "match/players/PlayerForm.h"

namespace TARN::Player::Actions {

Engine::Routine FormAction_MoveToDefensiveArea::CustomExecutionRoutine() {
    // The band the pawn defends: the low columns while it plays on the left side.
    const PlayerForm* form = parentForm();
    co_await MoveInGridBand(form && form->LeftSide() ? 0 : 10, threshold);
}

}  // namespace TARN::Player::Actions
