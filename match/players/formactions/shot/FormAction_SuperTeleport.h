#pragma once
// A policy-chosen action: teleports to a free cell near the attacked goal and
// tries to take the ball.
#include <array>

#include <glm/vec3.hpp>

#include "match/players/formactions/FormAction_InputControlled.h"

namespace Engine {
class Collider;
}

namespace TARN::Player::Actions {

class FormAction_SuperTeleport : public FormAction_InputControlled {
public:
    bool CanExecuteCustom(const PlayerForm& form) const override;

    // (0, 1, 0): no free cell was found.
    static constexpr glm::vec3 NO_POSITION{0.0f, 1.0f, 0.0f};
    static constexpr float SEARCH_RANGE = 10.0f;  // m around the pawn

    // The free influence cell in the goal-distance band nearest the goal the
    // pawn attacks; NO_POSITION when there is none.
    glm::vec3 ChoosePosition();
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
    Engine::Routine CustomExecutionRoutine() override;
    void OnTerminated() override;
};

}  // namespace TARN::Player::Actions
