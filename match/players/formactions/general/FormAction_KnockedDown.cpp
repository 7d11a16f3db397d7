#include "match/players/formactions/general/FormAction_KnockedDown.h"

namespace TARN::Player::Actions {

void FormAction_KnockedDown::Begin() {
    EndAsNotAvailableYet();
}

}  // namespace TARN::Player::Actions
