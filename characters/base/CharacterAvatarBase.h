#pragma once
// The visible rig of a character, on a child of the controller's object.
// Concrete avatars fill both references at creation.
#include "core/lifecycle/CoreBehaviour.h"
#include "engine/base/Object.h"

namespace Corvane::Character {

class CharacterAnimatorBase;

class CharacterAvatarBase : public QEL::Core::CoreBehaviour {
public:
    Engine::Ref<CharacterAnimatorBase> CharacterAnimator;  // the animator on the rig
    // The rig's engine animator component. The engine has no animator type
    // yet, so this stays a plain component reference; none until one exists.
    Engine::Ref<Engine::Component> Animator;

    static void DescribeFields(auto& t) {
        CoreBehaviour::DescribeFields(t);
        t.Field("CharacterAnimator", &CharacterAvatarBase::CharacterAnimator)
            .Field("Animator", &CharacterAvatarBase::Animator);
    }
};

}  // namespace Corvane::Character

#include "characters/base/CharacterAnimatorBase.h"
