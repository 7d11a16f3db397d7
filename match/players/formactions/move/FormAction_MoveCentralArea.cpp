#include "match/players/formactions/move/FormAction_MoveCentralArea.h"

namespace TARN::Player::Actions {

Engine::Routine FormAction_MoveCentralArea::CustomExecutionRoutine() {
    // The central band, whichever way the pawn plays.
    co_await MoveInGridBand(5, threshold);
}

}  // namespace TARN::Player::Actions
