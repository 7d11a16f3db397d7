#pragma once
// A state-controlled action: the selection's fallback: stops and stays still
// until replaced.
#include "match/players/formactions/FormAction_StateControlled.h"

namespace TARN::Player::Actions {

class FormAction_Idle : public FormAction_StateControlled {
public:
    static void DescribeFields(auto& t) { FormAction_StateControlled::DescribeFields(t); }

protected:
    void Begin() override;
    Engine::Routine CustomExecutionRoutine() override;
    void OnTerminated() override;
};

}  // namespace TARN::Player::Actions
