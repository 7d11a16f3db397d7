#include "match/players/formactions/shot/FormAction_Shoot.h"

namespace TARN::Player::Actions {

void FormAction_Shoot::Begin() {
    EndAsNotAvailableYet();
}

}  // namespace TARN::Player::Actions
