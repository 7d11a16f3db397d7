#pragma once
// Base of every character controller: the component on a character's root
// object that owns the character's InputState, AnimationState and settings,
// binds the avatar and (in the physical controllers) moves the body.
//
// A character is three components: this controller on the root, an avatar
// (CharacterAvatarBase) on a child that is the visible rig, and an animator
// (CharacterAnimatorBase) on the avatar or below it. The driver writes the
// InputState; this controller's update refreshes its derived fields, and a
// controller that moves the body does so after that refresh.
#include <memory>

#include <glm/vec3.hpp>

#include "characters/settings/CharacterSettings.h"
#include "characters/settings/MovementType.h"
#include "characters/state/AnimationState.h"
#include "core/lifecycle/CoreBehaviour.h"

namespace Corvane::Character {

class CharacterAvatarBase;
class InputState;
using CharacterSettings = ::Corvane::Settings::CharacterSettings;

class CharacterControllerBase : public QEL::Core::CoreBehaviour {
public:
    CharacterControllerBase();
    ~CharacterControllerBase() override;

    ::Corvane::Settings::MovementType movementType = ::Corvane::Settings::MovementType::MoveRotate;
    ::Corvane::Settings::LateralMoveType lateralMoveType =
        ::Corvane::Settings::LateralMoveType::RotateInDirection;
    Engine::Ref<CharacterSettings>
        Settings;  // set by whoever builds the character; shared: only its label is written
    std::shared_ptr<State::AnimationState> animState;  // made at creation unless already present
    std::shared_ptr<InputState> inputState;            // made at creation unless already present
    Engine::Ref<CharacterAvatarBase> Avatar;           // bound by InitAvatar
    bool OnGround = false;
    // While false the InputState is cleared every update and inputs do not run.
    bool InputEnabled = true;

    // Replaces the avatar: the current avatar's object is destroyed, the new
    // one is parented here (local placement reset, scale kept), its animator
    // bound to this controller, and InitAvatar runs. None only destroys;
    // the current avatar again is kept, and one on the controller's own
    // object goes without the controller.
    void SetAvatar(CharacterAvatarBase* avatar);
    // Designer hook when movementType changes: refresh the record at once.
    void OnChangeMovementType();
    // Designer button.
    void DoResetSettings() { ResetSettings(); }

    // Finds and binds the avatar.
    virtual void InitAvatar() = 0;
    // Drops the settings reference.
    virtual void ResetSettings();
    // The current movement direction.
    virtual glm::vec3 GetMoveDirection() = 0;
    // Units per second at full input; 0 without settings.
    virtual float GetMovementSpeed();

    static void DescribeFields(auto& t) {
        using C = CharacterControllerBase;
        CoreBehaviour::DescribeFields(t);
        t.Field("movementType", &C::movementType)
            .Field("lateralMoveType", &C::lateralMoveType)
            .Field("Settings", &C::Settings)
            .Field("Avatar", &C::Avatar)
            .Field("OnGround", &C::OnGround)
            .Field("InputEnabled", &C::InputEnabled);
    }

protected:
    // Creates the records that are missing, then InitAvatar.
    void InitializeDependencies() override;
    // A new character starts idle.
    void OnAwake() override;
    // Refreshes the InputState's derived fields.
    void OnUpdate() override;

    // Avatar <- the first active avatar on this object or below it that is
    // not being destroyed; its object is named "Avatar". None when there is none.
    template <typename TAvatar>
    TAvatar* BindFirstAvatar();
};

}  // namespace Corvane::Character

#include "characters/base/CharacterAvatarBase.h"

namespace Corvane::Character {

template <typename TAvatar>
TAvatar* CharacterControllerBase::BindFirstAvatar() {
    // A replaced avatar waits for the end of the frame to go; it must not be
    // picked up again in the meantime.
    for (TAvatar* avatar : GetGameObject()->GetComponentsInChildren<TAvatar>()) {
        if (avatar->IsDestroyPending()) continue;
        Avatar = avatar;
        avatar->GetGameObject()->SetName("Avatar");
        return avatar;
    }
    Avatar = nullptr;
    return nullptr;
}

}  // namespace Corvane::Character
