#pragma once
// Base of the four actions the game forces by type (idle fallback, kick-off,
// knock-down, stun); no policy output names them.
#include "match/players/formactions/FormAction.h"

namespace TARN::Player::Actions {

class FormAction_StateControlled : public FormAction {
public:
    static void DescribeFields(auto& t) { FormAction::DescribeFields(t); }
};

}  // namespace TARN::Player::Actions
