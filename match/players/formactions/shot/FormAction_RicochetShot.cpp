#include "match/players/formactions/shot/FormAction_RicochetShot.h"

namespace TARN::Player::Actions {

void FormAction_RicochetShot::Begin() {
    EndAsNotAvailableYet();
}

}  // namespace TARN::Player::Actions
