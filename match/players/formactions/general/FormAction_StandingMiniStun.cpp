#include "match/players/formactions/general/FormAction_StandingMiniStun.h"

namespace TARN::Player::Actions {

void FormAction_StandingMiniStun::Begin() {
    EndAsNotAvailableYet();
}

}  // namespace TARN::Player::Actions
