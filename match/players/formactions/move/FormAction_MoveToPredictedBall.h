#pragma once
// A policy-chosen action: to where the ball will be shortly.
// This build carries its designer fields; Begin and CustomExecutionRoutine
// are where its behaviour goes, and until then it ends at once.
#include "match/players/formactions/move/FormAction_Move_Base.h"

namespace TARN::Player::Actions {

class FormAction_MoveToPredictedBall : public FormAction_Move_Base {
public:
    float _projectionTime = 0.2f;  // s ahead the ball's position is predicted

    static void DescribeFields(auto& t) {
        FormAction_Move_Base::DescribeFields(t);
        t.Field("_projectionTime", &FormAction_MoveToPredictedBall::_projectionTime);
    }

protected:
    void Begin() override;
};

}  // namespace TARN::Player::Actions
