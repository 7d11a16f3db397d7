#include "match/players/formactions/move/FormAction_MoveOffensive.h"

namespace TARN::Player::Actions {

void FormAction_MoveOffensive::Begin() {
    EndAsNotAvailableYet();
}

}  // namespace TARN::Player::Actions
