#pragma once
// The physics scene: bodies, static colliders, the layer matrix, one fixed
// step per Step call, contact events and queries. Built on Bullet; nothing of
// Bullet shows at this interface.
//
// Stepping. Step(dt) runs exactly one simulation step of dt seconds: the
// game's loop accumulates time and calls it once per fixed step, so there is
// no sub-stepping or interpolation here. A step of 0 (time scale 0) does
// nothing. The same sequence of calls gives bit-identical results run to run.
//
// Pair rules (as in the usual game engines):
// - two colliders interact only when the layer matrix lets their layers,
//   and never when they share a compound (parts of one body);
// - solid pairs collide and report only when at least one side is a dynamic
//   body: static and kinematic colliders pass through each other silently;
// - a pair with a trigger overlaps (never collides) and reports when at
//   least one side has a body, kinematic included; two static colliders
//   never report.
//
// Events. After each step the listener gets Enter, Stay and Exit events in
// pair order (see ContactEvents.h). Events are never delivered for a collider
// whose owner is destroyed. A collider destroyed while touching something
// ends its pairs silently: no Exit is reported, to either side, because the
// event would have to name a collider that no longer exists. An exception
// from the listener ends that step's events and propagates out of Step.
//
// Queries write into the caller's buffers and allocate nothing in steady
// state. They see the world as of the last step and teleports since. Hits on
// colliders of destroyed owners are left out. An infinite distance is
// limited to kUnboundedQueryDistance.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

class btVector3;

#include "engine/physics/Collider.h"
#include "engine/physics/ContactEvents.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace Engine::Physics {

struct BulletWorld;
class ContactTracker;
struct RoundShape;

class PhysicsWorld {
public:
    // Far beyond any arena; keeps swept volumes and hit distances finite.
    static constexpr float kUnboundedQueryDistance = 1000.0f;
    // Solid pairs closer than this count as touching (resting contact).
    static constexpr float kContactOffset = 0.01f;
    // Up to this many colliders every query (rays, sphere casts and
    // overlaps alike) walks the colliders itself instead of asking the
    // broadphase.
    static constexpr std::size_t kDirectQueryLimit = 128;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    glm::vec3 GetGravity() const { return _gravity; }
    void SetGravity(const glm::vec3& gravity);

    // The layer matrix, symmetric, all pairs colliding at first. Meant for
    // start-up; a change re-filters every existing pair.
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool GetLayerCollision(int layerA, int layerB) const;

    void SetContactListener(ContactListener* listener) { _listener = listener; }

    // One simulation step, then the contact events. Throws std::logic_error
    // when called from inside a contact callback.
    void Step(float dt);

    // Creation throws std::invalid_argument on an invalid shape, layer or
    // mass, and std::logic_error for a mesh on a dynamic body.
    Collider& CreateStaticCollider(const ColliderDesc& desc, const glm::vec3& position = glm::vec3(0.0f),
                                   const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    Rigidbody& CreateRigidbody(const RigidbodyDesc& body, const ColliderDesc& collider);
    // Destroy a static collider, or a body with its collider. Pointers to
    // them are invalid afterwards (inside a callback: after the callback
    // returns). Throws std::invalid_argument for a body's collider or
    // something not of this world.
    void Destroy(Collider& collider);
    void Destroy(Rigidbody& body);

    std::size_t GetBodyCount() const { return _bodies.size(); }
    std::size_t GetStaticColliderCount() const { return _statics.size(); }

    // Closest hit along the ray; false when nothing is hit.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit,
                 LayerMask mask = LayerMask::All(), QueryTriggers triggers = QueryTriggers::Collide) const;
    // Every collider the ray crosses (its nearest hit each), nearest first.
    // When the buffer is too small it keeps the nearest. Returns the count.
    int RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, std::span<RaycastHit> hits,
                   LayerMask mask = LayerMask::All(), QueryTriggers triggers = QueryTriggers::Collide) const;
    // A sphere swept along the direction; every collider it meets, nearest
    // first. Colliders it overlaps at the origin are hits at distance 0 with
    // the origin as point and -direction as normal. A zero direction hits
    // nothing.
    int SphereCastAll(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
                      std::span<RaycastHit> hits, LayerMask mask = LayerMask::All(),
                      QueryTriggers triggers = QueryTriggers::Collide) const;
    // Colliders overlapping the sphere / the capsule around the segment
    // point0-point1, in ascending id order. When the buffer is too small it
    // keeps the lowest ids. Returns the count.
    int SphereOverlap(const glm::vec3& center, float radius, std::span<Collider*> results,
                      LayerMask mask = LayerMask::All(), QueryTriggers triggers = QueryTriggers::Collide) const;
    int CapsuleOverlap(const glm::vec3& point0, const glm::vec3& point1, float radius, std::span<Collider*> results,
                       LayerMask mask = LayerMask::All(), QueryTriggers triggers = QueryTriggers::Collide) const;

