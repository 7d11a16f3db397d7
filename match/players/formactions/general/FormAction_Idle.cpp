#include "match/players/formactions/general/FormAction_Idle.h"

namespace TARN::Player::Actions {

void FormAction_Idle::Begin() {
    EndAsNotAvailableYet();
}

}  // namespace TARN::Player::Actions
