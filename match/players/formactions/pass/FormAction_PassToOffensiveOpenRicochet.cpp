#include "match/players/formactions/pass/FormAction_PassToOffensiveOpenRicochet.h"

namespace TARN::Player::Actions {

void FormAction_PassToOffensiveOpenRicochet::Begin() {
    EndAsNotAvailableYet();
}

}  // namespace TARN::Player::Actions
