/*
 * Switches a behaviour on and off and hands its routines to the scheduler under its own pointer.
 */
#include "engine/kernel/Behaviour.h"

#include "engine/base/Log.h"

namespace Engine {

void Behaviour::SetEnabled(bool enabled) {
    // Setting the same value again must not reach World as a change.
    if (enabled == _enabled) return;
    _enabled = enabled;
    EnabledChanged();
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    if (!IsActiveAndEnabled()) {
        Log::Error("Coroutine couldn't be started because " + GetName() + " is not active and enabled");
        return {};
    }
    // StopAllCoroutines later passes this same pointer.
    return RoutineScheduler::Start(std::move(routine), GetLiveness(), this, this);
}

void Behaviour::StopCoroutine(const RoutineHandle& handle) {
    handle.Stop();
}

void Behaviour::StopAllCoroutines() {
    RoutineScheduler::StopAll(this);
}

}  // namespace Engine
