#pragma once
// A policy-chosen action: shot banked off the nearer side wall toward the
// opposite goal.
#include "match/players/formactions/FormAction_InputControlled.h"

namespace TARN::Player::Actions {

class FormAction_RicochetShot : public FormAction_InputControlled {
public:
    float _shootTimer = 0.5f;  // s, the wait after the kick

    static void DescribeFields(auto& t) {
        FormAction_InputControlled::DescribeFields(t);
        t.Field("_shootTimer", &FormAction_RicochetShot::_shootTimer);
    }

protected:
    void Begin() override;
    Engine::Routine CustomExecutionRoutine() override;
};

}  // namespace TARN::Player::Actions
