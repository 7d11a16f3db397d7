// The query half of PhysicsWorld: ray and sphere casts and overlaps, each
// writing into the caller's buffer through a Bullet callback kept on the
// stack, with the world's scratch shapes, so nothing is allocated per call.
#include <algorithm>
#include <cmath>

#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine::Physics {

namespace {

bool Passes(const btCollisionObject* object, LayerMask mask, QueryTriggers triggers) {
    const Collider* c = ColliderOf(object);
    if (!c) return false;
    if (!mask.Contains(c->GetLayer())) return false;
    if (triggers == QueryTriggers::Ignore && c->IsTrigger()) return false;
    return c->IsOwnerAlive();
}

float Limit(float maxDistance) {
    if (std::isnan(maxDistance) || maxDistance < 0.0f) return 0.0f;
    return std::min(maxDistance, PhysicsWorld::kUnboundedQueryDistance);
}

// Nearer first; equal distances by id so results never depend on Bullet's
// traversal order.
bool Nearer(const RaycastHit& x, const RaycastHit& y) {
    if (x.distance != y.distance) return x.distance < y.distance;
    return x.collider->GetId() < y.collider->GetId();
}

// Keeps one hit per collider (its nearest) and, once the buffer is full, the
// nearest hits overall.
void KeepHit(std::span<RaycastHit> hits, int& count, const RaycastHit& hit) {
    for (int i = 0; i < count; ++i) {
        if (hits[i].collider == hit.collider) {
            if (Nearer(hit, hits[i])) hits[i] = hit;
            return;
        }
    }
    if (count < static_cast<int>(hits.size())) {
        hits[count++] = hit;
        return;
    }
    if (count == 0) return;
    int farthest = 0;
    for (int i = 1; i < count; ++i) {
        if (Nearer(hits[farthest], hits[i])) farthest = i;
    }
    if (Nearer(hit, hits[farthest])) hits[farthest] = hit;
}

// Keeps distinct colliders and, once the buffer is full, the lowest ids.
void KeepCollider(std::span<Collider*> results, int& count, Collider* c) {
    for (int i = 0; i < count; ++i) {
        if (results[i] == c) return;
    }
    if (count < static_cast<int>(results.size())) {
        results[count++] = c;
        return;
    }
    if (count == 0) return;
    int highest = 0;
    for (int i = 1; i < count; ++i) {
        if (results[i]->GetId() > results[highest]->GetId()) highest = i;
    }
    if (c->GetId() < results[highest]->GetId()) results[highest] = c;
}

RaycastHit MakeHit(const btCollisionObject* object, const btVector3& point, btVector3 normal, float distance,
                   const btVector3& direction) {
    // Surfaces face the caster; Bullet's sign depends on the shape pair.
    if (normal.dot(direction) > 0) normal = -normal;
    if (normal.length2() > 0) normal.normalize();
    RaycastHit hit;
    hit.collider = ColliderOf(object);
    hit.owner = hit.collider->GetOwner();
    hit.point = ToGlm(point);
    hit.normal = ToGlm(normal);
    hit.distance = distance;
    return hit;
}

struct RayCallback : btCollisionWorld::RayResultCallback {
    LayerMask mask;
    QueryTriggers triggers;
    btVector3 from, to, direction;
    float length;
    std::span<RaycastHit> hits;  // empty: closest only
    int count = 0;
    RaycastHit closest;
    bool any = false;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Passes(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const btVector3 normal =
            normalInWorldSpace ? r.m_hitNormalLocal : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        btVector3 point;
        point.setInterpolate3(from, to, r.m_hitFraction);
        const RaycastHit hit = MakeHit(r.m_collisionObject, point, normal, r.m_hitFraction * length, direction);
        m_collisionObject = r.m_collisionObject;
        if (hits.empty()) {
            // Closest only: shorten the ray to this hit.
            if (!any || Nearer(hit, closest)) closest = hit;
            any = true;
            m_closestHitFraction = r.m_hitFraction;
            return r.m_hitFraction;
        }
        KeepHit(hits, count, hit);
        return m_closestHitFraction;  // keep the whole ray
    }
};

struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    LayerMask mask;
    QueryTriggers triggers;
    btVector3 direction;
    float length;
    std::span<RaycastHit> hits;
    int count = 0;
    int startOverlaps = 0;  // hits[0..startOverlaps) were found overlapping at the origin

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!Passes(object, mask, triggers)) return false;
        const Collider* c = ColliderOf(object);
        for (int i = 0; i < startOverlaps; ++i) {
            if (hits[i].collider == c && hits[i].distance == 0.0f) return false;
        }
        return true;
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const btVector3 normal = normalInWorldSpace
                                     ? r.m_hitNormalLocal
                                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // m_hitPointLocal holds the world point in sweep results.
        KeepHit(hits, count, MakeHit(r.m_hitCollisionObject, r.m_hitPointLocal, normal, r.m_hitFraction * length, direction));
        return m_closestHitFraction;  // keep sweeping to the end
    }
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* query;
    LayerMask mask;
    QueryTriggers triggers;
    // Exactly one of the two outputs is used.
    std::span<Collider*> colliders;
    std::span<RaycastHit> hits;
    btVector3 origin, direction;
    int count = 0;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Passes(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        if (cp.getDistance() > 0) return 0;
        const btCollisionObject* other =
            w0->getCollisionObject() == query ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* c = ColliderOf(other);
        if (!c) return 0;
        if (!hits.empty()) {
            KeepHit(hits, count, MakeHit(other, origin, -direction, 0.0f, direction));
        } else {
            KeepCollider(colliders, count, c);
        }
        return 0;
    }
};

}  // namespace

