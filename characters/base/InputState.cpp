/*
 * Derives the running and strafing flags from the driver's raw input and clears the record while
 * input is off.
 */
#include "characters/base/InputState.h"

#include <stdexcept>
#include <string>

#include "characters/base/CharacterControllerBase.h"

namespace Corvane::Character {

void InputState::Update(const CharacterControllerBase& controller) {
    _movementType = controller.movementType;
    isStrafing = GetIsStrafing(controller);
    isRunning = runToggled;
    // Clearing comes last so that it also wipes the two flags just derived. It leaves runToggled
    // alone, so a toggled run resumes once input is enabled again.
    if (!controller.InputEnabled) Reset();
}

void InputState::Reset() {
    rotation = 0.0f;
    lateralMovement = 0.0f;
    discreteMovement = CharacterInput::DiscreteMovement::Idle;
    move = glm::vec3(0.0f);
    lookPos = glm::vec3(0.0f);
    actionIndex = 0;
    isRunning = false;
    isStrafing = false;
    jump = false;
    crouch = false;
}

// Strafing means sideways input alone, compared with exact zero: under Directional, move (1, 0, 0)
// strafes but (1, 0, 0.1) does not.
bool InputState::GetIsStrafing(const CharacterControllerBase& controller) const {
    if (controller.lateralMoveType != Settings::LateralMoveType::Strafe) return false;
    switch (controller.movementType) {
        case Settings::MovementType::MoveRotate:
            return lateralMovement == 0.0f && rotation != 0.0f;
        case Settings::MovementType::Directional:
            return move.z == 0.0f && move.x != 0.0f;
        case Settings::MovementType::Arcade:
        case Settings::MovementType::Custom:
            return false;
    }
    throw std::out_of_range("movementType: " + std::to_string(static_cast<int>(controller.movementType)) +
                            " is not a movement type");
}

}  // namespace Corvane::Character
