#pragma once
// A policy-chosen action: kicks the ball high toward a random point of the
// halfway line.
#include <glm/vec3.hpp>

#include "match/players/formactions/FormAction_InputControlled.h"

namespace TARN::Player::Actions {

class FormAction_ClearBall : public FormAction_InputControlled {
public:
    static constexpr float FIELD_WIDTH = 26.0f;  // m across the pitch

    float _recoveryTime = 0.5f;  // s, the wait after the kick

    // The kick direction toward `aim` from `from`, tilted up by `angleDegrees`
    // about (0, 0, 1) on the left side, about (0, 0, -1) on the other.
    static glm::vec3 KickDirection(const glm::vec3& from, const glm::vec3& aim, float angleDegrees,
                                   bool leftSide);

    static void DescribeFields(auto& t) {
        FormAction_InputControlled::DescribeFields(t);
        t.Field("_recoveryTime", &FormAction_ClearBall::_recoveryTime);
    }

protected:
    void Begin() override;
    Engine::Routine CustomExecutionRoutine() override;
};

}  // namespace TARN::Player::Actions
