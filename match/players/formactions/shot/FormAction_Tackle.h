#pragma once
// A policy-chosen action: lunge tackle at the ball holder.
// This build carries its designer fields; Begin and CustomExecutionRoutine
// are where its behaviour goes, and until then it ends at once.
#include "match/players/formactions/FormAction_InputControlled.h"

namespace TARN::Player::Actions {

class FormAction_Tackle : public FormAction_InputControlled {
public:
    float _cooldown = 1.0f;       // s since the last tackle before another
    float _failTreshhold = 0.5f;  // spread of the steal test

    // Run state of a copy.
    bool _wasSuccessful = false;        // outcome of the steal attempt
    Engine::Ref<PlayerForm> _target{};  // the ball holder tackled

    static void DescribeFields(auto& t) {
        FormAction_InputControlled::DescribeFields(t);
        t.Field("_cooldown", &FormAction_Tackle::_cooldown)
            .Field("_failTreshhold", &FormAction_Tackle::_failTreshhold);
    }

protected:
    void Begin() override;
};

}  // namespace TARN::Player::Actions
