/*
 * Copies the polled keyboard state into the controller's InputState, first the movement requests
 * and then the actions whose keys come from the settings.
 */
#include "characters/input/UserCharacterInput.h"

#include "characters/base/InputState.h"
#include "characters/controllers/CharacterController.h"
#include "characters/input/Keyboard.h"

namespace Corvane::CharacterInput {

void UserCharacterInput::ProcessInputs() {
    Character::CharacterController* controller = Controller.Get();
    if (!controller || !controller->inputState) return;
    Character::InputState& input = *controller->inputState;
    input.discreteMovement = GetDiscreteMovementFromInput();
    input.rotation = Keyboard::GetAxisRaw("Horizontal");
    input.lateralMovement = Keyboard::GetAxisRaw("Vertical");
    input.move = GetMoveFromInput();  // the common step replaces it
    // Without settings the movement requests above are still written, while the four action flags
    // keep their previous values.
    const Settings::CharacterSettings* settings = controller->Settings.Get();
    if (!settings) return;
    input.crouch = settings->crouchEnabled && Keyboard::GetKey(settings->crouchKey);
    // Strafe and run follow their keys while held; nothing latches them here.
    input.strafeToggled = Keyboard::GetKey(settings->strafeKey);
    input.runToggled = Keyboard::GetKey(settings->runKey);
    // GetKeyDown gives one request per press, so holding the key does not repeat the jump.
    input.jump = settings->jumpEnabled && Keyboard::GetKeyDown(settings->jumpKey);
}

}  // namespace Corvane::CharacterInput
