#include "match/players/formactions/move/FormAction_MoveToOpenSpaceNearby.h"

namespace TARN::Player::Actions {

void FormAction_MoveToOpenSpaceNearby::Begin() {
    EndAsNotAvailableYet();
}

}  // namespace TARN::Player::Actions
