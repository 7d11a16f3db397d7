/*
 * Creates a character's input and animation records, refreshes the input record each update and
 * swaps the avatar. OnAwake and OnUpdate use the input record unchecked, so InitializeDependencies
 * must have run before them. SetAvatar ends in InitAvatar, the same binding step that creation
 * uses.
 */
#include "characters/base/CharacterControllerBase.h"

#include "characters/base/CharacterAnimatorBase.h"
#include "characters/base/CharacterAvatarBase.h"
#include "characters/base/InputState.h"
#include "core/extensions/EngineExtensions.h"

namespace Corvane::Character {

CharacterControllerBase::CharacterControllerBase() = default;
CharacterControllerBase::~CharacterControllerBase() = default;

void CharacterControllerBase::InitializeDependencies() {
    CoreBehaviour::InitializeDependencies();
    if (!inputState) inputState = std::make_shared<InputState>();
    if (!animState) animState = std::make_shared<State::AnimationState>();
    InitAvatar();
}

void CharacterControllerBase::OnAwake() {
    CoreBehaviour::OnAwake();
    inputState->Reset();
}

void CharacterControllerBase::OnUpdate() {
    CoreBehaviour::OnUpdate();
    inputState->Update(*this);
}

void CharacterControllerBase::SetAvatar(CharacterAvatarBase* avatar) {
    // Setting the current avatar again must not destroy it.
    CharacterAvatarBase* current = Avatar.Get();
    if (current && current != avatar) {
        // An avatar on the controller's own object goes alone, never with the controller.
        const bool ownObject = current->GetGameObject() == GetGameObject();
        CoreBehaviour::DestroySafely(current, !ownObject);
    }
    if (!avatar) return;
    // Parenting comes before InitAvatar because a search such as BindFirstAvatar looks only at
    // this object and below it, and would miss an avatar still placed elsewhere.
    EngineExtensions::SetParent(avatar, this);
    EngineExtensions::ResetLocalTransform(avatar, false);
    if (CharacterAnimatorBase* animator = avatar->CharacterAnimator.Get()) animator->Controller = this;
    InitAvatar();
}

void CharacterControllerBase::OnChangeMovementType() {
    // Makes the record when InitializeDependencies has not run yet; that method then keeps it.
    if (!inputState) inputState = std::make_shared<InputState>();
    inputState->Update(*this);
}

void CharacterControllerBase::ResetSettings() {
    Settings = nullptr;
}

float CharacterControllerBase::GetMovementSpeed() {
    const CharacterSettings* settings = Settings.Get();
    return settings ? settings->movementSpeed : 0.0f;
}

}  // namespace Corvane::Character
