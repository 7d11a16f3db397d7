#pragma once
// A policy-chosen action: dribbles to the free nearby cell nearest the
// attacked goal.
#include <array>

#include <glm/vec3.hpp>

#include "match/players/formactions/move/FormAction_Move_Base.h"

namespace Engine {
class Collider;
}

namespace TARN::Player::Actions {

class FormAction_MoveWithBall : public FormAction_Move_Base {
public:
    // Buffer of the cell tests, shared by all copies (each test fills it and
    // is done before the next).
    static inline std::array<Engine::Collider*, 20> s_playerHitResults{};

    static constexpr float CELL_RANGE = 1.0f;        // m: the window of cells around the pawn
    static constexpr float CELL_TEST_RADIUS = 2.5f;  // m: the sphere that finds pawns near a cell
    // The test sphere's centre from the cell's: lifted to the pawns' bodies
    // and shifted 2 m along both ground axes, as the designers tuned it.
    static constexpr glm::vec3 CELL_TEST_OFFSET{2.0f, 2.0f, 2.0f};
    static constexpr float NO_GOAL_DISTANCE = 99999.0f;  // m: larger than any cell's

    static void DescribeFields(auto& t) { FormAction_Move_Base::DescribeFields(t); }

    // Whether the test sphere at the cell touches a pawn other than `form`
    // (teammate or opponent); drawn red or green while `form` shows debug.
    static bool IsCellBlocked(const PlayerForm& form, const glm::vec3& cellPosition);

protected:
    Engine::Routine CustomExecutionRoutine() override;
};

}  // namespace TARN::Player::Actions
