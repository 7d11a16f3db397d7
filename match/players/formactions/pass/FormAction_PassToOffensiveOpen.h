#pragma once
// A policy-chosen action: ground pass to the most advanced teammate with no
// opponent near.
#include "match/players/formactions/pass/FormAction_LowPass_Base.h"

namespace TARN::Player::Actions {

class FormAction_PassToOffensiveOpen : public FormAction_LowPass_Base {
public:
    float _minDistanceToBeOpen = 10.0f;  // m, a receiver's nearest opponent must be farther

    static void DescribeFields(auto& t) {
        FormAction_LowPass_Base::DescribeFields(t);
        t.Field("_minDistanceToBeOpen", &FormAction_PassToOffensiveOpen::_minDistanceToBeOpen);
    }

protected:
    void Begin() override;
};

}  // namespace TARN::Player::Actions
