#pragma once
// One result of a ray or sphere cast, written into the caller's buffer.
#include <glm/vec3.hpp>

namespace Engine::Physics {

class Collider;

// Whether a query reports trigger colliders.
enum class QueryTriggers { Collide, Ignore };

struct RaycastHit {
    Collider* collider = nullptr;
    void* owner = nullptr;         // the collider's owner userData, may be null
    glm::vec3 point{0.0f};         // world contact point; the cast origin for a start overlap
    glm::vec3 normal{0.0f};        // surface normal facing the caster; minus the direction for a start overlap
    float distance = 0.0f;         // travelled along the direction; 0 for a start overlap
};

}  // namespace Engine::Physics
