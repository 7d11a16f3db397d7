// The query half of PhysicsWorld: ray and sphere casts and overlaps, each
// writing into the caller's buffer through a Bullet callback kept on the
// stack, with the world's scratch shapes, so nothing is allocated per call.
// Every query takes its candidates from the broadphase, or walks the
// colliders of a small world. Rays keep Bullet's exact ray test per object;
// casts and overlaps meet spheres, capsules, boxes and the overlaps with
// meshes in closed form; only sweeps against boxes and meshes keep Bullet's
// convex tests.
#include <algorithm>
#include <bit>
#include <cmath>

#include <glm/common.hpp>

#include "engine/physics/BoxDistance.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RoundMeshTrigger.h"
#include "engine/physics/RoundShape.h"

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

RaycastHit HitOn(const btCollisionObject* object, const glm::vec3& point, const glm::vec3& normal,
                 float distance) {
    RaycastHit hit;
    hit.collider = ColliderOf(object);
    hit.owner = hit.collider->GetOwner();
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    return hit;
}

// A hit from Bullet's results.
RaycastHit MakeHit(const btCollisionObject* object, const btVector3& point, btVector3 normal, float distance,
                   const btVector3& direction) {
    // Surfaces face the caster; Bullet's sign depends on the shape pair.
    if (normal.dot(direction) > 0) normal = -normal;
    if (normal.length2() > 0) normal.normalize();
    return HitOn(object, ToGlm(point), ToGlm(normal), distance);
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
            normalInWorldSpace ? r.m_hitNormalLocal
                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        btVector3 point;
        point.setInterpolate3(from, to, r.m_hitFraction);
        const RaycastHit hit =
            MakeHit(r.m_collisionObject, point, normal, r.m_hitFraction * length, direction);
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

// Bullet's sweep against one object, keeping its nearest contact.
struct NearestSweepCallback : btCollisionWorld::ConvexResultCallback {
    bool any = false;
    btScalar fraction = 1;
    btVector3 point, normal;

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        if (any && !(r.m_hitFraction < fraction)) return m_closestHitFraction;
        any = true;
        fraction = r.m_hitFraction;
        // m_hitPointLocal holds the world point in sweep results.
        point = r.m_hitPointLocal;
        normal = normalInWorldSpace
                     ? r.m_hitNormalLocal
                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return m_closestHitFraction;  // keep sweeping to the end
    }
};

// Whether Bullet's narrow phase finds the query object touching one object.
struct TouchCallback : btCollisionWorld::ContactResultCallback {
    bool touching = false;

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (cp.getDistance() <= 0) touching = true;
        return 0;
    }
};

// A box, directly or as the one child of a compound: its pose, the half
// extents of its inner box and the margin that rounds it (Bullet's box).
// False for every other shape.
bool BoxOf(const btCollisionObject& object, btTransform& pose, btVector3& half, btScalar& margin) {
    const btCollisionShape* shape = object.getCollisionShape();
    pose = object.getWorldTransform();
    if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        if (compound->getNumChildShapes() != 1) return false;
        pose = pose * compound->getChildTransform(0);
        shape = compound->getChildShape(0);
    }
    if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    const auto* box = static_cast<const btBoxShape*>(shape);
    half = box->getHalfExtentsWithoutMargin();
    margin = box->getMargin();
    return true;
}

// Whether the sphere or capsule touches or overlaps the box.
bool RoundTouchesBox(const RoundShape& round, const btTransform& pose, const btVector3& half, btScalar margin) {
    auto local = [&](const glm::dvec3& p) {
        const btVector3 q = pose.invXform(btVector3(btScalar(p.x), btScalar(p.y), btScalar(p.z)));
        return glm::dvec3(q.x(), q.y(), q.z());
    };
    return SegmentToBox(local(round.a), local(round.b), glm::dvec3(half.x(), half.y(), half.z())).distance <=
           round.radius + margin;
}

bool IsMesh(const btCollisionObject& object) {
    return object.getCollisionShape()->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE;
}

