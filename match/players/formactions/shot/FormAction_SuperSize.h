#pragma once
// A policy-chosen action: grows, knocks down nearby opponents and takes a
// close ball.
// This build carries its designer fields; Begin and CustomExecutionRoutine
// are where its behaviour goes, and until then it ends at once.
#include "match/players/formactions/FormAction_InputControlled.h"

namespace TARN::Player::Actions {

class FormAction_SuperSize : public FormAction_InputControlled {
public:
    static void DescribeFields(auto& t) { FormAction_InputControlled::DescribeFields(t); }

protected:
    void Begin() override;
};

}  // namespace TARN::Player::Actions
