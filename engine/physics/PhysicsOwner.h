#pragma once
// The object a collider or body belongs to, kept opaque so the physics layer
// needs nothing from the object model above it. Queries and contact events
// lead back to `userData`; the optional liveness record lets the world tell a
// destroyed owner from a live one, so it never hands out or calls into an
// owner that is gone while its collider is still waiting to be removed.
#include <memory>

#include "engine/base/Object.h"

namespace Engine::Physics {

struct PhysicsOwner {
    void* userData = nullptr;                     // what queries and events report; may be null
    std::shared_ptr<Engine::Liveness> liveness;   // optional; owner counts as destroyed once its target is null

    bool IsAlive() const { return !liveness || liveness->target != nullptr; }
};

}  // namespace Engine::Physics
