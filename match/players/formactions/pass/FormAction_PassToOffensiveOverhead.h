#pragma once
// A policy-chosen action: lobbed pass to the teammate nearest the opposite goal.
#include "match/players/formactions/pass/FormAction_OverheadPass_Base.h"

namespace TARN::Player::Actions {

class FormAction_PassToOffensiveOverhead : public FormAction_OverheadPass_Base {
public:
    static void DescribeFields(auto& t) { FormAction_OverheadPass_Base::DescribeFields(t); }

protected:
    PlayerForm* FindReceiver(PlayerForm& form) override;
};

}  // namespace TARN::Player::Actions
