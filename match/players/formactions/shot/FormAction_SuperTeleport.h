#pragma once
// A policy-chosen action: teleports to a free cell near the attacked goal and
// tries to take the ball.
// This build carries its designer fields; Begin and CustomExecutionRoutine
// are where its behaviour goes, and until then it ends at once.
#include <array>

#include "match/players/formactions/FormAction_InputControlled.h"

namespace Engine {
class Collider;
}

namespace TARN::Player::Actions {

class FormAction_SuperTeleport : public FormAction_InputControlled {
public:
    float _preparationTime = 0.5f;  // s from the start to the jump
    float _afterTime = 0.3f;        // s after the jump

    // Run state of a copy.
    std::array<Engine::Collider*, 20> _playerHitResults{};  // buffer of the cell test

    static void DescribeFields(auto& t) {
        FormAction_InputControlled::DescribeFields(t);
        t.Field("_preparationTime", &FormAction_SuperTeleport::_preparationTime)
            .Field("_afterTime", &FormAction_SuperTeleport::_afterTime);
    }

protected:
    void Begin() override;
};

}  // namespace TARN::Player::Actions
