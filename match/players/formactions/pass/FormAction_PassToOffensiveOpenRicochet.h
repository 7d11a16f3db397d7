#pragma once
// A policy-chosen action: banked pass to the most advanced teammate with an open
// rebound path (a random teammate when none is open).
#include "match/players/formactions/pass/FormAction_RicochetPass_Base.h"

namespace TARN::Player::Actions {

class FormAction_PassToOffensiveOpenRicochet : public FormAction_RicochetPass_Base {
public:
    static void DescribeFields(auto& t) { FormAction_RicochetPass_Base::DescribeFields(t); }

protected:
    PlayerForm* ChooseTarget(PlayerForm& form, glm::vec3& bankDirection) override;
};

}  // namespace TARN::Player::Actions
