#pragma once
// A policy-chosen action: moves along the pitch between the opposite goal and
// the ball.
// This build carries its designer fields; Begin and CustomExecutionRoutine
// are where its behaviour goes, and until then it ends at once.
#include "match/players/formactions/move/FormAction_Move_Base.h"

namespace TARN::Player::Actions {

class FormAction_MoveOffensive : public FormAction_Move_Base {
public:
    static void DescribeFields(auto& t) { FormAction_Move_Base::DescribeFields(t); }

protected:
    void Begin() override;
};

}  // namespace TARN::Player::Actions
