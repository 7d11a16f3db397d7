#include "match/players/formactions/pass/FormAction_PassToOffensiveRicochet.h"

namespace TARN::Player::Actions {

void FormAction_PassToOffensiveRicochet::Begin() {
    EndAsNotAvailableYet();
}

}  // namespace TARN::Player::Actions
