#pragma once
// Clearing containers: the direct children are listed first, then each is
// destroyed with the deferred destroy, so the list is not changed under the loop.
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"

class EngineHelper {
public:
    static void DestroyChildren(Engine::GameObject* object);
    static void DestroyChildren(Engine::Transform* transform);
};
