#pragma once
// Small builders shared by the physics tests: descriptions, a floor, and a
// listener that records every event as plain values.
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace PhysicsTest {

using namespace Engine::Physics;

inline ColliderDesc Desc(ColliderShape shape, int layer = 0, bool trigger = false) {
    ColliderDesc d;
    d.shape = std::move(shape);
    d.layer = layer;
    d.isTrigger = trigger;
    return d;
}

inline RigidbodyDesc BodyAt(glm::vec3 position, bool kinematic = false, bool gravity = true) {
    RigidbodyDesc d;
    d.position = position;
    d.isKinematic = kinematic;
    d.useGravity = gravity;
    return d;
}

// A 40 x 40 slab whose top face is y = 0.
inline Collider& AddFloor(PhysicsWorld& world, int layer = 0) {
    return world.CreateStaticCollider(Desc(ColliderShape::Box({40.0f, 1.0f, 40.0f}), layer), {0.0f, -0.5f, 0.0f});
}

struct Recorded {
    bool trigger = false;
    ContactPhase phase = ContactPhase::Enter;
    std::uint32_t first = 0;   // trigger id, or a's id
    std::uint32_t second = 0;  // other's id, or b's id
    int step = 0;
    glm::vec3 normal{0.0f};     // first contact's, collisions only
    glm::vec3 point{0.0f};
    glm::vec3 relativeVelocity{0.0f};
    size_t contactCount = 0;
};

struct EventLog : ContactListener {
    std::vector<Recorded> events;
    int step = 0;

    void OnTrigger(const TriggerEvent& e) override {
        events.push_back({true, e.phase, e.trigger->GetId(), e.other->GetId(), step});
    }
    void OnCollision(const CollisionEvent& e) override {
        Recorded r{false, e.phase, e.a->GetId(), e.b->GetId(), step};
        if (!e.contacts.empty()) {
            r.normal = e.contacts[0].normal;
            r.point = e.contacts[0].point;
        }
        r.relativeVelocity = e.relativeVelocity;
        r.contactCount = e.contacts.size();
        events.push_back(r);
    }
    size_t Count(bool trigger, ContactPhase phase) const {
        size_t n = 0;
        for (const auto& e : events) n += (e.trigger == trigger && e.phase == phase) ? 1 : 0;
        return n;
    }
};

inline void StepFor(PhysicsWorld& world, int steps, EventLog* log = nullptr, float dt = 0.02f) {
    for (int i = 0; i < steps; ++i) {
        if (log) ++log->step;
        world.Step(dt);
    }
}

}  // namespace PhysicsTest
