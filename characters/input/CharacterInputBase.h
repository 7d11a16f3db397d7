#pragma once
// Base of the components that write a physical character's InputState each
// frame (keyboard, path following, learning agent). A CharacterController
// keeps exactly one of them enabled, chosen by its InputType, and finds or
// adds the component of a mode by its registered type name, so the
// controller does not depend on the concrete inputs.
#include <string_view>

#include <glm/vec3.hpp>

#include "characters/input/DiscreteMovement.h"
#include "characters/input/InputType.h"
#include "core/lifecycle/CoreBehaviour.h"
#include "engine/base/Object.h"

namespace Corvane::Character {
class CharacterController;
}
namespace Engine {
class Transform;
}

namespace Corvane::CharacterInput {

class CharacterInputBase : public QEL::Core::CoreBehaviour {
public:
    // The controller on the same object; bound at creation.
    Engine::Ref<Character::CharacterController> Controller;

    // Switches this input on or off (the controller calls it when its input
    // mode changes); binds the controller first when none is bound.
    virtual void SetActive(bool value);
    // Writes this frame's requests into the controller's InputState. Runs
    // only while the controller's input is enabled.
    virtual void ProcessInputs() {}

    // Turns the record's rotation/lateralMovement into the world-space
    // `move` (relative to the move origin, flattened against this object's
    // up, scaled by the walk/run factor) and sets lookPos 100 ahead.
    void ApplyInputsToState();
    // The move origin of the settings: this controller, the main camera or
    // the custom transform (null when it has none).
    Engine::Transform* GetMovementRelativeTarget() const;
    // The first held key decides: up/8, down/2, left/4, right/6, then 1, 3, 7, 9.
    static DiscreteMovement GetDiscreteMovementFromInput();
    // x from left/4 and right/6, z from up/8 and down/2; later keys win.
    static glm::vec3 GetMoveFromInput();

    // The registered component type name of the input of a mode
    // ("UserCharacterInput"), empty for a mode without an input component.
    static std::string_view TypeNameFor(InputType mode);

protected:
    // Binds the controller and gives it an InputState when it has none.
    // Without a controller on the object this is a set-up error.
    void InitializeDependencies() override;
    // While the controller's input is enabled: ProcessInputs, then ApplyInputsToState.
    void OnUpdate() override;

private:
    void BindController();
};

}  // namespace Corvane::CharacterInput
