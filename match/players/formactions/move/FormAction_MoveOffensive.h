#pragma once
// A policy-chosen action: moves along the pitch between the opposite goal and
// the ball.
#include "match/players/formactions/move/FormAction_Move_Base.h"

namespace TARN::Player::Actions {

class FormAction_MoveOffensive : public FormAction_Move_Base {
public:
    static void DescribeFields(auto& t) { FormAction_Move_Base::DescribeFields(t); }

    // The x the pawn heads for with the ball at ballX and the attacked goal
    // at goalX: level with the ball when the ball is at the goal's x, midway
    // between goal and ball when the ball is at -goalX.
    static float TargetX(float ballX, float goalX);

protected:
    Engine::Routine CustomExecutionRoutine() override;
};

}  // namespace TARN::Player::Actions
