#pragma once
// A policy-chosen action: to where the ball will be shortly.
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
    Engine::Routine CustomExecutionRoutine() override;

    // Where the ball will be on the ground after _projectionTime at its
    // current velocity.
    glm::vec3 PredictedBallPosition() const;
    // Whether a teammate's last position is nearer `predicted` than the
    // pawn's by more than the training's chaseRelativeDistance.
    static bool TeammateIsNearer(const PlayerForm& form, const glm::vec3& predicted);
};

}  // namespace TARN::Player::Actions
