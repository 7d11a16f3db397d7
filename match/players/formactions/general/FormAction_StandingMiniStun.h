#pragma once
// A state-controlled action: stands stunned for the pawn's stun time after a
// lost steal or tackle.
#include "match/players/formactions/FormAction_StateControlled.h"

namespace TARN::Player::Actions {

class FormAction_StandingMiniStun : public FormAction_StateControlled {
public:
    static void DescribeFields(auto& t) { FormAction_StateControlled::DescribeFields(t); }

protected:
    void Begin() override;
    Engine::Routine CustomExecutionRoutine() override;
    void OnTerminated() override;
};

}  // namespace TARN::Player::Actions
