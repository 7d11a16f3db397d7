#pragma once
// A policy-chosen action: ground pass to the nearest teammate.
#include "match/players/formactions/pass/FormAction_LowPass_Base.h"

namespace TARN::Player::Actions {

class FormAction_PassToClosest : public FormAction_LowPass_Base {
public:
    static void DescribeFields(auto& t) { FormAction_LowPass_Base::DescribeFields(t); }

protected:
    void Begin() override;
};

}  // namespace TARN::Player::Actions
