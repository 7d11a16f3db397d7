#include "match/players/formactions/pass/FormAction_PassToOffensiveOpen.h"

namespace TARN::Player::Actions {

void FormAction_PassToOffensiveOpen::Begin() {
    EndAsNotAvailableYet();
}

}  // namespace TARN::Player::Actions
