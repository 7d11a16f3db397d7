#include "match/players/formactions/general/FormAction_ChasePlayerWithBall.h"

namespace TARN::Player::Actions {

void FormAction_ChasePlayerWithBall::Begin() {
    EndAsNotAvailableYet();
}

}  // namespace TARN::Player::Actions
