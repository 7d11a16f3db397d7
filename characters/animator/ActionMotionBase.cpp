/*
 * Hands an action to its animator for playing and fills in the fields of rig-based actions.
 */
#include "characters/animator/ActionMotionBase.h"

#include "characters/base/CharacterAnimatorBase.h"

namespace Corvane::Character::DudAzezi {

void ActionMotionBase::PlayAction() {
    // shared_from_this needs a shared_ptr owner; on a stack object it throws std::bad_weak_ptr.
    if (CharacterAnimatorBase* animator = _animator.Get()) animator->PlayAction(shared_from_this());
}

ActionMotion::ActionMotion(int id, ClipPtr clip, CharacterAnimatorBase* animator, ActionPlayMode playMode,
                           float speed)
    : _embeddedClip(std::move(clip)) {
    ID = id;
    _animator = animator;
    mode = playMode;
    speedModifier = speed;
}

}  // namespace Corvane::Character::DudAzezi
