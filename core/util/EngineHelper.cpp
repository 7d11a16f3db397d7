/*
 * Destroys the game objects of a transform's direct children; the object overload forwards to the
 * transform one, and null does nothing in either.
 */
#include "core/util/EngineHelper.h"

#include <vector>

#include "engine/kernel/World.h"

void EngineHelper::DestroyChildren(Engine::GameObject* object) {
    if (object) DestroyChildren(object->GetTransform());
}

void EngineHelper::DestroyChildren(Engine::Transform* transform) {
    if (!transform) return;
    const std::vector<Engine::Transform*> children = transform->GetChildren();
    for (Engine::Transform* child : children) Engine::Destroy(child->GetGameObject());
}
