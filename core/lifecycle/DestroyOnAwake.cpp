/*
 * Destroys the component's whole object on waking, and registers the type by name unless it is
 * already known.
 */
#include "core/lifecycle/DestroyOnAwake.h"

#include "engine/kernel/TypeRegistry.h"
#include "engine/kernel/World.h"

void DestroyOnAwake::RegisterType() {
    if (!Engine::TypeRegistry::Of<DestroyOnAwake>())
        Engine::TypeRegistry::Register<DestroyOnAwake>("DestroyOnAwake");
}

void DestroyOnAwake::Awake() {
    Engine::Destroy(GetGameObject());
}
