#pragma once
// A policy-chosen action: lobbed pass to the least pressed teammate.
// This build carries its designer fields; Begin and CustomExecutionRoutine
// are where its behaviour goes, and until then it ends at once.
#include "match/players/formactions/FormAction_InputControlled.h"

namespace TARN::Player::Actions {

class FormAction_PassToOffensiveOpenOverhead : public FormAction_InputControlled {
public:
    float anglePow = 1.8f;       // exponent of the lob angle's fall with distance
    float _recoveryTime = 0.5f;  // s, the wait after the kick

    static void DescribeFields(auto& t) {
        FormAction_InputControlled::DescribeFields(t);
        t.Field("anglePow", &FormAction_PassToOffensiveOpenOverhead::anglePow)
            .Field("_recoveryTime", &FormAction_PassToOffensiveOpenOverhead::_recoveryTime);
    }

protected:
    void Begin() override;
};

}  // namespace TARN::Player::Actions
