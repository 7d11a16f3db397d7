#include "match/players/formactions/general/FormAction_ClearBall.h"

namespace TARN::Player::Actions {

void FormAction_ClearBall::Begin() {
    EndAsNotAvailableYet();
}

}  // namespace TARN::Player::Actions
