#pragma once
// A policy-chosen action: charged super shot.
#include "match/players/formactions/FormAction_InputControlled.h"

namespace TARN::Player::Actions {

class FormAction_SuperShot : public FormAction_InputControlled {
public:
    bool CanExecuteCustom(const PlayerForm& form) const override;
    float _chargingTime = 0.5f;  // s the shot charges

    // Run state of a copy.
    float _shooTimer = 0.0f;  // s, the wait after the kick

    static void DescribeFields(auto& t) {
        FormAction_InputControlled::DescribeFields(t);
        t.Field("_chargingTime", &FormAction_SuperShot::_chargingTime);
    }

protected:
    void Begin() override;
    Engine::Routine CustomExecutionRoutine() override;
    void OnTerminated() override;
};

}  // namespace TARN::Player::Actions