// Whether the sphere or capsule touches a triangle of the mesh (Bullet's
// triangles carry the mesh's margin).
bool RoundTouchesMesh(const RoundShape& round, const btCollisionObject& object) {
    const btCollisionShape* shape = object.getCollisionShape();
    const btTransform& pose = object.getWorldTransform();
    auto local = [&](const glm::dvec3& p) {
        const btVector3 q = pose.invXform(btVector3(btScalar(p.x), btScalar(p.y), btScalar(p.z)));
        return glm::dvec3(q.x(), q.y(), q.z());
    };
    struct Near : btTriangleCallback {
        glm::dvec3 a, b;
        double reach2 = 0.0;
        bool touching = false;
        void processTriangle(btVector3* t, int, int) override {
            if (touching) return;
            const glm::dvec3 v[3] = {{t[0].x(), t[0].y(), t[0].z()},
                                     {t[1].x(), t[1].y(), t[1].z()},
                                     {t[2].x(), t[2].y(), t[2].z()}};
            glm::dvec3 s, q;
            if (SegmentTriangleDistance2(a, b, v, s, q) <= reach2) touching = true;
        }
    } near;
    near.a = local(round.a);
    near.b = local(round.b);
    const double reach = round.radius + shape->getMargin();
    near.reach2 = reach * reach;
    const glm::dvec3 lo = glm::min(near.a, near.b) - reach, hi = glm::max(near.a, near.b) + reach;
    static_cast<const btConcaveShape*>(shape)->processAllTriangles(
        &near, btVector3(btScalar(lo.x), btScalar(lo.y), btScalar(lo.z)),
        btVector3(btScalar(hi.x), btScalar(hi.y), btScalar(hi.z)));
    return near.touching;
}

bool Touches(BulletWorld& bw, btCollisionObject& object) {
    TouchCallback cb;
    bw.world.contactPairTest(&bw.queryObject, &object, cb);
    return cb.touching;
}

