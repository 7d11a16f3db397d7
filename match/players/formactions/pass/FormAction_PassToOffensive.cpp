#include "match/players/formactions/pass/FormAction_PassToOffensive.h"

namespace TARN::Player::Actions {

void FormAction_PassToOffensive::Begin() {
    EndAsNotAvailableYet();
}

}  // namespace TARN::Player::Actions
