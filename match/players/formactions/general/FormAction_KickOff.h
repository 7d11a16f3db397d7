#pragma once
// A state-controlled action: places the kicker behind the ball, counts down in
// a player's match, passes and starts play.
#include "match/players/formactions/FormAction_StateControlled.h"

namespace TARN::Player::Actions {

class FormAction_KickOff : public FormAction_StateControlled {
public:
    float safeOffset = 5.0f;  // m across the pitch a receiver should stand from the centre line

    static void DescribeFields(auto& t) {
        FormAction_StateControlled::DescribeFields(t);
        t.Field("safeOffset", &FormAction_KickOff::safeOffset);
    }

protected:
    void Begin() override;
    Engine::Routine CustomExecutionRoutine() override;
};

}  // namespace TARN::Player::Actions
