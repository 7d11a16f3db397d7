#include "match/players/formactions/shot/FormAction_SuperTeleport.h"

namespace TARN::Player::Actions {

void FormAction_SuperTeleport::Begin() {
    EndAsNotAvailableYet();
}

}  // namespace TARN::Player::Actions
