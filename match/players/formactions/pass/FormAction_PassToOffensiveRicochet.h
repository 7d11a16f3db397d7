#pragma once
// A policy-chosen action: pass banked off the nearer side wall to the teammate
// nearest the opposite goal.
// This build carries its designer fields; Begin and CustomExecutionRoutine
// are where its behaviour goes, and until then it ends at once.
#include "match/players/formactions/FormAction_InputControlled.h"

namespace TARN::Player::Actions {

class FormAction_PassToOffensiveRicochet : public FormAction_InputControlled {
public:
    float _recoveryTime = 0.5f;  // s, the wait after the kick

    static void DescribeFields(auto& t) {
        FormAction_InputControlled::DescribeFields(t);
        t.Field("_recoveryTime", &FormAction_PassToOffensiveRicochet::_recoveryTime);
    }

protected:
    void Begin() override;
};

}  // namespace TARN::Player::Actions