// Every object whose broadphase box meets [min, max], passed to `visit`.
// The boxes are loose, so each candidate still needs an exact test.
template <typename Visit>
struct CandidateCallback : btBroadphaseAabbCallback {
    Visit& visit;
    explicit CandidateCallback(Visit& v) : visit(v) {}
    bool process(const btBroadphaseProxy* proxy) override {
        visit(*static_cast<btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

template <typename Visit>
void ForEachCandidate(BulletWorld& bw, const btVector3& min, const btVector3& max, Visit&& visit) {
    CandidateCallback<Visit> cb(visit);
    bw.broadphase.aabbTest(min, max, cb);
}

// Every object whose broadphase box, grown by `reach` each way, the segment
// from-to crosses: the candidates of a sphere of that radius swept along it,
// the ones it overlaps at `from` included. Far fewer than a box around a long
// sweep would give.
template <typename Visit>
struct SweepCandidateCallback : btBroadphaseRayCallback {
    Visit& visit;
    SweepCandidateCallback(Visit& v, const btVector3& unit, float length) : visit(v) {
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = unit[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / unit[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = length;
    }
    bool process(const btBroadphaseProxy* proxy) override {
        visit(*static_cast<btCollisionObject*>(proxy->m_clientObject), *proxy);
        return true;
    }
};

template <typename Visit>
void ForEachSweepCandidate(BulletWorld& bw, const btVector3& from, const btVector3& unit, float length,
                           float reach, Visit&& visit) {
    SweepCandidateCallback<Visit> cb(visit, unit, length);
    bw.broadphase.rayTest(from, from + unit * length, cb, btVector3(-reach, -reach, -reach),
                          btVector3(reach, reach, reach));
}

// Whether the segment from + t * unit, t in [0, length], meets the box grown
// by `reach` each way (the slab test). `inverse` holds 1 / unit per axis,
// worked out once per query (any value where unit is 0).
bool SegmentMeetsBox(const btVector3& from, const btVector3& unit, const btVector3& inverse, float length,
                     float reach, const btVector3& min, const btVector3& max) {
    float enter = 0.0f, leave = length;
    for (int axis = 0; axis < 3; ++axis) {
        const float lo = min[axis] - reach, hi = max[axis] + reach;
        if (unit[axis] == 0.0f) {
            if (from[axis] < lo || from[axis] > hi) return false;
            continue;
        }
        float t0 = (lo - from[axis]) * inverse[axis], t1 = (hi - from[axis]) * inverse[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

btVector3 InverseOf(const btVector3& unit) {
    btVector3 inverse(0, 0, 0);
    for (int axis = 0; axis < 3; ++axis)
        if (unit[axis] != 0.0f) inverse[axis] = 1.0f / unit[axis];
    return inverse;
}

// A ray met collider by collider, in the terms of Bullet's own ray test:
// each object whose leaf in the broadphase's tree (BulletWorld's btDbvt) the
// ray crosses, by the same slab test on the same numbers, gets the same exact
// test. The grazing rays that slab test drops stay dropped, so both ways find
// the same hits.
class RayWalk {
public:
    explicit RayWalk(RayCallback& cb) : _cb(cb) {
        _from.setIdentity();
        _from.setOrigin(cb.from);
        _to.setIdentity();
        _to.setOrigin(cb.to);
        const btVector3 delta = cb.to - cb.from;
        const btVector3 unit = delta.normalized();
        for (int i = 0; i < 3; ++i) {
            _inverse[i] = unit[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / unit[i];
            _signs[i] = _inverse[i] < 0;
        }
        _lambdaMax = unit.dot(delta);
    }

    void Visit(btCollisionObject& object) {
        // Once a closest-only ray has a hit at its start nothing is nearer.
        if (_cb.m_closestHitFraction == 0) return;
        const auto* proxy = static_cast<const btDbvtProxy*>(object.getBroadphaseHandle());
        const btVector3 bounds[2] = {proxy->leaf->volume.Mins(), proxy->leaf->volume.Maxs()};
        btScalar enter = 1;
        if (!btRayAabb2(_from.getOrigin(), _inverse, _signs, bounds, enter, 0, _lambdaMax)) return;
        if (!Passes(&object, _cb.mask, _cb.triggers)) return;
        btCollisionWorld::rayTestSingle(_from, _to, &object, object.getCollisionShape(), object.getWorldTransform(),
                                        _cb);
    }

private:
    RayCallback& _cb;
    btTransform _from, _to;
    btVector3 _inverse;
    unsigned int _signs[3];
    btScalar _lambdaMax;
};

glm::dvec3 ToDouble(const btVector3& v) {
    return glm::dvec3(v.x(), v.y(), v.z());
}

}  // namespace

void PhysicsWorld::RebuildQueryColliders() const {
    _queryColliders.clear();
    std::fill(std::begin(_queryLayerStart), std::end(_queryLayerStart), 0u);
    auto inBroadphase = [](const Collider& c) { return c._object->getBroadphaseHandle() != nullptr; };
    // Counted per layer, then placed: each layer keeps the walk order.
    auto count = [&](const Collider& c) {
        if (inBroadphase(c)) ++_queryLayerStart[c._layer + 1];
    };
    for (const auto& body : _bodies) count(*body->_collider);
    for (const auto& collider : _statics) count(*collider);
    for (int layer = 0; layer < LayerMask::kMaxLayers; ++layer)
        _queryLayerStart[layer + 1] += _queryLayerStart[layer];
    _queryColliders.resize(_queryLayerStart[LayerMask::kMaxLayers]);
    std::uint32_t next[LayerMask::kMaxLayers];
    std::copy(std::begin(_queryLayerStart), std::end(_queryLayerStart) - 1, next);
    auto place = [&](Collider& c) {
        if (inBroadphase(c)) _queryColliders[next[c._layer]++] = &c;
    };
    for (const auto& body : _bodies) place(*body->_collider);
    for (const auto& collider : _statics) place(*collider);
    _queryCollidersStale = false;
}

template <typename Visit>
void PhysicsWorld::ForEachQueryCollider(LayerMask mask, Visit&& visit) const {
    if (_queryCollidersStale) RebuildQueryColliders();
    for (std::uint32_t layers = mask.value; layers != 0; layers &= layers - 1) {
        const int layer = std::countr_zero(layers);
        for (std::uint32_t i = _queryLayerStart[layer], end = _queryLayerStart[layer + 1]; i < end; ++i)
            visit(*_queryColliders[i]);
    }
}

// A closest-only ray keeps the first of two hits at the same distance, so
// rays meet colliders in one fixed order whatever the mask: bodies, then
// statics, by creation. One layer's list keeps that order; a mask of
// several layers walks everything and tests the layer.
template <typename Visit>
void PhysicsWorld::ForEachRayCollider(LayerMask mask, Visit&& visit) const {
    if (std::has_single_bit(mask.value)) {
        ForEachQueryCollider(mask, visit);
        return;
    }
    auto consider = [&](Collider& c) {
        if (mask.Contains(c._layer) && c._object->getBroadphaseHandle()) visit(c);
    };
    for (const auto& body : _bodies) consider(*body->_collider);
    for (const auto& collider : _statics) consider(*collider);
}

const RoundShape* PhysicsWorld::QueryRound(const Collider& c) const {
    if (c._queryBoundsStale) {  // the refresh marks the round shape stale too
        btVector3 lo, hi;
        QueryBounds(c, lo, hi);
    }
    if (c._queryRoundStale) {
        c._queryIsRound = RoundShape::Of(*c._object, c._queryRound);
        c._queryRoundStale = false;
    }
    return c._queryIsRound ? &c._queryRound : nullptr;
}

bool PhysicsWorld::PassesQuery(const Collider& c, LayerMask mask, QueryTriggers triggers) const {
    return !c._destroyed && Passes(c._object, mask, triggers);
}

// As in SphereCastAll: a small world is walked instead of the broadphase's
// trees; either way each candidate gets Bullet's exact ray test.
template <typename Callback>
void PhysicsWorld::TestRay(Callback& cb) const {
    if (_bodies.size() + _statics.size() <= kDirectQueryLimit) {
        RayWalk walk(cb);
        ForEachRayCollider(cb.mask, [&](Collider& c) { walk.Visit(*c._object); });
    } else {
        _bullet->world.rayTest(cb.from, cb.to, cb);
    }
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           RaycastHit& hit, LayerMask mask, QueryTriggers triggers) const {
    // Moved bodies go into the broadphase here even when the walk below does
    // not ask it: when they go in shapes its trees, and so the next step.
    RefreshStaleBounds();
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
    TestRay(cb);
    if (!cb.any) return false;
    hit = cb.closest;
    return true;
}

int PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                             std::span<RaycastHit> hits, LayerMask mask, QueryTriggers triggers) const {
    // Moved bodies go into the broadphase here even when the walk below does
    // not ask it: when they go in shapes its trees, and so the next step.
    RefreshStaleBounds();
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
    TestRay(cb);
    std::sort(hits.begin(), hits.begin() + cb.count, Nearer);
    return cb.count;
}

// Spheres and capsules are met in closed form (RoundShape), and so is the
// start overlap with a box; the rest of boxes and meshes go through Bullet's
// narrow phase one candidate at a time, the start overlap
// first since Bullet's sweep does not report what the sphere already
// overlaps. Either way a collider the sphere overlaps at the origin is a hit
// at distance 0 and is not swept.
int PhysicsWorld::SphereCastAll(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                float maxDistance, std::span<RaycastHit> hits, LayerMask mask,
                                QueryTriggers triggers) const {
    const float length = Limit(maxDistance);
    const float dirLength = glm::length(direction);
    if (hits.empty() || !(radius > 0.0f) || !(dirLength > 1e-6f)) return 0;
    const glm::vec3 unit = direction / dirLength;
    const btVector3 dir = ToBt(unit);
    const btVector3 from = ToBt(origin);
    const btVector3 to = from + dir * length;

    BulletWorld& bw = *_bullet;
    bw.querySphere.setUnscaledRadius(radius);
    bw.queryObject.setCollisionShape(&bw.querySphere);
    btTransform start;
    start.setIdentity();
    start.setOrigin(from);
    bw.queryObject.setWorldTransform(start);
    btTransform end = start;
    end.setOrigin(to);

    const RoundShape sphere = RoundShape::Sphere(ToDouble(from), radius);
    const glm::dvec3 sweepDirection(unit);
    const btVector3 reach(radius, radius, radius);
    const btVector3 startMin = from - reach, startMax = from + reach;
    int count = 0;
    auto visit = [&](btCollisionObject& object, const btVector3& boundsMin, const btVector3& boundsMax) {
            if (!Passes(&object, mask, triggers)) return;
            if (const RoundShape* round = QueryRound(*ColliderOf(&object))) {
                RoundContact contact;
                if (Overlaps(sphere, *round)) {
                    KeepHit(hits, count, MakeHit(&object, from, -dir, 0.0f, dir));
                } else if (length > 0.0f &&
                           SweepSphere(sphere.a, radius, sweepDirection, length, *round, contact)) {
                    KeepHit(hits, count,
                            HitOn(&object, glm::vec3(contact.point), glm::vec3(contact.normal),
                                  static_cast<float>(contact.distance)));
                }
                return;
            }
            btTransform boxPose;
            btVector3 half;
            btScalar margin = 0;
            const bool box = BoxOf(object, boxPose, half, margin);
            if (TestAabbAgainstAabb2(startMin, startMax, boundsMin, boundsMax) &&
                (box ? RoundTouchesBox(sphere, boxPose, half, margin) : Touches(bw, object))) {
                KeepHit(hits, count, MakeHit(&object, from, -dir, 0.0f, dir));
                return;
            }
            if (length <= 0.0f) return;
            NearestSweepCallback sweep;
            btCollisionWorld::objectQuerySingle(&bw.querySphere, start, end, &object,
                                                object.getCollisionShape(), object.getWorldTransform(), sweep,
                                                0);
            if (sweep.any)
                KeepHit(hits, count,
                        MakeHit(&object, sweep.point, sweep.normal, sweep.fraction * length, dir));
        };
    // A world of a few dozen colliders is quicker to walk than the
    // broadphase's trees, and only the mask's layers are walked; each box is
    // taken where the collider is now, so a body moved since the broadphase
    // last looked is not missed. The hits kept and their order do not depend
    // on the order candidates come in (KeepHit, Nearer).
    // Either way each candidate gets the same exact test: the same hits.
    if (_bodies.size() + _statics.size() <= kDirectQueryLimit) {
        const btVector3 inverse = InverseOf(dir);
        ForEachQueryCollider(mask, [&](Collider& c) {
            // QueryBounds keeps the box on the collider, fresh but for the
            // first query after a move: read it there, without a call.
            if (c._queryBoundsStale) {
                btVector3 lo, hi;
                QueryBounds(c, lo, hi);
            }
            if (SegmentMeetsBox(from, dir, inverse, length, radius, c._queryMin, c._queryMax))
                visit(*c._object, c._queryMin, c._queryMax);
        });
    } else {
        RefreshStaleBounds();
        ForEachSweepCandidate(bw, from, dir, length, radius,
                              [&](btCollisionObject& object, const btBroadphaseProxy& proxy) {
                                  visit(object, proxy.m_aabbMin, proxy.m_aabbMax);
                              });
    }
    std::sort(hits.begin(), hits.begin() + count, Nearer);
    return count;
}

// The query object holds the sphere or capsule; the candidates are tested
// the same two ways as in SphereCastAll.
int PhysicsWorld::OverlapWithQueryShape(std::span<Collider*> results, LayerMask mask,
                                        QueryTriggers triggers) const {
    BulletWorld& bw = *_bullet;
    RoundShape query;
    RoundShape::Of(bw.queryObject, query);
    btVector3 min, max;
    bw.queryObject.getCollisionShape()->getAabb(bw.queryObject.getWorldTransform(), min, max);
    int count = 0;
    auto visit = [&](btCollisionObject& object) {
        if (!Passes(&object, mask, triggers)) return;
        btTransform boxPose;
        btVector3 half;
        btScalar margin = 0;
        bool touching;
        if (const RoundShape* round = QueryRound(*ColliderOf(&object)))
            touching = Overlaps(query, *round);
        else if (BoxOf(object, boxPose, half, margin))
            touching = RoundTouchesBox(query, boxPose, half, margin);
        else if (IsMesh(object))
            touching = RoundTouchesMesh(query, object);
        else
            touching = Touches(bw, object);
        if (touching) KeepCollider(results, count, ColliderOf(&object));
    };
    // As in SphereCastAll: a small world is walked instead of the broadphase,
    // each collider's box taken where it is now; KeepCollider keeps the same
    // colliders whatever order they come in.
    if (_bodies.size() + _statics.size() <= kDirectQueryLimit) {
        ForEachQueryCollider(mask, [&](Collider& c) {
            if (c._queryBoundsStale) {  // as in SphereCastAll
                btVector3 lo, hi;
                QueryBounds(c, lo, hi);
            }
            if (TestAabbAgainstAabb2(min, max, c._queryMin, c._queryMax)) visit(*c._object);
        });
    } else {
        RefreshStaleBounds();
        ForEachCandidate(bw, min, max, visit);
    }
    std::sort(results.begin(), results.begin() + count,
              [](const Collider* x, const Collider* y) { return x->GetId() < y->GetId(); });
    return count;
}

int PhysicsWorld::SphereOverlap(const glm::vec3& center, float radius, std::span<Collider*> results,
                                LayerMask mask, QueryTriggers triggers) const {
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