bool PhysicsWorld::PassesQuery(const Collider& c, LayerMask mask, QueryTriggers triggers) const {
    return !c._destroyed && Passes(c._object, mask, triggers);
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit,
                           LayerMask mask, QueryTriggers triggers) const {
    const float length = Limit(maxDistance);
    const float dirLength = glm::length(direction);
    if (length <= 0.0f || !(dirLength > 1e-6f)) return false;
    RayCallback cb;
    cb.mask = mask;
    cb.triggers = triggers;
    cb.direction = ToBt(direction / dirLength);
    cb.from = ToBt(origin);
    cb.to = cb.from + cb.direction * length;
    cb.length = length;
    _bullet->world.rayTest(cb.from, cb.to, cb);
    if (!cb.any) return false;
    hit = cb.closest;
    return true;
}

int PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                             std::span<RaycastHit> hits, LayerMask mask, QueryTriggers triggers) const {
    const float length = Limit(maxDistance);
    const float dirLength = glm::length(direction);
    if (hits.empty() || length <= 0.0f || !(dirLength > 1e-6f)) return 0;
    RayCallback cb;
    cb.mask = mask;
    cb.triggers = triggers;
    cb.direction = ToBt(direction / dirLength);
    cb.from = ToBt(origin);
    cb.to = cb.from + cb.direction * length;
    cb.length = length;
    cb.hits = hits;
    _bullet->world.rayTest(cb.from, cb.to, cb);
    std::sort(hits.begin(), hits.begin() + cb.count, Nearer);
    return cb.count;
}

int PhysicsWorld::SphereCastAll(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
                                std::span<RaycastHit> hits, LayerMask mask, QueryTriggers triggers) const {
    const float length = Limit(maxDistance);
    const float dirLength = glm::length(direction);
    if (hits.empty() || !(radius > 0.0f) || !(dirLength > 1e-6f)) return 0;
    const btVector3 dir = ToBt(direction / dirLength);
    const btVector3 from = ToBt(origin);

    BulletWorld& bw = *_bullet;
    bw.querySphere.setUnscaledRadius(radius);
    bw.queryObject.setCollisionShape(&bw.querySphere);
    btTransform start;
    start.setIdentity();
    start.setOrigin(from);
    bw.queryObject.setWorldTransform(start);

    // Bullet's sweep does not report what the sphere already overlaps, so
    // those are found first, as hits at distance 0.
    OverlapCallback overlap;
    overlap.query = &bw.queryObject;
    overlap.mask = mask;
    overlap.triggers = triggers;
    overlap.hits = hits;
    overlap.origin = from;
    overlap.direction = dir;
    bw.world.contactTest(&bw.queryObject, overlap);

    SweepCallback sweep;
    sweep.mask = mask;
    sweep.triggers = triggers;
    sweep.direction = dir;
    sweep.length = length;
    sweep.hits = hits;
    sweep.count = overlap.count;
    sweep.startOverlaps = overlap.count;
    if (length > 0.0f) {
        btTransform end = start;
        end.setOrigin(from + dir * length);
        bw.world.convexSweepTest(&bw.querySphere, start, end, sweep);
    }
    std::sort(hits.begin(), hits.begin() + sweep.count, Nearer);
    return sweep.count;
}

int PhysicsWorld::OverlapWithQueryShape(std::span<Collider*> results, LayerMask mask, QueryTriggers triggers) const {
    BulletWorld& bw = *_bullet;
    OverlapCallback cb;
    cb.query = &bw.queryObject;
    cb.mask = mask;
    cb.triggers = triggers;
    cb.colliders = results;
    bw.world.contactTest(&bw.queryObject, cb);
    std::sort(results.begin(), results.begin() + cb.count,
              [](const Collider* x, const Collider* y) { return x->GetId() < y->GetId(); });
    return cb.count;
}

int PhysicsWorld::SphereOverlap(const glm::vec3& center, float radius, std::span<Collider*> results, LayerMask mask,
                                QueryTriggers triggers) const {
    if (results.empty() || !(radius > 0.0f)) return 0;
    BulletWorld& bw = *_bullet;
    bw.querySphere.setUnscaledRadius(radius);
    bw.queryObject.setCollisionShape(&bw.querySphere);
    btTransform t;
    t.setIdentity();
    t.setOrigin(ToBt(center));
    bw.queryObject.setWorldTransform(t);
    return OverlapWithQueryShape(results, mask, triggers);
}

int PhysicsWorld::CapsuleOverlap(const glm::vec3& point0, const glm::vec3& point1, float radius,
                                 std::span<Collider*> results, LayerMask mask, QueryTriggers triggers) const {
    if (results.empty() || !(radius > 0.0f)) return 0;
    const glm::vec3 axis = point1 - point0;
    const float between = glm::length(axis);
    if (!(between > 1e-6f)) return SphereOverlap(point0, radius, results, mask, triggers);
    BulletWorld& bw = *_bullet;
    bw.queryCapsule.emplace(radius, between);  // built in place, along y
    bw.queryObject.setCollisionShape(&*bw.queryCapsule);
    btTransform t;
    t.setIdentity();
    t.setOrigin(ToBt((point0 + point1) * 0.5f));
    t.setRotation(shortestArcQuat(btVector3(0, 1, 0), ToBt(axis / between)));
    bw.queryObject.setWorldTransform(t);
    return OverlapWithQueryShape(results, mask, triggers);
}

}  // namespace Engine::Physics
