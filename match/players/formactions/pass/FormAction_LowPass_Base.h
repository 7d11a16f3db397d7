#pragma once
// Base of the four ground passes: they share one routine (face the
// receiver, kick along the ground, recover) and differ in the start step
// that picks the receiver.
#include "engine/base/Object.h"
#include "engine/kernel/Color.h"
#include "match/players/formactions/FormAction_InputControlled.h"

namespace TARN::Player::Actions {

class FormAction_LowPass_Base : public FormAction_InputControlled {
public:
    static constexpr const char* NO_PASS_TARGET = "null closest teammate but at least one should be assigned";
    static constexpr const char* PASS_EVENT_ID = "pass";

    float _debugLineDuration = 0.1f;                        // s the in-game debug line is shown
    Engine::Color _debugLineColor{0.0f, 1.0f, 1.0f, 1.0f};  // its colour
    float _recoveryTime = 0.5f;                             // s, the wait after the kick

    // Run state of a copy.
    Engine::Ref<PlayerForm> _passTarget;  // the receiver chosen by the start step; null: none

    static void DescribeFields(auto& t) {
        FormAction_InputControlled::DescribeFields(t);
        t.Field("_debugLineDuration", &FormAction_LowPass_Base::_debugLineDuration)
            .Field("_debugLineColor", &FormAction_LowPass_Base::_debugLineColor)
            .Field("_recoveryTime", &FormAction_LowPass_Base::_recoveryTime);
    }

protected:
    // Face the receiver, a physics step, kick, recover, release.
    Engine::Routine CustomExecutionRoutine() override;
    // Released also when replaced before the routine's end.
    void OnTerminated() override;
    // No receiver: the passer's mood rises and a "pass" record says whether
    // its team still holds the ball.
    virtual void OnFailedPass();

    // The end of each start step: with a receiver the pass goes ahead and is
    // announced; without one it fails and the copy ends before any routine.
    void TakeReceiver(PlayerForm* receiver);
};

}  // namespace TARN::Player::Actions
