#pragma once
// Base of the policy-chosen ways of taking up a position: the pawn runs
// toward a target point that the action recomputes every physics step, and
// the action cannot be interrupted until the minimum movement time has
// passed. Its start step and movement step come with the move actions.
#include <glm/vec3.hpp>

#include "engine/kernel/Color.h"
#include "match/players/formactions/FormAction_InputControlled.h"

namespace TARN::Player::Actions {

class FormAction_Move_Base : public FormAction_InputControlled {
public:
    float _debugLineDuration = 0.1f;                        // s the debug cylinder to the target is shown
    Engine::Color _debugLineColor{0.0f, 1.0f, 1.0f, 1.0f};  // its colour

    // Run state of a copy.
    glm::vec3 _targetPosition{0.0f};  // the point the pawn runs to
    float _minDuration = 0.0f;        // s left before the action becomes interruptible

    static void DescribeFields(auto& t) {
        FormAction_InputControlled::DescribeFields(t);
        t.Field("_debugLineDuration", &FormAction_Move_Base::_debugLineDuration)
            .Field("_debugLineColor", &FormAction_Move_Base::_debugLineColor);
    }
};

}  // namespace TARN::Player::Actions
