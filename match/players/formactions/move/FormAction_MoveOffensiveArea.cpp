#include "match/players/formactions/move/FormAction_MoveOffensiveArea.h"

namespace TARN::Player::Actions {

void FormAction_MoveOffensiveArea::Begin() {
    EndAsNotAvailableYet();
}

}  // namespace TARN::Player::Actions
