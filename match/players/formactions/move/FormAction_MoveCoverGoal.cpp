#include "match/players/formactions/move/FormAction_MoveCoverGoal.h"

namespace TARN::Player::Actions {

void FormAction_MoveCoverGoal::Begin() {
    EndAsNotAvailableYet();
}

}  // namespace TARN::Player::Actions
