#include "match/players/formactions/pass/FormAction_PassToOffensiveOpenOverhead.h"

namespace TARN::Player::Actions {

void FormAction_PassToOffensiveOpenOverhead::Begin() {
    EndAsNotAvailableYet();
}

}  // namespace TARN::Player::Actions
