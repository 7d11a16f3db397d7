/*
 * Binds an input component to its character's controller and turns the raw forward and turn values
 * into a move vector and a look point. On each update ProcessInputs runs first and
 * ApplyInputsToState then reads the InputState shared with the controller. The keyboard helpers at
 * the end read keys directly and return their result without touching that state.
 */
#include "characters/input/CharacterInputBase.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "characters/base/InputState.h"
#include "characters/controllers/CharacterController.h"
#include "characters/input/Keyboard.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"
#include "engine/render/Camera.h"

namespace Corvane::CharacterInput {

std::string_view CharacterInputBase::TypeNameFor(InputType mode) {
    switch (mode) {
        case InputType::User:
            return "UserCharacterInput";
        case InputType::NavMeshAgent:
            return "NavMeshCharacterInput";
        case InputType::LearningAgent:
            return "AgentCharacterInput";
        // Replay has no input component name, so the result is an empty view that callers must
        // check for.
        case InputType::Replay:
            break;
    }
    return {};
}

// A controller on the same game object is mandatory. An InputState it already has is kept, so
// other holders of that state go on seeing the same object.
void CharacterInputBase::BindController() {
    Controller = GetComponent<Character::CharacterController>();
    if (!Controller)
        throw std::runtime_error("Required Component <CharacterController> not defined on component: " +
                                 GetGameObject()->GetName());
    if (!Controller->inputState) Controller->inputState = std::make_shared<Character::InputState>();
}

void CharacterInputBase::InitializeDependencies() {
    CoreBehaviour::InitializeDependencies();
    BindController();
}

void CharacterInputBase::SetActive(bool value) {
    // Allows activation before InitializeDependencies has run; a missing controller throws before
    // the component is enabled.
    if (!Controller) BindController();
    SetEnabled(value);
}

void CharacterInputBase::OnUpdate() {
    CoreBehaviour::OnUpdate();
    // While input is disabled neither step runs, so this class leaves the last move and look point
    // in place.
    if (Controller && Controller->InputEnabled) {
        ProcessInputs();
        ApplyInputsToState();
    }
}

Engine::Transform* CharacterInputBase::GetMovementRelativeTarget() const {
    using Origin = Settings::CharacterSettings::MoveOrigin;
    const Character::CharacterController* controller = Controller.Get();
    const Settings::CharacterSettings* settings = controller ? controller->Settings.Get() : nullptr;
    // Missing settings select Self, so the Custom case is reached only with settings present. A
    // null result, such as no main camera, makes ApplyInputsToState use the world axes.
    switch (settings ? settings->moveOrigin : Origin::Self) {
        case Origin::MainCamera: {
            Engine::Camera* camera = Engine::Camera::main();
            return camera ? camera->GetTransform() : nullptr;
        }
        case Origin::Custom:
            return settings->customMoveOrigin.Get();
        case Origin::Self:
        default:
            return controller ? controller->GetTransform() : nullptr;
    }
}

void CharacterInputBase::ApplyInputsToState() {
    Character::CharacterController* controller = Controller.Get();
    if (!controller || !controller->inputState) return;
    Character::InputState& input = *controller->inputState;
    const Engine::Transform* origin = GetMovementRelativeTarget();
    // The turn value is the x part and lateralMovement the z part, that is, forward.
    glm::vec3 d(input.rotation, 0.0f, input.lateralMovement);
    const float length = glm::length(d);
    // Only the direction survives: a forward value of 0.2 gives the same (0, 0, 1) as 1.0. The
    // length test avoids dividing by zero when there is no input.
    d = length > 1e-5f ? d / length : glm::vec3(0.0f);
    if (origin) d = origin->GetRotation() * d;
    if (glm::dot(d, d) < 1e-10f) {
        input.move = glm::vec3(0.0f);
    } else {
        const glm::vec3 up = GetTransform()->GetRotation() * glm::vec3(0.0f, 1.0f, 0.0f);
        // Removes the part along the body's up axis so that a tilted camera does not push the
        // character into the ground. With up (0, 1, 0), a direction of (0, -0.6, 0.8) flattens to
        // (0, 0, 0.8) and normalises to (0, 0, 1). Looking straight down leaves nothing to
        // normalise, hence the zero fallback.
        const glm::vec3 flat = d - up * glm::dot(d, up);
        input.move = glm::dot(flat, flat) > 1e-12f ? glm::normalize(flat) : glm::vec3(0.0f);
    }
    // In Walk mode the run flag halves the request; in Run mode it is the full one.
    const bool walkMode = !controller->Settings ||
                          controller->Settings->moveMode == Settings::CharacterSettings::MoveMode::Walk;
    // Missing settings count as Walk mode. The final length of a non-zero move is therefore either
    // 0.5 or 1.
    const float factor = walkMode ? (input.isRunning ? 0.5f : 1.0f) : (input.isRunning ? 1.0f : 0.5f);
    input.move *= factor;
    const glm::vec3 forward = origin ? origin->Forward() : glm::vec3(0.0f, 0.0f, 1.0f);
    // The origin's forward is not flattened, so a camera's pitch carries into the look point.
    // Without an origin, a body at (2, 0, 3) looks at (2, 0, 103).
    input.lookPos = GetTransform()->GetPosition() + forward * 100.0f;
}

// The first match wins, so the order is a priority: Up and Left held together give Forward.
// Diagonals come only from the keypad corner keys.
DiscreteMovement CharacterInputBase::GetDiscreteMovementFromInput() {
    using Settings::KeyCode;
    const auto held = [](KeyCode a, KeyCode b = KeyCode::None) {
        return Keyboard::GetKey(a) || (b != KeyCode::None && Keyboard::GetKey(b));
    };
    if (held(KeyCode::UpArrow, KeyCode::Keypad8)) return DiscreteMovement::Forward;
    if (held(KeyCode::DownArrow, KeyCode::Keypad2)) return DiscreteMovement::Back;
    if (held(KeyCode::LeftArrow, KeyCode::Keypad4)) return DiscreteMovement::Left;
    if (held(KeyCode::RightArrow, KeyCode::Keypad6)) return DiscreteMovement::Right;
    if (held(KeyCode::Keypad1)) return DiscreteMovement::BackLeft;
    if (held(KeyCode::Keypad3)) return DiscreteMovement::BackRight;
    if (held(KeyCode::Keypad7)) return DiscreteMovement::ForwardLeft;
    if (held(KeyCode::Keypad9)) return DiscreteMovement::ForwardRight;
    return DiscreteMovement::Idle;
}

// Unlike the discrete version this combines keys: Up and Right give (1, 0, 1), which is not
// normalised. For opposite keys the later line wins, so Up with Down gives z = -1 and Left with
// Right gives x = 1.
glm::vec3 CharacterInputBase::GetMoveFromInput() {
    using Settings::KeyCode;
    glm::vec3 move(0.0f);
    if (Keyboard::GetKey(KeyCode::UpArrow) || Keyboard::GetKey(KeyCode::Keypad8)) move.z = 1.0f;
    if (Keyboard::GetKey(KeyCode::DownArrow) || Keyboard::GetKey(KeyCode::Keypad2)) move.z = -1.0f;
    if (Keyboard::GetKey(KeyCode::LeftArrow) || Keyboard::GetKey(KeyCode::Keypad4)) move.x = -1.0f;
    if (Keyboard::GetKey(KeyCode::RightArrow) || Keyboard::GetKey(KeyCode::Keypad6)) move.x = 1.0f;
    return move;
}

}  // namespace Corvane::CharacterInput
