#pragma once
// A policy-chosen action: pass banked off the nearer side wall to the teammate nearest
// the opposite goal, whether or not the rebound path is open.
#include "match/players/formactions/pass/FormAction_RicochetPass_Base.h"

namespace TARN::Player::Actions {

class FormAction_PassToOffensiveRicochet : public FormAction_RicochetPass_Base {
public:
    static void DescribeFields(auto& t) { FormAction_RicochetPass_Base::DescribeFields(t); }

protected:
    PlayerForm* ChooseTarget(PlayerForm& form, glm::vec3& bankDirection) override;
};

}  // namespace TARN::Player::Actions
