/*
 * Sets up a character's capsule, rigid body and avatar, then keeps its active input component in
 * line with the wanted input mode. Initialization applies the mode once; afterwards each update
 * compares the wanted mode with the one last applied and switches when they differ. Input types
 * are looked up by name in the type registry, so this code needs no knowledge of the concrete
 * classes.
 */
#include "characters/controllers/CharacterController.h"

#include <stdexcept>
#include <string>
#include <typeindex>

#include "characters/input/CharacterInputBase.h"
#include "core/extensions/EngineExtensions.h"
#include "engine/kernel/TypeRegistry.h"

namespace Corvane::Character {

using CharacterInput::CharacterInputBase;
using CharacterInput::InputType;

void CharacterController::InitializeDependencies() {
    CharacterControllerBase::InitializeDependencies();
    // A collider that is already bound keeps its size. Otherwise the settings size the capsule,
    // even one that was found on the object.
    if (!_collider) {
        Engine::CapsuleCollider* capsule = EngineExtensions::GetOrAddComponent<Engine::CapsuleCollider>(this);
        _collider = capsule;
        if (const CharacterSettings* settings = Settings.Get()) {
            capsule->SetCenter({0.0f, settings->colliderHeight, 0.0f});
            capsule->SetHeight(settings->colliderHeight);
            capsule->SetRadius(settings->colliderRadius);
        }
    }
    Engine::Rigidbody* body = EngineExtensions::GetOrAddComponent<Engine::Rigidbody>(this);
    _rigidBody = body;
    // Freezing keeps physics from moving or turning the character, so its motion comes from writes
    // to the transform.
    body->SetConstraints(Engine::RigidbodyConstraints::FreezeAll);
    if (!Avatar) InitAvatar();
    if (!_inputController) InitInputController();
    ApplyInputMode(inputType);
}

void CharacterController::OnUpdate() {
    CharacterControllerBase::OnUpdate();
    if (inputType != _currentInputType) ApplyInputMode(inputType);
}

void CharacterController::InitInputController() {
    CharacterInputBase* input = GetComponent<CharacterInputBase>();
    if (!input) {
        const std::string_view name = CharacterInputBase::TypeNameFor(InputType::User);
        // The cast gives null both when nothing was added and when the added component is not an
        // input; both end in the throw below.
        input = dynamic_cast<CharacterInputBase*>(GetGameObject()->AddComponent(name));
        if (!input) throw std::runtime_error("Input component " + std::string(name) + " is not registered");
    }
    _inputController = input;
}

void CharacterController::ApplyInputMode(InputType mode) {
    // Disabling comes first so that two inputs never drive the character together. If a check
    // below throws, the inputs stay disabled and _currentInputType keeps its old value.
    for (CharacterInputBase* input : GetComponents<CharacterInputBase>()) input->SetActive(false);

    const std::string_view name = CharacterInputBase::TypeNameFor(mode);
    if (name.empty())
        throw std::runtime_error("InputMode: " + CharacterInput::ToString(mode) + " not supported");
    const Engine::TypeInfo* info = Engine::TypeRegistry::Find(name);
    if (!info || !info->addComponent)
        throw std::runtime_error("InputMode: " + CharacterInput::ToString(mode) + " not supported (" +
                                 std::string(name) + " is not registered)");

    CharacterInputBase* chosen = nullptr;
    for (CharacterInputBase* input : GetComponents<CharacterInputBase>()) {
        // Compares the exact runtime type, so an input derived from the wanted type does not count
        // as a match and the wanted one is added beside it.
        if (std::type_index(typeid(*input)) == info->type) {
            chosen = input;
            break;
        }
    }
    if (!chosen) chosen = dynamic_cast<CharacterInputBase*>(info->addComponent(*GetGameObject()));
    if (!chosen)
        throw std::runtime_error("InputMode: " + CharacterInput::ToString(mode) + " not supported (" +
                                 std::string(name) + " is not an input component)");

    _inputController = chosen;
    chosen->SetActive(true);
    // Recorded only after the switch has succeeded, because OnUpdate uses it to decide whether a
    // switch is still due.
    _currentInputType = mode;
}

CharacterInputBase* CharacterController::InputController() const {
    return _inputController.Get();
}

void CharacterController::InitAvatar() {
    BindFirstAvatar<CharacterAvatarBase>();
}

void CharacterController::ResetSettings() {
    throw std::logic_error("CharacterController.ResetSettings is not implemented");
}

glm::vec3 CharacterController::GetMoveDirection() {
    throw std::logic_error("CharacterController.GetMoveDirection is not implemented");
}

}  // namespace Corvane::Character

TARN_REGISTER_TYPE(Corvane::Character::CharacterController, "CharacterController")
