#pragma once
// What the world reports after each step: trigger and collision events for
// every pair whose contact began, lasted or ended during the step. Events
// come in ascending order of the pair's collider ids (lower id first), so the
// same run always reports them in the same order. One event per pair: the
// receiver passes it on to both owners.
#include <cstdint>
#include <span>

#include <glm/vec3.hpp>

namespace Engine::Physics {

class Collider;

enum class ContactPhase { Enter, Stay, Exit };

struct ContactPoint {
    glm::vec3 point{0.0f};   // world position, on the surface of b
    glm::vec3 normal{0.0f};  // unit, points from b toward a (the way a is pushed out of b)
    float separation = 0.0f; // negative while penetrating
    float impulse = 0.0f;    // normal impulse the solver applied this step, N*s
};

// A trigger collider and something overlapping it. When both are triggers,
// `trigger` is the one with the lower id.
struct TriggerEvent {
    ContactPhase phase = ContactPhase::Enter;
    Collider* trigger = nullptr;
    Collider* other = nullptr;
};

// Two solid colliders touching; at least one of them is on a dynamic body.
struct CollisionEvent {
    ContactPhase phase = ContactPhase::Enter;
    Collider* a = nullptr;               // the lower id
    Collider* b = nullptr;
    glm::vec3 relativeVelocity{0.0f};    // a's velocity minus b's, both taken before the step
    std::span<const ContactPoint> contacts;  // empty on Exit; valid only during the callback
};

// Receives the events of each Step. Called on the stepping thread, after the
// whole step has run; it may destroy colliders and bodies (events that still
// name them are then dropped) but must not call Step.
class ContactListener {
public:
    virtual ~ContactListener() = default;
    virtual void OnTrigger(const TriggerEvent& event) {}
    virtual void OnCollision(const CollisionEvent& event) {}
};

}  // namespace Engine::Physics
