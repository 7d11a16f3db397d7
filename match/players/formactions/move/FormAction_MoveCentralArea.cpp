#include "match/players/formactions/move/FormAction_MoveCentralArea.h"

namespace TARN::Player::Actions {

void FormAction_MoveCentralArea::Begin() {
    EndAsNotAvailableYet();
}

}  // namespace TARN::Player::Actions
