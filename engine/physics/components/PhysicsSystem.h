#pragma once
// The physics scene of the running game: an Application system that owns the
// PhysicsWorld and keeps it in step with the physics components.
//
// Each fixed step, after FixedUpdate (so moves made there count):
//   1. Transforms moved by code, objects whose layer or scale changed, are
//      pushed into the world (SyncTransforms);
//   2. the world steps once by Time::fixedDeltaTime;
//   3. every body's pose is written back to its Transform;
//   4. trigger and collision events go to every enabled component of both
//      objects (and of the attached body's object when that is another).
// Events are gathered during the step and delivered after the write-back,
// outside the world's own dispatch, so a callback may destroy anything. An
// event is dropped when either collider has been destroyed (or is about to
// be) by then, and a receiver that has been destroyed or disabled gets
// nothing.
//
// Components register themselves on OnEnable and leave on OnDisable, whether
// or not a PhysicsSystem exists; a system made later takes up every
// registered component, and destroying it takes every body out, leaving
// the components registered for the next one. One system at a time.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/kernel/Application.h"
#include "engine/physics/ContactEvents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/components/Collision.h"

namespace Engine {

class Collider;
class Component;
class Rigidbody;

class PhysicsSystem final : public ISystem, private Physics::ContactListener {
public:
    // Registers the physics component types, applies the layer matrix and
    // gravity of the Physics facade, and joins `app` (when given).
    explicit PhysicsSystem(Application* app = Application::Current());
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    // The live system, null when none.
    static PhysicsSystem* Current();

    Physics::PhysicsWorld& GetWorld() { return _world; }
    const Physics::PhysicsWorld& GetWorld() const { return _world; }

    // Step 1 above, also for queries that must see this frame's moves.
    void SyncTransforms();
    // Steps 1 to 4 with an explicit step length (OnAfterFixedStep uses the
    // fixed step). A step of 0 moves nothing and delivers nothing.
    void Simulate(float dt);

    void OnAfterFixedStep() override;

    // --- engine side, called by the components ---
    static void Register(Collider* collider);
    static void Unregister(Collider* collider);
    static void Register(Rigidbody* body);
    static void Unregister(Rigidbody* body);
    // The collider's shape, trigger flag or material changed.
    static void ColliderChanged(Collider* collider);

private:
    struct PendingEvent {
        bool trigger = false;
        Physics::ContactPhase phase = Physics::ContactPhase::Enter;
        Ref<Collider> a;  // the trigger, or the lower-id collider
        Ref<Collider> b;
        glm::vec3 relativeVelocity{0.0f};  // a's minus b's
        std::uint32_t firstContact = 0;    // into _contactPool
        std::uint32_t contactCount = 0;
    };

    void OnTrigger(const Physics::TriggerEvent& event) override;
    // Whether the event is to be kept for delivery (see OnTrigger).
    bool Keeps(const Collider* a, const Collider* b, std::uint8_t callback) const;
    void OnCollision(const Physics::CollisionEvent& event) override;

    // The nearest registered Rigidbody on the collider's object or an ancestor.
    static Rigidbody* OwningBody(const Collider* collider);
    void Build(Collider* collider);
    void Unbuild(Collider* collider);
    // Rebuilds every collider that belongs, or would belong, to `body`.
    void RebuildBody(Rigidbody* body);
    void SyncCollider(Collider* collider);
    void WriteBack();
    void Deliver();
    static std::uint8_t CallbackOf(bool trigger, Physics::ContactPhase phase);
    // Whether any component could take the callback for this receiver.
    static bool Listens(const Collider* receiver, std::uint8_t callback);
    void DeliverTo(Collider* receiver, Collider* other, const PendingEvent& event, bool flip);

    Physics::PhysicsWorld _world;
    Application* _app = nullptr;
    std::vector<PendingEvent> _pending;
    std::vector<Physics::ContactPoint> _contactPool;
    std::vector<Ref<Component>> _receivers;  // reused per delivery
    Collision _collision;                    // reused per delivery
    bool _delivering = false;
};

}  // namespace Engine
