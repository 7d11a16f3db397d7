#pragma once
// A policy-chosen action: banked pass to the most advanced teammate with an
// open rebound path.
// This build carries its designer fields; Begin and CustomExecutionRoutine
// are where its behaviour goes, and until then it ends at once.
#include "match/players/formactions/FormAction_InputControlled.h"

namespace TARN::Player::Actions {

class FormAction_PassToOffensiveOpenRicochet : public FormAction_InputControlled {
public:
    float _recoveryTime = 0.5f;  // s, the wait after the kick

    static void DescribeFields(auto& t) {
        FormAction_InputControlled::DescribeFields(t);
        t.Field("_recoveryTime", &FormAction_PassToOffensiveOpenRicochet::_recoveryTime);
    }

protected:
    void Begin() override;
};

}  // namespace TARN::Player::Actions
