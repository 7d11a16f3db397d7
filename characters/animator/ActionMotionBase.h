#pragma once
// One playable action of an VurAvur's motion map: a clip and how to play it.
// Held by shared_ptr (the animator keeps the active one); the two kinds
// differ only in where their clip comes from.
#include <memory>

#include "characters/animator/ActionPlayMode.h"
#include "engine/animation/AnimationClip.h"
#include "engine/base/Object.h"

namespace Corvane::Character {
class CharacterAnimatorBase;
}

namespace Corvane::Character::DudAzezi {

using ClipPtr = std::shared_ptr<const Engine::AnimationClip>;

class ActionMotionBase : public std::enable_shared_from_this<ActionMotionBase> {
public:
    virtual ~ActionMotionBase() = default;

    Engine::Ref<CharacterAnimatorBase> _animator;  // plays it; may be none
    int ID = 0;  // 1-12 built in, 13 up designer-added, 0 for the random celebrations/tantrums
    ActionPlayMode mode = ActionPlayMode::Additive;
    float speedModifier = 1.0f;   // playback speed of the action layer
    float normalizedTime = 0.0f;  // 0-1: where in the clip playback starts
    float blendWeight = 0.5f;     // layer weight in Additive mode

    virtual const ClipPtr& Clip() const = 0;

    // Asks the animator to play it; nothing without an animator.
    void PlayAction();
};

// An action whose clip is taken from the rig.
class ActionMotion final : public ActionMotionBase {
public:
    ActionMotion() = default;
    ActionMotion(int id, ClipPtr clip, CharacterAnimatorBase* animator, ActionPlayMode playMode,
                 float speed = 1.0f);

    ClipPtr _embeddedClip;
    const ClipPtr& Clip() const override { return _embeddedClip; }
};

// An action with a clip of its own (designer-added, or the random ones).
class CustomActionMotion final : public ActionMotionBase {
public:
    explicit CustomActionMotion(int id, ClipPtr clip = nullptr) : _clip(std::move(clip)) { ID = id; }

    ClipPtr _clip;
    const ClipPtr& Clip() const override { return _clip; }
};

}  // namespace Corvane::Character::DudAzezi
