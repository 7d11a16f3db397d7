/*
 * Tests the input record against a controller that only supplies its modes and its enabled flag,
 * without a scene or frames. Update derives the running and strafing flags from the raw requests,
 * or clears the requests when input is disabled. Reset clears requests and derived flags but keeps
 * the toggles, from which the next Update can derive the flags again.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "characters/base/InputState.h"
#include "characters/controllers/SimpleCharacterController.h"

namespace {

using Corvane::Character::InputState;
using Corvane::Character::SimpleCharacterController;
using Corvane::Settings::LateralMoveType;
using Corvane::Settings::MovementType;

// One row of modes and raw input with the strafing result expected from it.
struct StrafeCase {
    const char* name;
    LateralMoveType lateral;
    MovementType type;
    float rotation;
    float lateralMovement;
    glm::vec3 move;
    bool strafing;
};

// The movement type selects which input counts: MoveRotate looks at rotation against
// lateralMovement, Directional at the x and z parts of move. A forward part of only 0.01 already
// rules strafing out, and Arcade and Custom do not strafe with these inputs.
TEST(InputStateTest, StrafingNeedsStrafeModeAndNoForwardPart) {
    // A value outside the enumerators. In rotate mode it is harmless, because the lateral mode
    // settles the answer before the type is looked at.
    const MovementType outOfRange = static_cast<MovementType>(7);
    const StrafeCase cases[] = {
        {"turn only", LateralMoveType::Strafe, MovementType::MoveRotate, 0.5f, 0.0f, {}, true},
        {"turn with a little forward",
         LateralMoveType::Strafe,
         MovementType::MoveRotate,
         0.5f,
         0.01f,
         {},
         false},
        {"no input", LateralMoveType::Strafe, MovementType::MoveRotate, 0.0f, 0.0f, {}, false},
        {"sideways move", LateralMoveType::Strafe, MovementType::Directional, 0.0f, 0.0f, {1, 0, 0}, true},
        {"diagonal move",
         LateralMoveType::Strafe,
         MovementType::Directional,
         0.0f,
         0.0f,
         {1, 0, 0.2f},
         false},
        {"arcade", LateralMoveType::Strafe, MovementType::Arcade, 0.5f, 0.0f, {1, 0, 0}, false},
        {"custom", LateralMoveType::Strafe, MovementType::Custom, 0.5f, 0.0f, {1, 0, 0}, false},
        {"rotate mode", LateralMoveType::RotateInDirection, MovementType::MoveRotate, 0.5f, 0.0f, {}, false},
        {"rotate mode, bad type",
         LateralMoveType::RotateInDirection,
         outOfRange,
         0.5f,
         0.0f,
         {1, 0, 0},
         false},
    };
    SimpleCharacterController controller;
    for (const StrafeCase& c : cases) {
        controller.lateralMoveType = c.lateral;
        controller.movementType = c.type;
        // A new record for each row, so no request or derived flag carries over from the row
        // before.
        InputState state;
        state.rotation = c.rotation;
        state.lateralMovement = c.lateralMovement;
        state.move = c.move;
        EXPECT_EQ(state.GetIsStrafing(controller), c.strafing) << c.name;
        state.Update(controller);
        // The query and the flag stored by Update have to agree.
        EXPECT_EQ(state.isStrafing, c.strafing) << c.name;
    }

    controller.lateralMoveType = LateralMoveType::Strafe;
    controller.movementType = outOfRange;
    InputState state;
    // With strafe mode on, the movement type does get looked at, and an unknown one throws instead
    // of counting as not strafing.
    EXPECT_THROW(state.Update(controller), std::out_of_range);
}

TEST(InputStateTest, ResetClearsRequestsButKeepsTheDriversFlags) {
    SimpleCharacterController controller;
    controller.movementType = MovementType::Directional;
    InputState state;
    state.rotation = 1;
    state.lateralMovement = -1;
    state.move = {1, 0, 1};
    state.lookPos = {0, 0, 100};
    state.discreteMovement = Corvane::CharacterInput::DiscreteMovement::BackLeft;
    state.actionIndex = 4;
    state.jump = state.crouch = true;
    state.runToggled = state.strafeToggled = true;
    // Needed before Reset: it derives isRunning and copies the movement type from the controller,
    // giving Reset something to clear and something to keep.
    state.Update(controller);
    ASSERT_TRUE(state.isRunning);
    EXPECT_EQ(state._movementType, MovementType::Directional);

    state.Reset();
    EXPECT_EQ(state.rotation, 0.0f);
    EXPECT_EQ(state.lateralMovement, 0.0f);
    EXPECT_EQ(state.move, glm::vec3(0.0f));
    EXPECT_EQ(state.lookPos, glm::vec3(0.0f));
    EXPECT_EQ(state.discreteMovement, Corvane::CharacterInput::DiscreteMovement::Idle);
    EXPECT_EQ(state.actionIndex, 0);
    EXPECT_FALSE(state.jump || state.crouch || state.isRunning || state.isStrafing);
    EXPECT_TRUE(state.runToggled && state.strafeToggled);
    // Not a request but a copy of the controller's mode, so Reset leaves it alone.
    EXPECT_EQ(state._movementType, MovementType::Directional);

    state.Update(controller);  // running resumes with input enabled
    EXPECT_TRUE(state.isRunning);

    controller.InputEnabled = false;
    state.actionIndex = 3;
    // With input disabled, Update clears the action written just before it, and the run toggle
    // does not bring isRunning back.
    state.Update(controller);
    EXPECT_EQ(state.actionIndex, 0);
    EXPECT_FALSE(state.isRunning);
    EXPECT_TRUE(state.runToggled);
}

}  // namespace
