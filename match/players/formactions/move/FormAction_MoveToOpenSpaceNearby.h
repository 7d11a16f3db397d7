#pragma once
// A policy-chosen action: to the emptiest influence cell within range.
#include "match/players/formactions/move/FormAction_Move_Base.h"

namespace TARN::Player::Actions {

class FormAction_MoveToOpenSpaceNearby : public FormAction_Move_Base {
public:
    static constexpr float ARRIVED_DISTANCE = 0.2f;  // m: nearer, the pawn stands and picks anew
    static constexpr float REPICK_TIME = 0.3f;       // s between picks while on the way

    float range = 5.0f;  // m around the pawn searched for a cell

    static void DescribeFields(auto& t) {
        FormAction_Move_Base::DescribeFields(t);
        t.Field("range", &FormAction_MoveToOpenSpaceNearby::range);
    }

protected:
    Engine::Routine CustomExecutionRoutine() override;
};

}  // namespace TARN::Player::Actions
