#include "characters/input/CharacterInputBase.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "characters/base/InputState.h"
#include "characters/controllers/CharacterController.h"

namespace Corvane::CharacterInput {

std::string_view CharacterInputBase::TypeNameFor(InputType mode) {
    switch (mode) {
        case InputType::User:
            return "UserCharacterInput";
        case InputType::NavMeshAgent:
            return "NavMeshCharacterInput";
        case InputType::LearningAgent:
            return "AgentCharacterInput";
        case InputType::Replay:
            break;
    }
    return {};
}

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
    if (!Controller) BindController();
    SetEnabled(value);
}

void CharacterInputBase::OnUpdate() {
    CoreBehaviour::OnUpdate();
    if (Controller && Controller->InputEnabled) ProcessInputs();
}

}  // namespace Corvane::CharacterInput
