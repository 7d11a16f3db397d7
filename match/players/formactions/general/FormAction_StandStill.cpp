#include "match/players/formactions/general/FormAction_StandStill.h"

namespace TARN::Player::Actions {

void FormAction_StandStill::Begin() {
    EndAsNotAvailableYet();
}

}  // namespace TARN::Player::Actions
