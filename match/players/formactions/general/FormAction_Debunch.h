#pragma once
// A policy-chosen action: while a teammate is close, moves along the summed
// offsets to its teammates.
#include "match/players/formactions/move/FormAction_Move_Base.h"

namespace TARN::Player::Actions {

class FormAction_Debunch : public FormAction_Move_Base {
public:
    float targetMoveDistance =
        2.5f;  // m along the summed offsets; positive closes on the teammates, negative spreads from them

    static void DescribeFields(auto& t) {
        FormAction_Move_Base::DescribeFields(t);
        t.Field("targetMoveDistance", &FormAction_Debunch::targetMoveDistance);
    }

protected:
    Engine::Routine CustomExecutionRoutine() override;
};

}  // namespace TARN::Player::Actions
