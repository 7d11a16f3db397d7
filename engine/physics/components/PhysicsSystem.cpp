/*
 * Keeps collider and rigidbody components matched with objects in the physics world and passes
 * contact events back to them. Components register in process-wide lists even without a system; a
 * new system builds the colliders already listed, and later ones are built as they register.
 * Simulate pushes moved Transforms into the world, steps it, writes body poses back and then
 * delivers the events queued meanwhile. A Rigidbody takes its shape from one collider on its own
 * object, the _shapeCollider. Its other colliders become kinematic part bodies with the same
 * compound number, and colliders without a body become static.
 */
#include "engine/physics/components/PhysicsSystem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/physics/components/Collider.h"
#include "engine/physics/components/Physics.h"
#include "engine/physics/components/Rigidbody.h"

namespace Engine {

namespace Physics::detail {
// The facade's layer matrix and gravity (Physics.cpp).
void ApplySettings(PhysicsWorld& world);
}  // namespace Physics::detail

namespace {

PhysicsSystem* g_current = nullptr;
// Enabled physics components in the order they were enabled; that order
// decides which collider of an object gives its body the shape.
std::vector<Collider*> g_colliders;
std::vector<Rigidbody*> g_bodies;
// Starts at 1 because 0 marks a collider without a body.
std::uint32_t g_nextCompound = 1;

// Accepts null, since a Ref whose target is gone may be passed in; the null and alive tests come
// before any other call on the component.
bool InScene(const Collider* c) {
    return c && c->IsAlive() && !c->IsDestroyPending() && c->IsInPhysicsScene();
}

bool CanReceive(const Component* c) {
    return c && c->IsAlive() && !c->IsDestroyPending() && c->IsActiveAndEnabled();
}

template <typename Fn>
void Guarded(Fn&& fn) {
    // Keeps one failing callback from stopping the remaining receivers. Only std::exception types
    // are caught; anything else unwinds through Deliver, whose Done object still clears
    // _delivering.
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
}

}  // namespace

PhysicsSystem::PhysicsSystem(Application* app) : _app(app) {
    // Thrown before anything is changed. The destructor does not run for a constructor that
    // throws, so g_current goes on naming the existing system.
    if (g_current) throw std::logic_error("only one PhysicsSystem may exist at a time");
    Physics::RegisterComponentTypes();
    // Layer matrix and gravity go in before the first collider is built.
    Physics::detail::ApplySettings(_world);
    _world.SetContactListener(this);
    g_current = this;
    if (_app) _app->AddSystem(this);
    // Loops over a copy, so a change to g_colliders during a build cannot invalidate the
    // iteration.
    for (Collider* c : std::vector(g_colliders)) Build(c);
}

PhysicsSystem::~PhysicsSystem() {
    // Clears the components' pointers into _world before it is destroyed and saves the bodies'
    // velocities. The components stay listed, so a later system can build them again.
    for (Collider* c : g_colliders) Unbuild(c);
    if (_app && Application::Current() == _app) _app->RemoveSystem(this);
    g_current = nullptr;
}

PhysicsSystem* PhysicsSystem::Current() {
    return g_current;
}

Rigidbody* PhysicsSystem::OwningBody(const Collider* c) {
    // Starts at the collider's own object and climbs, so the nearest registered body wins. For a
    // hand under an arm under a character, a collider on the hand belongs to the character's body
    // if neither hand nor arm has a registered one.
    for (Transform* t = c->GetTransform(); t; t = t->GetParent()) {
        for (Rigidbody* rb : t->GetGameObject()->GetComponents<Rigidbody>())
            if (rb->_registered) return rb;
    }
    return nullptr;
}

// ----- registration -----

void PhysicsSystem::Register(Collider* collider) {
    // The flag makes a repeated call harmless; a second entry in g_colliders would be synced twice
    // per step.
    if (collider->_registered) return;
    collider->_registered = true;
    g_colliders.push_back(collider);
    if (g_current) g_current->Build(collider);
}

void PhysicsSystem::Unregister(Collider* collider) {
    if (!collider->_registered) return;
    collider->_registered = false;
    // Leaves the list before the rebuild below, which would otherwise build this collider again.
    std::erase(g_colliders, collider);
    if (!g_current) return;
    Rigidbody* body = collider->_attached;
    // Must be read before Unbuild, which clears both _attached and _shapeCollider.
    const bool gaveShape = body && body->_shapeCollider == collider;
    g_current->Unbuild(collider);
    // Another collider of the object may give the body its shape now.
    if (gaveShape) g_current->RebuildBody(body);
}

void PhysicsSystem::Register(Rigidbody* body) {
    if (body->_registered) return;
    body->_registered = true;
    // Assigned before the rebuild, because Build copies the number into each collider's
    // description.
    body->_compound = g_nextCompound++;
    g_bodies.push_back(body);
    // Colliders already below this object may be static or attached to a body further up; the
    // rebuild moves them to this one.
    if (g_current) g_current->RebuildBody(body);
}

void PhysicsSystem::Unregister(Rigidbody* body) {
    if (!body->_registered) return;
    // Cleared before the rebuild so that OwningBody passes over this body: its colliders then
    // attach to a registered body further up, or become static.
    body->_registered = false;
    std::erase(g_bodies, body);
    if (g_current) {
        g_current->RebuildBody(body);
    }
    body->_compound = 0;
}

void PhysicsSystem::ColliderChanged(Collider* c) {
    // Without a world object there is nothing to update; Build reads the current fields when it
    // makes one.
    if (!g_current || !c->_physics) return;
    try {
        c->_physics->SetTrigger(c->_isTrigger);
        c->_physics->SetMaterial(c->_material);
    } catch (const std::exception& e) {
        Log::Error(c->GetGameObject()->GetName() + ": " + e.what());
    }
    if (c->_shapeDirty) g_current->SyncCollider(c);
}

// ----- building -----

void PhysicsSystem::Build(Collider* c) {
    if (c->_physics) return;
    GameObject* go = c->GetGameObject();
    Transform* t = go->GetTransform();
    const glm::vec3 scale = t->GetLossyScale();
    const glm::vec3 position = t->GetPosition();
    const glm::quat rotation = t->GetRotation();
    Rigidbody* body = OwningBody(c);

    Physics::ColliderDesc desc;
    desc.isTrigger = c->_isTrigger;
    desc.layer = go->GetLayer();
    desc.material = c->_material;
    // Events and queries find their way back to the component through this pointer.
    desc.owner = Physics::PhysicsOwner{c, c->GetLiveness()};
    desc.compound = body ? body->_compound : 0;
    try {
        desc.shape = c->MakeShape(scale);
        // Only the first collider built on the body's own object creates the real body. With a
        // sphere and then a box beside the Rigidbody, the sphere gives the shape and the box
        // becomes a part, as does a collider on a child object.
        if (body && body->GetGameObject() == go && !body->_body) {
            Physics::Rigidbody& made = _world.CreateRigidbody(body->MakeDesc(), desc);
            body->_body = &made;
            body->_shapeCollider = c;
            // Carries on with the velocities Unbuild saved, so a rebuild does not stop a moving
            // body.
            made.SetVelocity(body->_velocity);
            made.SetAngularVelocity(body->_angularVelocity);
            c->_physics = &made.GetCollider();
        } else if (body) {
            Physics::RigidbodyDesc part;
            part.position = position;
            part.rotation = rotation;
            // A part is placed by its Transform, not by forces: when WriteBack moves the body's
            // object, the child's world pose changes and the next SyncCollider moves the part
            // after it.
            part.isKinematic = true;
            part.useGravity = false;
            Physics::Rigidbody& made = _world.CreateRigidbody(part, desc);
            c->_partBody = &made;
            c->_physics = &made.GetCollider();
        } else {
            c->_physics = &_world.CreateStaticCollider(desc, position, rotation);
        }
    } catch (const std::exception& e) {
        Log::Error(go->GetName() + " has no physics shape: " + e.what());
        // The collider stays registered with a null _physics, which SyncTransforms skips; a later
        // RebuildBody that covers it tries again.
        return;
    }
    c->_attached = body;
    c->_syncedPosition = position;
    c->_syncedRotation = rotation;
    c->_syncedScale = scale;
    // SyncCollider never takes version 0 as a match, so the first sync compares the pose in full.
    c->_syncedWorldVersion = 0;
    c->_shapeDirty = false;
}

void PhysicsSystem::Unbuild(Collider* c) {
    Rigidbody* body = c->_attached;
    // The world body goes together with the collider that shaped it, and _physics points at that
    // body's collider, so it is merely cleared below. A collider that was never built matches none
    // of the three branches.
    if (body && body->_shapeCollider == c) {
        // Kept so that a rebuilt body goes on moving.
        if (!body->_isKinematic) {
            body->_velocity = body->_body->GetVelocity();
            body->_angularVelocity = body->_body->GetAngularVelocity();
        }
        _world.Destroy(*body->_body);
        body->_body = nullptr;
        body->_shapeCollider = nullptr;
    } else if (c->_partBody) {
        _world.Destroy(*c->_partBody);
    } else if (c->_physics) {
        _world.Destroy(*c->_physics);
    }
    c->_partBody = nullptr;
    c->_physics = nullptr;
    c->_attached = nullptr;
}

void PhysicsSystem::RebuildBody(Rigidbody* body) {
    Transform* root = body->GetTransform();
    std::vector<Collider*> affected;
    // Gathers attached colliders as well as those under the object, since the latter may change
    // owner. The list keeps registration order, so the earliest collider on the body's object
    // gives the shape again.
    for (Collider* c : g_colliders)
        if (c->_attached == body || (root && c->GetTransform()->IsChildOf(root))) affected.push_back(c);
    // All are taken down before any is built; a shape collider still in place would make Build
    // turn an earlier one into a part.
    for (Collider* c : affected) Unbuild(c);
    if (body->_body) {  // a body whose collider left the list already
        _world.Destroy(*body->_body);
        body->_body = nullptr;
        body->_shapeCollider = nullptr;
    }
    for (Collider* c : affected) Build(c);
}

// ----- stepping -----

void PhysicsSystem::SyncCollider(Collider* c) {
    GameObject* go = c->GetGameObject();
    Transform* t = go->GetTransform();
    // Most colliders (the arena's) never move: an unchanged pose, layer and
    // shape need no look at all.
    const std::uint64_t version = t->WorldVersion();
    if (version != 0 && version == c->_syncedWorldVersion && !c->_shapeDirty &&
        go->GetLayer() == c->_physics->GetLayer())
        return;
    // The rotation first: it refreshes the whole world pose, which the
    // position and scale then read instead of computing again.
    const glm::quat rotation = t->GetRotation();
    try {
        if (go->GetLayer() != c->_physics->GetLayer()) c->_physics->SetLayer(go->GetLayer());
        const glm::vec3 scale = t->GetLossyScale();
        if (c->_shapeDirty || scale != c->_syncedScale) {
            // Marked as done before the shape is built, so a shape that fails is logged once and
            // not again on every step.
            c->_shapeDirty = false;
            c->_syncedScale = scale;
            c->_physics->SetShape(c->MakeShape(scale));
        }
    } catch (const std::exception& e) {
        Log::Error(go->GetName() + ": " + e.what());
    }
    const glm::vec3 position = t->GetPosition();
    // Stored even when the pose turns out equal, so that the next sync can leave at the version
    // check.
    c->_syncedWorldVersion = t->WorldVersion();
    if (position == c->_syncedPosition && rotation == c->_syncedRotation) return;
    Rigidbody* body = c->_attached;
    // A Transform moved by code is a teleport: no sweep, nothing pushed.
    if (body && body->_shapeCollider == c) {
        body->_body->SetPose(position, rotation);
    } else if (c->_partBody) {
        c->_partBody->SetPose(position, rotation);
    } else {
        c->_physics->SetPose(position, rotation);
    }
    c->_syncedPosition = position;
    c->_syncedRotation = rotation;
}

void PhysicsSystem::SyncTransforms() {
    for (Collider* c : g_colliders)
        if (c->_physics) SyncCollider(c);
}

void PhysicsSystem::WriteBack() {
    for (Rigidbody* body : g_bodies) {
        Collider* c = body->_shapeCollider;
        // A body without a built collider has no world body. Parts are not in g_bodies, so their
        // poses are never written to a Transform.
        if (!body->_body || !c) continue;
        const glm::vec3 position = body->_body->GetPosition();
        const glm::quat rotation = body->_body->GetRotation();
        Transform* t = body->GetTransform();
        // Rotation before position throughout: reading the rotation refreshes
        // the cached world pose, so the position is not computed twice.
        if (rotation == t->GetRotation() && position == t->GetPosition()) continue;
        t->SetPositionAndRotation(position, rotation);
        // What the Transform reads back, so the next sync sees no move; with
        // its version the sync need not even look unless code moves it again.
        c->_syncedRotation = t->GetRotation();
        c->_syncedPosition = t->GetPosition();
        c->_syncedWorldVersion = t->WorldVersion();
    }
}

void PhysicsSystem::Simulate(float dt) {
    // A nested step would clear _pending and _contactPool while Deliver is still reading them.
    if (_delivering) {
        Log::Error("PhysicsSystem::Simulate called from a physics callback; ignored");
        return;
    }
    // Written as a negation so that NaN is rejected along with zero and negative steps.
    if (!(dt > 0.0f)) return;
    SyncTransforms();
    // Emptied before the step, because the world reports events through OnTrigger and OnCollision,
    // which fill both lists again.
    _pending.clear();
    _contactPool.clear();
    _world.Step(dt);
    WriteBack();
    Deliver();
}

void PhysicsSystem::OnAfterFixedStep() {
    Simulate(static_cast<float>(Time::fixedDeltaTime()));
}

// ----- events -----

// Nearly every event is a pair touching on and on that nobody listens to.
// Nothing between the step and the delivery can destroy a collider or add a
// listener, so the events before the first that some component may take are
// dropped as they come, before any handle is made; from that one on, every
// event is kept, since its callbacks may change what follows.
bool PhysicsSystem::Keeps(const Collider* a, const Collider* b, std::uint8_t callback) const {
    // If of five events only the fourth has a listener, the first three are dropped and the fourth
    // and fifth are queued.
    if (!_pending.empty()) return true;
    return (Listens(a, callback) || Listens(b, callback)) && InScene(a) && InScene(b);
}

void PhysicsSystem::OnTrigger(const Physics::TriggerEvent& event) {
    auto* a = static_cast<Collider*>(event.trigger->GetOwner());
    auto* b = static_cast<Collider*>(event.other->GetOwner());
    if (!a || !b || !Keeps(a, b, CallbackOf(true, event.phase))) return;
    PendingEvent e;
    e.trigger = true;
    e.phase = event.phase;
    e.a = a;
    e.b = b;
    _pending.push_back(std::move(e));
}

void PhysicsSystem::OnCollision(const Physics::CollisionEvent& event) {
    auto* a = static_cast<Collider*>(event.a->GetOwner());
    auto* b = static_cast<Collider*>(event.b->GetOwner());
    if (!a || !b || !Keeps(a, b, CallbackOf(false, event.phase))) return;
    PendingEvent e;
    e.phase = event.phase;
    e.a = a;
    e.b = b;
    e.relativeVelocity = event.relativeVelocity;
    // An offset and a count instead of a pointer, because the pool may reallocate as it grows.
    // With 5 contacts pooled, an event with 3 gets firstContact 5 and covers entries 5 to 7.
    e.firstContact = static_cast<std::uint32_t>(_contactPool.size());
    e.contactCount = static_cast<std::uint32_t>(event.contacts.size());
    _contactPool.insert(_contactPool.end(), event.contacts.begin(), event.contacts.end());
    _pending.push_back(std::move(e));
}

void PhysicsSystem::Deliver() {
    _delivering = true;
    // Clears the flag however the function is left; if it stayed set, every later Simulate would
    // be refused.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{_delivering};
    for (const PendingEvent& e : _pending) {
        if (!InScene(e.a.Get()) || !InScene(e.b.Get())) continue;
        DeliverTo(e.a.Get(), e.b.Get(), e, false);
        // Checked again because the first side's callbacks may have destroyed or disabled either
        // collider.
        if (!InScene(e.a.Get()) || !InScene(e.b.Get())) continue;
        DeliverTo(e.b.Get(), e.a.Get(), e, true);
    }
}

bool PhysicsSystem::Listens(const Collider* receiver, std::uint8_t callback) {
    const GameObject* object = receiver->GetGameObject();
    if (object->MayReceivePhysics(callback)) return true;
    const Rigidbody* body = receiver->_attached;
    const GameObject* bodyObject = body ? body->GetGameObject() : nullptr;
    // Asks the same two objects DeliverTo gathers receivers from, the collider's and its body's;
    // the two must stay in agreement or events are lost.
    return bodyObject && bodyObject != object && bodyObject->MayReceivePhysics(callback);
}

std::uint8_t PhysicsSystem::CallbackOf(bool trigger, Physics::ContactPhase phase) {
    using Physics::ContactPhase;
    switch (phase) {
        case ContactPhase::Enter:
            return trigger ? kTriggerEnter : kCollisionEnter;
        case ContactPhase::Stay:
            return trigger ? kTriggerStay : kCollisionStay;
        case ContactPhase::Exit:
            return trigger ? kTriggerExit : kCollisionExit;
    }
    // A phase outside the three cases asks for every callback, so the listener test does not
    // filter it by kind.
    return kAllPhysicsCallbacks;
}

void PhysicsSystem::DeliverTo(Collider* receiver, Collider* other, const PendingEvent& e, bool flip) {
    // Most pairs touch on every step and nobody listens for it: skip them
    // before gathering anything.
    if (!Listens(receiver, CallbackOf(e.trigger, e.phase))) return;
    Rigidbody* body = receiver->_attached;
    // Handles are collected before any callback runs, since a callback may add or remove
    // components on the objects being walked.
    _receivers.clear();
    for (Component* c : receiver->GetGameObject()->GetAllComponents()) _receivers.emplace_back(c);
    // The body's object also hears the events of colliders on its children. When both are the same
    // object it is skipped, so no component is called twice.
    if (body && body->GetGameObject() != receiver->GetGameObject())
        for (Component* c : body->GetGameObject()->GetAllComponents()) _receivers.emplace_back(c);

    const Ref<Collider> otherRef(other);
    if (!e.trigger) {
        _collision.collider = other;
        _collision.rigidbody = other->_attached;
        // Events are recorded from the side of a, so b gets the opposite signs: a normal of (0, 1,
        // 0) reaches b as (0, -1, 0), and a velocity of 5 along x as -5.
        _collision.relativeVelocity = flip ? -e.relativeVelocity : e.relativeVelocity;
        // The one _collision is refilled for each side; clear keeps the vector's capacity for the
        // next delivery.
        _collision.contacts.clear();
        for (std::uint32_t i = 0; i < e.contactCount; ++i) {
            const Physics::ContactPoint& p = _contactPool[e.firstContact + i];
            _collision.contacts.push_back(
                {p.point, flip ? -p.normal : p.normal, p.separation, p.impulse, receiver, other});
        }
    }
    for (const Ref<Component>& ref : _receivers) {
        Component* c = ref.Get();
        // An earlier callback may have destroyed or switched off either side.
        if (!CanReceive(c) || !InScene(otherRef.Get())) continue;
        Guarded([&] {
            using Physics::ContactPhase;
            if (e.trigger) {
                switch (e.phase) {
                    case ContactPhase::Enter:
                        c->OnTriggerEnter(other);
                        break;
                    case ContactPhase::Stay:
                        c->OnTriggerStay(other);
                        break;
                    case ContactPhase::Exit:
                        c->OnTriggerExit(other);
                        break;
                }
            } else {
                switch (e.phase) {
                    case ContactPhase::Enter:
                        c->OnCollisionEnter(_collision);
                        break;
                    case ContactPhase::Stay:
                        c->OnCollisionStay(_collision);
                        break;
                    case ContactPhase::Exit:
                        c->OnCollisionExit(_collision);
                        break;
                }
            }
        });
    }
}

}  // namespace Engine
