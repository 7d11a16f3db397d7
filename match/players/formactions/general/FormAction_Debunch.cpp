#include "match/players/formactions/general/FormAction_Debunch.h"

namespace TARN::Player::Actions {

void FormAction_Debunch::Begin() {
    EndAsNotAvailableYet();
}

}  // namespace TARN::Player::Actions
