#pragma once
// Marks a scene object that must be gone as soon as the scene runs: it
// destroys its own object, with the deferred destroy, when it wakes.
#include "engine/kernel/Behaviour.h"

class DestroyOnAwake final : public Engine::Behaviour {
public:
    // Registers the component's type name for templates (idempotent). Only
    // JSON names this type, so nothing else links it in.
    static void RegisterType();

private:
    void Awake() override;
};
