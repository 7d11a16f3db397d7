#include "match/players/formactions/pass/FormAction_PassToSafestRicochet.h"

namespace TARN::Player::Actions {

void FormAction_PassToSafestRicochet::Begin() {
    EndAsNotAvailableYet();
}

}  // namespace TARN::Player::Actions
