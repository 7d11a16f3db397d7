#include "match/players/formactions/shot/FormAction_SuperShot.h"

namespace TARN::Player::Actions {

void FormAction_SuperShot::Begin() {
    EndAsNotAvailableYet();
}

}  // namespace TARN::Player::Actions
