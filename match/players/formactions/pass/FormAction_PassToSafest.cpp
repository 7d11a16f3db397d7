#include "match/players/formactions/pass/FormAction_PassToSafest.h"

namespace TARN::Player::Actions {

void FormAction_PassToSafest::Begin() {
    EndAsNotAvailableYet();
}

}  // namespace TARN::Player::Actions
