#pragma once
// The physical character controller: a capsule collider, a rigid body held
// frozen, and exactly one enabled input component, chosen by the input mode.
// The mode may change at run time; the next update applies it.
//
// Inputs are found and added by their registered type names
// (CharacterInputBase::TypeNameFor), so a mode works once its input type is
// registered.
#include "characters/base/CharacterControllerBase.h"
#include "characters/input/InputType.h"
#include "engine/physics/components/CapsuleCollider.h"
#include "engine/physics/components/Rigidbody.h"

namespace Corvane::CharacterInput {
class CharacterInputBase;
}

namespace Corvane::Character {

class CharacterController : public CharacterControllerBase {
public:
    CharacterInput::InputType _currentInputType = CharacterInput::InputType::User;  // the mode last applied
    CharacterInput::InputType inputType = CharacterInput::InputType::User;          // the mode wanted

    // Disables every input on the object, then finds or adds the input of
    // `mode` and enables it. Throws std::runtime_error
    // "InputMode: <mode> not supported" for a mode without an input
    // (Replay), and for one whose input type is not registered.
    void ApplyInputMode(CharacterInput::InputType mode);
    // Binds the input already on the object, else adds the keyboard input.
    void InitInputController();
    // Designer hook when inputType changes.
    void OnChangedInputMode() { ApplyInputMode(inputType); }

    Engine::CapsuleCollider* Collider() const { return _collider.Get(); }
    Engine::Rigidbody* RigidBody() const { return _rigidBody.Get(); }
    CharacterInput::CharacterInputBase* InputController() const;

    void InitAvatar() override;
    // Not implemented; throw std::logic_error.
    void ResetSettings() override;
    glm::vec3 GetMoveDirection() override;

    static void DescribeFields(auto& t) {
        CharacterControllerBase::DescribeFields(t);
        t.Field("inputType", &CharacterController::inputType)
            .Field("Collider", &CharacterController::_collider)
            .Field("RigidBody", &CharacterController::_rigidBody);
    }

protected:
    // Records and avatar, capsule (sized by the settings when it is made
    // here), frozen rigid body, input, input mode.
    void InitializeDependencies() override;
    // The base update, then a changed input mode is applied.
    void OnUpdate() override;

private:
    Engine::Ref<CharacterInput::CharacterInputBase> _inputController;  // the active input
    Engine::Ref<Engine::CapsuleCollider> _collider;
    Engine::Ref<Engine::Rigidbody> _rigidBody;
};

}  // namespace Corvane::Character
