/*
 * Owns the bodies and static colliders and keeps Bullet's world in line with them. Creation,
 * destruction and re-filtering go through AddToBullet and RemoveFromBullet, which also mark the
 * cached query data stale; Bullet asks ShouldPair, through PairFilter, which pairs to admit. Step
 * prepares the bodies, refreshes outstanding bounds, runs Bullet, reads the bodies back, then
 * collects and dispatches contacts. Objects destroyed during that dispatch are parked until it
 * ends, because queued events still point to them.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletShape.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/ContactTracker.h"

namespace Engine::Physics {

namespace {

// Bullet asks for combined material values through one process-wide hook;
// every collider opts in, so each new contact point gets the engine-style
// combination of both colliders' materials instead of Bullet's product.
bool CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                      const btCollisionObjectWrapper* w1, int, int) {
    const Collider* a = ColliderOf(w0->getCollisionObject());
    const Collider* b = ColliderOf(w1->getCollisionObject());
    // Without two colliders the point keeps the values Bullet has already computed for it.
    if (!a || !b) return false;
    const PhysicsMaterial& ma = a->GetMaterial();
    const PhysicsMaterial& mb = b->GetMaterial();
    // Friction 0.6 with Average against 0.2 with Minimum uses Minimum, the higher mode, and gives
    // 0.2.
    cp.m_combinedFriction = PhysicsMaterial::Combine(ma.friction, ma.frictionCombine, mb.friction, mb.frictionCombine);
    cp.m_combinedRestitution =
        PhysicsMaterial::Combine(ma.bounciness, ma.bounceCombine, mb.bounciness, mb.bounceCombine);
    return false;
}

// Every object joins every group: the pair filter alone decides.
constexpr int kAllGroups = -1;

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const Collider* a = ColliderOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
    const Collider* b = ColliderOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
    // An object with no collider has no pair rules to apply, so its pairs are admitted.
    if (!a || !b) return true;
    return world->ShouldPair(*a, *b);
}

PhysicsWorld::PhysicsWorld() : _bullet(std::make_unique<BulletWorld>()), _contacts(std::make_unique<ContactTracker>()) {
    std::fill(std::begin(_layerMatrix), std::end(_layerMatrix), 0xFFFFFFFFu);
    gContactAddedCallback = &CombineMaterials;
    // Bullet looks up the algorithm by the ordered pair of shape types, so each combination is
    // registered both ways round.
    for (int round : {SPHERE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE}) {
        _bullet->dispatcher.registerCollisionCreateFunc(round, BOX_SHAPE_PROXYTYPE, &_bullet->roundBox);
        _bullet->dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, round, &_bullet->boxRound);
        _bullet->dispatcher.registerCollisionCreateFunc(round, TRIANGLE_MESH_SHAPE_PROXYTYPE, &_bullet->roundMesh);
        _bullet->dispatcher.registerCollisionCreateFunc(TRIANGLE_MESH_SHAPE_PROXYTYPE, round, &_bullet->meshRound);
    }
    _bullet->filter.world = this;
    _bullet->world.getPairCache()->setOverlapFilterCallback(&_bullet->filter);
    _bullet->world.setGravity(ToBt(_gravity));
    // Only moving objects need fresh bounds each step; static colliders
    // refresh theirs when moved.
    _bullet->world.setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
    // Bullet's world walks its objects when destroyed; take them out first.
    for (auto& body : _bodies) RemoveFromBullet(*body->_collider);
    // The owning vectors are declared after _bullet and so are freed before it; anything left in
    // Bullet's world would be a dangling pointer by then.
    for (auto& collider : _statics) RemoveFromBullet(*collider);
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    _gravity = gravity;
    _bullet->world.setGravity(ToBt(gravity));
    for (auto& body : _bodies) {
        body->ApplyGravity();
        // A sleeping body is not simulated, so it would ignore the new gravity until something
        // else woke it.
        if (body->UsesGravity()) body->WakeUp();
    }
}

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
    if (layerA < 0 || layerA >= LayerMask::kMaxLayers || layerB < 0 || layerB >= LayerMask::kMaxLayers) {
        throw std::out_of_range("Physics layer out of range: " + std::to_string(layerA) + ", " + std::to_string(layerB));
    }
    // Stops here when nothing changes, since the re-filter below re-inserts every object.
    if (GetLayerCollision(layerA, layerB) == collide) return;
    if (collide) {
        // Both rows are written to keep the matrix symmetric: layers 3 and 5 set bit 5 in row 3
        // and bit 3 in row 5.
        _layerMatrix[layerA] |= 1u << layerB;
        _layerMatrix[layerB] |= 1u << layerA;
    } else {
        _layerMatrix[layerA] &= ~(1u << layerB);
        _layerMatrix[layerB] &= ~(1u << layerA);
    }
    // Existing broadphase pairs were admitted under the old matrix.
    for (auto& body : _bodies) Refilter(*body->_collider);
    for (auto& collider : _statics) Refilter(*collider);
}

bool PhysicsWorld::GetLayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= LayerMask::kMaxLayers || layerB < 0 || layerB >= LayerMask::kMaxLayers) return false;
    return (_layerMatrix[layerA] >> layerB) & 1u;
}

bool PhysicsWorld::ShouldPair(const Collider& a, const Collider& b) const {
    if (a._destroyed || b._destroyed) return false;
    if (!GetLayerCollision(a._layer, b._layer)) return false;
    // Compound 0 means the collider belongs to none, so two zeros must not count as a shared one.
    if (a._compound != 0 && a._compound == b._compound) return false;
    // Decided before the dynamic test because any body is enough for a trigger, even a kinematic
    // one, while a solid pair needs a dynamic side.
    if (a._isTrigger || b._isTrigger) return a._body != nullptr || b._body != nullptr;
    const bool aDynamic = a._body && !a._body->_kinematic;
    const bool bDynamic = b._body && !b._body->_kinematic;
    return aDynamic || bDynamic;
}

void PhysicsWorld::AddToBullet(Collider& collider) {
    collider._queryBoundsStale = true;
    _queryCollidersStale = true;
    btDiscreteDynamicsWorld& world = _bullet->world;
    if (Rigidbody* body = collider._body) {
        world.addRigidBody(body->_body.get(), kAllGroups, kAllGroups);
        if (body->_kinematic) {
            // Keeps Bullet from putting a kinematic body to sleep.
            body->_body->forceActivationState(DISABLE_DEACTIVATION);
        } else {
            // A dynamic body enters awake with its sleep timer at zero, so a re-filtered body also
            // gets to react to its new pairs.
            body->_body->forceActivationState(ACTIVE_TAG);
            body->_body->setDeactivationTime(0.0f);
        }
    } else {
        world.addCollisionObject(collider._object, kAllGroups, kAllGroups);
        // Static objects count as asleep, so Bullet skips their pairs with
        // sleeping bodies.
        collider._object->forceActivationState(ISLAND_SLEEPING);
    }
}

void PhysicsWorld::MarkBoundsStale(Collider& collider) {
    collider._queryBoundsStale = true;
    // The flag keeps each collider in the list at most once; RemoveFromBullet relies on this when
    // it erases a single entry.
    if (collider._boundsStale) return;
    collider._boundsStale = true;
    _staleBounds.push_back(&collider);
}

void PhysicsWorld::RefreshStaleBounds() const {
    for (Collider* c : _staleBounds) {
        c->_boundsStale = false;
        // Without a broadphase handle the object is not in Bullet's world and has no bounds there
        // to update.
        if (c->_object->getBroadphaseHandle()) _bullet->world.updateSingleAabb(c->_object);
    }
    _staleBounds.clear();
}

void PhysicsWorld::QueryBounds(const Collider& c, btVector3& min, btVector3& max) const {
    if (c._queryBoundsStale) {
        // The box is computed on the first query after a change and then reused. Whatever moves or
        // reshapes the object must set _queryBoundsStale, or queries go on seeing the old box.
        c._object->getCollisionShape()->getAabb(c._object->getWorldTransform(), c._queryMin, c._queryMax);
        c._queryBoundsStale = false;
        c._queryRoundStale = true;
    }
    min = c._queryMin;
    max = c._queryMax;
}

void PhysicsWorld::RemoveFromBullet(Collider& collider) {
    _queryCollidersStale = true;
    if (collider._boundsStale) {
        collider._boundsStale = false;
        // The list holds raw pointers, so a collider about to be freed must not stay in it.
        _staleBounds.erase(std::find(_staleBounds.begin(), _staleBounds.end(), &collider));
    }
    if (collider._object->getBroadphaseHandle()) _bullet->world.removeCollisionObject(collider._object);
}

void PhysicsWorld::Refilter(Collider& collider) {
    if (collider._destroyed) return;
    // Removal discards the object's broadphase pairs, and insertion finds them again through the
    // filter. The contact tracker is not told, so a touching pair that is no longer admitted ends
    // with an Exit after the next step.
    RemoveFromBullet(collider);
    AddToBullet(collider);
}

Collider& PhysicsWorld::CreateStaticCollider(const ColliderDesc& desc, const glm::vec3& position,
                                             const glm::quat& rotation) {
    std::unique_ptr<Collider> collider(new Collider(*this, _nextId, desc, nullptr, true));
    // Advanced only once the constructor has succeeded, so a rejected description uses up no id.
    ++_nextId;
    const btTransform t = collider->ObjectOf(ToBt(position, rotation));
    collider->_object->setWorldTransform(t);
    collider->_object->setInterpolationWorldTransform(t);
    AddToBullet(*collider);
    _statics.push_back(std::move(collider));
    // The vector holds pointers, so this reference stays valid when later creations make it grow.
    return *_statics.back();
}

Rigidbody& PhysicsWorld::CreateRigidbody(const RigidbodyDesc& body, const ColliderDesc& collider) {
    std::unique_ptr<Rigidbody> created(new Rigidbody(*this, _nextId, body, collider));
    ++_nextId;
    AddToBullet(*created->_collider);
    _bodies.push_back(std::move(created));
    return *_bodies.back();
}

void PhysicsWorld::Destroy(Collider& collider) {
    if (collider._body) throw std::invalid_argument("Destroy the Rigidbody of a body's collider instead");
    auto it = std::find_if(_statics.begin(), _statics.end(), [&](const auto& c) { return c.get() == &collider; });
    if (it == _statics.end()) throw std::invalid_argument("Collider is not a live collider of this world");
    RemoveFromBullet(collider);
    collider._destroyed = true;
    // Without this the next Collect would report an Exit for a collider that may already be freed.
    _contacts->Forget(collider);
    // Moving the pointer out leaves a null slot for the erase below. Outside a dispatch nothing is
    // moved and the erase itself frees the collider.
    if (_dispatching) _deadStatics.push_back(std::move(*it));
    _statics.erase(it);
}

void PhysicsWorld::Destroy(Rigidbody& body) {
    auto it = std::find_if(_bodies.begin(), _bodies.end(), [&](const auto& b) { return b.get() == &body; });
    if (it == _bodies.end()) throw std::invalid_argument("Rigidbody is not a live body of this world");
    RemoveFromBullet(*body._collider);
    body._collider->_destroyed = true;
    _contacts->Forget(*body._collider);
    if (_dispatching) _deadBodies.push_back(std::move(*it));
    _bodies.erase(it);
}

void PhysicsWorld::Step(float dt) {
    // A nested step would rebuild the event and point lists that Dispatch is still walking.
    if (_dispatching) throw std::logic_error("PhysicsWorld::Step called from a contact callback");
    // Written as a negation so that NaN is turned away along with zero and negative values. No
    // events are sent in that case.
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    for (auto& body : _bodies) body->BeforeStep(dt);
    // The step refreshes the bounds of every awake object itself.
    for (Collider* c : _staleBounds) {
        c->_boundsStale = false;
        // Static colliders are kept in a sleeping state, so one that was moved gets its new bounds
        // here.
        if (!c->_object->isActive() && c->_object->getBroadphaseHandle())
            _bullet->world.updateSingleAabb(c->_object);
    }
    _staleBounds.clear();
    // maxSubSteps 0: exactly one step of dt, no interpolation.
    _bullet->world.stepSimulation(dt, 0, dt);
    for (auto& body : _bodies) {
        body->AfterStep();
        // Statics are left out because the step does not move them.
        body->_collider->_queryBoundsStale = true;
    }
    _contacts->Collect(_bullet->dispatcher);

    _dispatching = true;
    // A guard object, so that an exception from the listener also clears the flag and frees the
    // parked objects; otherwise every later Step would throw.
    struct EndDispatch {
        PhysicsWorld& world;
        ~EndDispatch() {
            world._dispatching = false;
            world._deadBodies.clear();
            world._deadStatics.clear();
        }
    } end{*this};
    _contacts->Dispatch(*this);
}

}  // namespace Engine::Physics
