#include "match/players/formactions/move/FormAction_MoveToDefensiveArea.h"

namespace TARN::Player::Actions {

void FormAction_MoveToDefensiveArea::Begin() {
    EndAsNotAvailableYet();
}

}  // namespace TARN::Player::Actions
