#include "match/players/formactions/shot/FormAction_SuperSize.h"

namespace TARN::Player::Actions {

void FormAction_SuperSize::Begin() {
    EndAsNotAvailableYet();
}

}  // namespace TARN::Player::Actions
