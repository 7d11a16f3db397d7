#include "match/players/formactions/shot/FormAction_Tackle.h"

namespace TARN::Player::Actions {

void FormAction_Tackle::Begin() {
    EndAsNotAvailableYet();
}

}  // namespace TARN::Player::Actions
