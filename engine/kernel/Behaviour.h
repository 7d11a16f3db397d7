#pragma once
// A Component that can be switched on and off and can run routines. The
// game's scripted components derive from it.
#include "engine/kernel/Component.h"
#include "engine/kernel/Routine.h"

namespace Engine {

class Behaviour : public Component {
public:
    bool IsEnabled() const override { return _enabled; }
    bool enabled() const { return _enabled; }
    // Disabling delivers OnDisable (when it was active) and stops this
    // behaviour's routines.
    void SetEnabled(bool enabled);

    // Starts a routine owned by this behaviour; it runs to its first wait
    // inside this call. Fails (logged error, empty handle) when the behaviour
    // is not active and enabled.
    RoutineHandle StartCoroutine(Routine routine);
    // Stops one of this behaviour's routines; a finished one is ignored.
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

private:
    bool _enabled = true;
};

}  // namespace Engine
