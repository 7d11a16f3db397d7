#include "match/players/formactions/pass/FormAction_PassToClosest.h"

namespace TARN::Player::Actions {

void FormAction_PassToClosest::Begin() {
    EndAsNotAvailableYet();
}

}  // namespace TARN::Player::Actions
