#pragma once
// A policy-chosen action: lobbed pass to the least pressed teammate.
#include "match/players/formactions/pass/FormAction_OverheadPass_Base.h"

namespace TARN::Player::Actions {

class FormAction_PassToOffensiveOpenOverhead : public FormAction_OverheadPass_Base {
public:
    static constexpr float PRESSURE_RADIUS = 10.0f;  // m; an opponent within it adds (10 - distance)

    // The teammate with the lowest pressure from the opponents around him,
    // the earlier one on a tie; null without a teammate.
    PlayerForm* FindMostOpenTeammate() const;

    static void DescribeFields(auto& t) { FormAction_OverheadPass_Base::DescribeFields(t); }

protected:
    PlayerForm* FindReceiver(PlayerForm& form) override;
};

}  // namespace TARN::Player::Actions
