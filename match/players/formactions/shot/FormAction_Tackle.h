#pragma once
// A policy-chosen action: lunge tackle at the ball holder.
#include "match/players/formactions/FormAction_InputControlled.h"

namespace TARN::Player::Actions {

class FormAction_Tackle : public FormAction_InputControlled {
public:
    bool CanExecuteCustom(const PlayerForm& form) const override;

    // Whether the tackler wins the ball: its Power against the tacklee's
    // Skill, each scaled by a draw in [1 - variation, 1 + variation]; a tie
    // loses.
    static bool TackleSuccessCheck(const PlayerForm& tackler, const PlayerForm& tacklee, float variation,
                                   float weightMod);
    float _cooldown = 1.0f;       // s since the last tackle before another
    float _failTreshhold = 0.5f;  // spread of the steal test

    // Run state of a copy.
    bool _wasSuccessful = false;        // outcome of the steal attempt
    Engine::Ref<PlayerForm> _target{};  // the ball holder tackled
    bool _counted = false;              // the statistics have this tackle

    static void DescribeFields(auto& t) {
        FormAction_InputControlled::DescribeFields(t);
        t.Field("_cooldown", &FormAction_Tackle::_cooldown)
            .Field("_failTreshhold", &FormAction_Tackle::_failTreshhold);
    }

protected:
    void Begin() override;
    Engine::Routine CustomExecutionRoutine() override;
    void OnTerminated() override;
};

}  // namespace TARN::Player::Actions
