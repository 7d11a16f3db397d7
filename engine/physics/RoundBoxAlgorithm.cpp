/*
 * Collides a sphere or capsule with a box by treating the round shape as a segment with a radius
 * and measuring that segment against the box in the box's own space. CreateFunc builds the
 * algorithm in the dispatcher's memory, the constructor takes or requests a manifold, and
 * processCollision writes at most one contact into it per call. The swapped flag tells which of
 * the two bodies is the box and must be the same throughout.
 */
#include "engine/physics/RoundBoxAlgorithm.h"

#include <new>

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/BoxDistance.h"

namespace Engine::Physics {

namespace {

glm::dvec3 ToDouble(const btVector3& v) { return glm::dvec3(v.x(), v.y(), v.z()); }
btVector3 ToBtVector(const glm::dvec3& v) {
    return btVector3(btScalar(v.x), btScalar(v.y), btScalar(v.z));
}

}  // namespace

// A manifold handed in through info belongs to the caller; one requested here is owned and
// released by the destructor. If the dispatcher wants no collision for the pair, _manifold stays
// null and processCollision does nothing.
RoundBoxAlgorithm::RoundBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                                     const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                     bool swapped)
    : btActivatingCollisionAlgorithm(info, body0, body1), _manifold(info.m_manifold), _swapped(swapped) {
    const btCollisionObjectWrapper* round = swapped ? body1 : body0;
    const btCollisionObjectWrapper* box = swapped ? body0 : body1;
    if (!_manifold && m_dispatcher->needsCollision(round->getCollisionObject(), box->getCollisionObject())) {
        _manifold = m_dispatcher->getNewManifold(round->getCollisionObject(), box->getCollisionObject());
        _ownManifold = true;
    }
}

RoundBoxAlgorithm::~RoundBoxAlgorithm() {
    if (_ownManifold && _manifold) m_dispatcher->releaseManifold(_manifold);
}

void RoundBoxAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
    if (_manifold && _ownManifold) manifolds.push_back(_manifold);
}

void RoundBoxAlgorithm::processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                         const btDispatcherInfo&, btManifoldResult* result) {
    if (!_manifold) return;
    const btCollisionObjectWrapper* roundWrap = _swapped ? body1 : body0;
    const btCollisionObjectWrapper* boxWrap = _swapped ? body0 : body1;
    result->setPersistentManifold(_manifold);

    const btTransform& boxPose = boxWrap->getWorldTransform();
    const btTransform& roundPose = roundWrap->getWorldTransform();
    const auto* box = static_cast<const btBoxShape*>(boxWrap->getCollisionShape());
    const btCollisionShape* roundShape = roundWrap->getCollisionShape();
    // A sphere is the segment of zero length, a equal to b. A capsule's half height leaves out its
    // caps: half height 1 along y gives ends at (0, -1, 0) and (0, 1, 0) before the pose.
    btVector3 a = roundPose.getOrigin(), b = a;
    double radius = 0.0;
    if (roundShape->getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
        const auto* capsule = static_cast<const btCapsuleShape*>(roundShape);
        btVector3 half(0, 0, 0);
        half[capsule->getUpAxis()] = capsule->getHalfHeight();
        a = roundPose * -half;
        b = roundPose * half;
        radius = capsule->getRadius();
    } else {
        radius = static_cast<const btSphereShape*>(roundShape)->getRadius();
    }
    // Bullet's box is its inner box rounded by the margin: the same solid.
    const double margin = box->getMargin();
    const SegmentBoxResult r = SegmentToBox(ToDouble(boxPose.invXform(a)), ToDouble(boxPose.invXform(b)),
                                            ToDouble(box->getHalfExtentsWithoutMargin()));
    // Positive means a gap, negative an overlap: distance 0.5, radius 0.5 and margin 0.04 give
    // -0.04. Small gaps below the breaking threshold are reported as contacts too.
    const double depth = r.distance - radius - margin;
    if (depth < _manifold->getContactBreakingThreshold()) {
        const btVector3 normal = boxPose.getBasis() * ToBtVector(r.normal);
        // Moved out along the normal by the margin, from the inner box to the rounded surface.
        const btVector3 onBox = boxPose * ToBtVector(r.onBox + r.normal * margin);
        result->addContactPoint(normal, onBox, btScalar(depth));
    }
    // Drops old points that have drifted apart, even when this call added none. A borrowed
    // manifold is left to its owner.
    if (_ownManifold && _manifold->getNumContacts()) result->refreshContactPoints();
}

btCollisionAlgorithm* RoundBoxAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(RoundBoxAlgorithm));
    // Built in the dispatcher's memory, so it must go back through the dispatcher and never
    // through delete.
    return new (memory) RoundBoxAlgorithm(info, body0, body1, m_swapped);
}

}  // namespace Engine::Physics
