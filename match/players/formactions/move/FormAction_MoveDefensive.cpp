#include "match/players/formactions/move/FormAction_MoveDefensive.h"

namespace TARN::Player::Actions {

void FormAction_MoveDefensive::Begin() {
    EndAsNotAvailableYet();
}

}  // namespace TARN::Player::Actions
