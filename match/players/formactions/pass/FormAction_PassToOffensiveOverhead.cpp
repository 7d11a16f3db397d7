#include "match/players/formactions/pass/FormAction_PassToOffensiveOverhead.h"

namespace TARN::Player::Actions {

void FormAction_PassToOffensiveOverhead::Begin() {
    EndAsNotAvailableYet();
}

}  // namespace TARN::Player::Actions
