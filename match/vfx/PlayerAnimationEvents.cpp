/*
 * Subscribes to the first animator found at start and turns matching event names into the
 * component's own event lists. Without an animator nothing is subscribed.
 */
#include "match/vfx/PlayerAnimationEvents.h"

#include "engine/animation/Animator.h"
#include "engine/kernel/GameObject.h"

namespace TARN::Player::Visuals {

void PlayerAnimationEvents::Start() {
    auto* animator = GetGameObject()->GetComponentInChildren<Engine::Animator>(true);
    if (!animator) return;
    // The listener is stored in the animator, which may outlive this component, so it holds a
    // reference it can test instead of a raw pointer.
    Engine::Ref<PlayerAnimationEvents> self(this);
    animator->SetEventListener([self](const Engine::AnimationEvent& event, Engine::AnimationState&) {
        if (PlayerAnimationEvents* relay = self.Get()) relay->AnimationEvent(event.name);
    });
}

void PlayerAnimationEvents::AnimationEvent(std::string_view eventName) {
    if (eventName == "TACKLE")
        onTackle.Invoke();
    else if (eventName == "TACKLE_FINISHED")
        onTackleFinished.Invoke();
    else if (eventName == "KNOCK_FINISHED")
        onKnockFinished.Invoke();
}

}  // namespace TARN::Player::Visuals
