#pragma once
// A policy-chosen action: to the point midway between the own goal and the
// ball.
#include "match/players/formactions/move/FormAction_Move_Base.h"

namespace TARN::Player::Actions {

class FormAction_MoveCoverGoal : public FormAction_Move_Base {
public:
    static void DescribeFields(auto& t) { FormAction_Move_Base::DescribeFields(t); }

protected:
    Engine::Routine CustomExecutionRoutine() override;
};

}  // namespace TARN::Player::Actions
