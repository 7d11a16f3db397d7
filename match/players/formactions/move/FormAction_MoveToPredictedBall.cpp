#include "match/players/formactions/move/FormAction_MoveToPredictedBall.h"

namespace TARN::Player::Actions {

void FormAction_MoveToPredictedBall::Begin() {
    EndAsNotAvailableYet();
}

}  // namespace TARN::Player::Actions
