#include "match/players/formactions/general/FormAction_KickOff.h"

namespace TARN::Player::Actions {

void FormAction_KickOff::Begin() {
    EndAsNotAvailableYet();
}

}  // namespace TARN::Player::Actions
