/*
 * Switches the transition objects on and off and turns the events of TransitionEvents into the
 * isClosing flag that the scene loader polls. The finished listener lives from Awake to OnDestroy,
 * while the closed listener is added for each show and dropped when the view is covered or Hide
 * runs.
 */
#include "app/scenes/ScreenTransition.h"

#include <stdexcept>
#include <string>

#include "app/scenes/TransitionEvents.h"

namespace TARN::Scenes {

void ScreenTransition::Awake() {
    // The listener holds a Ref and tests it, so a call after this object is gone does nothing.
    Engine::Ref<ScreenTransition> self(this);
    _finishedListener = TransitionEvents::AddFinishedListener([self] {
        if (ScreenTransition* me = self.Get()) me->Hide();
    });
    for (const auto& transition : _inGameTransitions)
        if (Engine::GameObject* object = transition.Get()) object->SetActive(false);
}

void ScreenTransition::OnDestroy() {
    StopListeningForClosed();
    if (_finishedListener) TransitionEvents::RemoveFinishedListener(_finishedListener);
    _finishedListener = 0;
}

void ScreenTransition::ShowInGame(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _inGameTransitions.size())
        throw std::out_of_range("No screen transition " + std::to_string(index));
    // Clears the previous show first; since Hide resets isClosing, the flag can only be set after
    // it.
    Hide();
    isClosing = true;
    Engine::Ref<ScreenTransition> self(this);
    _closedListener = TransitionEvents::AddReachedClosedListener([self] {
        if (ScreenTransition* me = self.Get()) me->OnClosedReached();
    });
    // Activated last, so the closed listener is in place before the animation starts.
    if (Engine::GameObject* object = _inGameTransitions[index].Get()) object->SetActive(true);
}

void ScreenTransition::Hide() {
    for (const auto& transition : _inGameTransitions)
        if (Engine::GameObject* object = transition.Get()) object->SetActive(false);
    StopListeningForClosed();
    isClosing = false;
}

void ScreenTransition::OnClosedReached() {
    StopListeningForClosed();
    isClosing = false;
}

void ScreenTransition::StopListeningForClosed() {
    if (_closedListener) TransitionEvents::RemoveReachedClosedListener(_closedListener);
    _closedListener = 0;
}

}  // namespace TARN::Scenes