private:
    friend class Collider;
    friend class Rigidbody;
    friend class ContactTracker;
    friend struct PairFilter;

    void AddToBullet(Collider& collider);
    void RemoveFromBullet(Collider& collider);
    // Re-inserts so the broadphase applies the pair rules again.
    void Refilter(Collider& collider);
    bool ShouldPair(const Collider& a, const Collider& b) const;
    bool PassesQuery(const Collider& c, LayerMask mask, QueryTriggers triggers) const;
    int OverlapWithQueryShape(std::span<Collider*> results, LayerMask mask, QueryTriggers triggers) const;
    // A body moved by code gets fresh broadphase bounds before the next query
    // or step, not at once: it is often moved again before either.
    void MarkBoundsStale(Collider& collider);
    void RefreshStaleBounds() const;
    // The collider's box as it is now (see Collider::_queryMin).
    void QueryBounds(const Collider& collider, btVector3& min, btVector3& max) const;
    // The collider's sphere or capsule as it is now (see
    // Collider::_queryRound); null for a box or a mesh.
    const RoundShape* QueryRound(const Collider& collider) const;
    // Calls visit(Collider&) for each collider in the broadphase on a layer
    // of the mask: layer by layer, each layer's bodies, then its statics, in
    // creation order.
    template <typename Visit>
    void ForEachQueryCollider(LayerMask mask, Visit&& visit) const;
    // The same for rays, in the order of every collider the broadphase
    // holds: bodies, then statics, in creation order.
    template <typename Visit>
    void ForEachRayCollider(LayerMask mask, Visit&& visit) const;
    // Fills a ray's Bullet callback from the colliders its mask takes.
    template <typename Callback>
    void TestRay(Callback& cb) const;
    void RebuildQueryColliders() const;

    std::unique_ptr<BulletWorld> _bullet;
    std::unique_ptr<ContactTracker> _contacts;
    glm::vec3 _gravity{0.0f, -9.81f, 0.0f};
    std::uint32_t _layerMatrix[LayerMask::kMaxLayers];  // row a, bit b: layers a and b interact
    ContactListener* _listener = nullptr;
    std::uint32_t _nextId = 1;
    std::vector<std::unique_ptr<Rigidbody>> _bodies;   // creation order
    std::vector<std::unique_ptr<Collider>> _statics;   // creation order
    // Destroyed during a dispatch; freed when it ends.
    std::vector<std::unique_ptr<Rigidbody>> _deadBodies;
    std::vector<std::unique_ptr<Collider>> _deadStatics;
    bool _dispatching = false;
    mutable std::vector<Collider*> _staleBounds;
    // The colliders the small-world queries walk, grouped by layer: layer l
    // holds [_queryLayerStart[l], _queryLayerStart[l + 1]). Rebuilt by the
    // next query after any collider goes into or out of Bullet (creation,
    // destruction, a new layer, trigger flag or shape all do).
    mutable std::vector<Collider*> _queryColliders;
    mutable std::uint32_t _queryLayerStart[LayerMask::kMaxLayers + 1] = {};
    mutable bool _queryCollidersStale = true;
};

}  // namespace Engine::Physics
