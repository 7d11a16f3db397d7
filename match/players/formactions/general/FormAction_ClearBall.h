#pragma once
// A policy-chosen action: kicks the ball high toward a random point of the
// halfway line.
// This build carries its designer fields; Begin and CustomExecutionRoutine
// are where its behaviour goes, and until then it ends at once.
#include "match/players/formactions/FormAction_InputControlled.h"

namespace TARN::Player::Actions {

class FormAction_ClearBall : public FormAction_InputControlled {
public:
    static constexpr float FIELD_WIDTH = 26.0f;  // m across the pitch

    float _recoveryTime = 0.5f;  // s, the wait after the kick

    static void DescribeFields(auto& t) {
        FormAction_InputControlled::DescribeFields(t);
        t.Field("_recoveryTime", &FormAction_ClearBall::_recoveryTime);
    }

protected:
    void Begin() override;
};

}  // namespace TARN::Player::Actions
