#pragma once
// The Bullet objects behind one PhysicsWorld, plus the scratch shapes the
// queries reuse so that a query allocates nothing. Internal to engine/physics.
#include <optional>

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

namespace Engine::Physics {

class PhysicsWorld;

// Decides which broadphase pairs exist, by the world's layer matrix and pair
// rules. Replaces Bullet's group/mask test.
struct PairFilter : btOverlapFilterCallback {
    const PhysicsWorld* world = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

// Sphere-box pairs with a trigger in them only ask whether the two overlap:
// the direct sphere-box test answers that for a fraction of the general
// convex test's cost. Solid pairs keep the general test and its contacts.
struct TriggerSphereBoxCreateFunc : btCollisionAlgorithmCreateFunc {
    btSphereBoxCollisionAlgorithm::CreateFunc direct;
    btCollisionAlgorithmCreateFunc* general = nullptr;
    TriggerSphereBoxCreateFunc(bool swapped, btCollisionAlgorithmCreateFunc* generalFunc) : general(generalFunc) {
        direct.m_swapped = swapped;
    }
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* w0,
                                                   const btCollisionObjectWrapper* w1) override {
        const bool trigger = !w0->getCollisionObject()->hasContactResponse() ||
                             !w1->getCollisionObject()->hasContactResponse();
        return (trigger ? static_cast<btCollisionAlgorithmCreateFunc&>(direct) : *general)
            .CreateCollisionAlgorithm(info, w0, w1);
    }
};

struct BulletWorld {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    TriggerSphereBoxCreateFunc sphereBox{
        false, configuration.getCollisionAlgorithmCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE)};
    TriggerSphereBoxCreateFunc boxSphere{
        true, configuration.getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE)};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;

    // Query scratch, rebuilt in place per call.
    btSphereShape querySphere{1.0f};
    std::optional<btCapsuleShape> queryCapsule;
    btCollisionObject queryObject;
};

// The collider behind a Bullet object; null for the query object.
class Collider;
inline Collider* ColliderOf(const btCollisionObject* object) {
    return object ? static_cast<Collider*>(object->getUserPointer()) : nullptr;
}

}  // namespace Engine::Physics
