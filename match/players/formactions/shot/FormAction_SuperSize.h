#pragma once
// A policy-chosen action: grows, knocks down nearby opponents and takes a
// close ball.
#include "match/players/formactions/FormAction_InputControlled.h"

namespace TARN::Player::Actions {

class FormAction_SuperSize : public FormAction_InputControlled {
public:
    bool CanExecuteCustom(const PlayerForm& form) const override;

    static constexpr float BALL_TAKE_DISTANCE = 5.0f;  // m: a ball this close is taken, whoever holds it

    // The "PowerColossus" record: successful when more than one opponent
    // was in reach.
    void LogLinear(int knockedDownOpponents);
    static void DescribeFields(auto& t) { FormAction_InputControlled::DescribeFields(t); }

protected:
    void Begin() override;
    Engine::Routine CustomExecutionRoutine() override;
    void OnTerminated() override;
};

}  // namespace TARN::Player::Actions
