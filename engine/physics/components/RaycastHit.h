#pragma once
// One result of a ray or sphere cast of the Physics facade. An entry the
// cast did not fill stays as it was (null collider, distance 0 when fresh).
#include <glm/vec3.hpp>

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};   // world contact point; the cast origin when the sphere starts inside
    glm::vec3 normal{0.0f};  // surface normal facing the caster
    float distance = 0.0f;   // travelled along the direction; 0 when the sphere starts inside

    GameObject* GetGameObject() const;
    Transform* GetTransform() const;
    Rigidbody* GetRigidbody() const;  // the collider's attached body, null when static
};

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction { Collide, Ignore };

}  // namespace Engine
