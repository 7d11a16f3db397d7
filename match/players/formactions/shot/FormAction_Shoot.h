#pragma once
// A policy-chosen action: shot at the opposite goal, only within a share of
// the goal-to-goal distance.
#include "engine/kernel/Color.h"
#include "match/players/formactions/FormAction_InputControlled.h"

namespace TARN::Player::Actions {

class FormAction_Shoot : public FormAction_InputControlled {
public:
    bool CanExecuteCustom(const PlayerForm& form) const override;
    float _debugCylinderDuration = 0.7f;  // s the aim cylinder is shown
    Engine::Color _debugCylinderColor{};  // colour of the aim cylinder
    float _debugCylinderRadius = 0.5f;    // m

    // Run state of a copy.
    float _shootTimer = 0.0f;  // s, the wait after the kick

    static void DescribeFields(auto& t) {
        FormAction_InputControlled::DescribeFields(t);
        t.Field("_debugCylinderDuration", &FormAction_Shoot::_debugCylinderDuration)
            .Field("_debugCylinderColor", &FormAction_Shoot::_debugCylinderColor)
            .Field("_debugCylinderRadius", &FormAction_Shoot::_debugCylinderRadius);
    }

protected:
    void Begin() override;
    Engine::Routine CustomExecutionRoutine() override;
    void OnTerminated() override;
};

}  // namespace TARN::Player::Actions
