#pragma once
// A policy-chosen action: while a teammate is close, moves along the summed
// offsets to its teammates.
// This build carries its designer fields; Begin and CustomExecutionRoutine
// are where its behaviour goes, and until then it ends at once.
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
    void Begin() override;
};

}  // namespace TARN::Player::Actions
