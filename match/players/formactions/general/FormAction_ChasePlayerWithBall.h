#pragma once
// A policy-chosen action: runs at the opponent who holds the ball and tries a
// standing steal once the ball is in its sensor; a lost steal stuns it.
#include "match/players/formactions/move/FormAction_Move_Base.h"

namespace TARN::Player::Actions {

class FormAction_ChasePlayerWithBall : public FormAction_Move_Base {
public:
    // Not while the cool-down of a lost standing steal runs.
    bool CanExecuteCustom(const PlayerForm& form) const override;

    float _failTreshhold = 0.5f;  // spread of the steal test

    // Run state of a copy.
    bool _wasSuccessful = false;        // outcome of the steal attempt
    Engine::Ref<PlayerForm> _target{};  // the ball holder being chased

    static void DescribeFields(auto& t) {
        FormAction_Move_Base::DescribeFields(t);
        t.Field("_failTreshhold", &FormAction_ChasePlayerWithBall::_failTreshhold);
    }

protected:
    Engine::Routine CustomExecutionRoutine() override;
    void OnTerminated() override;
};

}  // namespace TARN::Player::Actions
