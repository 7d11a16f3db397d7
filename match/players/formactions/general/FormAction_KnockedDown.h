#pragma once
// A state-controlled action: drops the ball, is pushed away and spins for the
// knock-down time.
#include "match/players/formactions/FormAction_StateControlled.h"

namespace TARN::Player::Actions {

class FormAction_KnockedDown : public FormAction_StateControlled {
public:
    static void DescribeFields(auto& t) { FormAction_StateControlled::DescribeFields(t); }

protected:
    void Begin() override;
    Engine::Routine CustomExecutionRoutine() override;
    void OnTerminated() override;
};

}  // namespace TARN::Player::Actions
