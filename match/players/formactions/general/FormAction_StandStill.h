#pragma once
// A policy-chosen action: stands still for the minimum movement time and then
// a waiting time.
#include "match/players/formactions/FormAction_InputControlled.h"

namespace TARN::Player::Actions {

class FormAction_StandStill : public FormAction_InputControlled {
public:
    float waitTime = 1.0f;  // s it may stand on once interruptible

    // Run state of a copy.
    float _minDuration = 0.0f;  // s left before it can be interrupted; set at the start

    static void DescribeFields(auto& t) {
        FormAction_InputControlled::DescribeFields(t);
        t.Field("waitTime", &FormAction_StandStill::waitTime);
    }

protected:
    void Begin() override;
    Engine::Routine CustomExecutionRoutine() override;
    void OnTerminated() override;
};

}  // namespace TARN::Player::Actions
