#pragma once
// A policy-chosen action: marks the nearest opponent on the own-goal side.
#include "match/players/formactions/move/FormAction_Move_Base.h"

namespace TARN::Player::Actions {

class FormAction_MoveDefensive : public FormAction_Move_Base {
public:
    float distanceToMarkedOpponent = 5.0f;  // m on the goal side of the marked opponent
    float minDistanceToOwnGoal = 1.0f;      // m along the pitch the pawn keeps from its own goal

    static void DescribeFields(auto& t) {
        FormAction_Move_Base::DescribeFields(t);
        t.Field("distanceToMarkedOpponent", &FormAction_MoveDefensive::distanceToMarkedOpponent)
            .Field("minDistanceToOwnGoal", &FormAction_MoveDefensive::minDistanceToOwnGoal);
    }

protected:
    Engine::Routine CustomExecutionRoutine() override;
};

}  // namespace TARN::Player::Actions
