#include "match/players/formactions/move/FormAction_MoveWithBall.h"

namespace TARN::Player::Actions {

void FormAction_MoveWithBall::Begin() {
    EndAsNotAvailableYet();
}

}  // namespace TARN::Player::Actions
