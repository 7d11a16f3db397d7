#pragma once
// What a component receives in OnCollisionEnter/Stay/Exit: the other side of
// the pair and the contact points, seen from the receiving object. The
// PhysicsSystem reuses one Collision per delivery; copy it to keep it.
#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    glm::vec3 point{0.0f};   // world position on the surface
    glm::vec3 normal{0.0f};  // unit, from the other collider toward this one (the way this one is pushed out)
    float separation = 0.0f;  // negative while penetrating
    float impulse = 0.0f;     // normal impulse of the step, N*s
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    Collider* collider = nullptr;        // the other collider
    Rigidbody* rigidbody = nullptr;      // the other collider's body; null when it is static
    glm::vec3 relativeVelocity{0.0f};    // this side's velocity minus the other's, before the step
    std::vector<ContactPoint> contacts;  // empty on Exit

    GameObject* GetGameObject() const;  // the other collider's object
    Transform* GetTransform() const;
    std::size_t GetContactCount() const { return contacts.size(); }
    const ContactPoint& GetContact(std::size_t index) const { return contacts.at(index); }
};

}  // namespace Engine
