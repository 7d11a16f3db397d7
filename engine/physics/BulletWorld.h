#pragma once
// The Bullet objects behind one PhysicsWorld, plus the scratch shapes the
// queries reuse so that a query allocates nothing. Internal to engine/physics.
#include <optional>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/RoundBoxAlgorithm.h"
#include "engine/physics/RoundMeshTrigger.h"

namespace Engine::Physics {

class PhysicsWorld;

// Decides which broadphase pairs exist, by the world's layer matrix and pair
// rules. Replaces Bullet's group/mask test.
struct PairFilter : btOverlapFilterCallback {
    const PhysicsWorld* world = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

// Bullet's default pools hold 4096 contact manifolds and algorithms, some
// 5 MB written through at start; a pitch has a few dozen pairs. A pair
// beyond the pool is allocated on its own, so the size changes no result.
inline btDefaultCollisionConstructionInfo PitchSizedPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

struct BulletWorld {
    btDefaultCollisionConfiguration configuration{PitchSizedPools()};
    btCollisionDispatcher dispatcher{&configuration};
    // Spheres and capsules against boxes in closed form, solid and trigger.
    RoundBoxAlgorithm::CreateFunc roundBox{false};
    RoundBoxAlgorithm::CreateFunc boxRound{true};
    // Spheres and capsules against small trigger meshes (and the reverse).
    RoundMeshTriggerAlgorithm::CreateFunc roundMesh{
        false, configuration.getCollisionAlgorithmCreateFunc(SPHERE_SHAPE_PROXYTYPE, TRIANGLE_MESH_SHAPE_PROXYTYPE)};
    RoundMeshTriggerAlgorithm::CreateFunc meshRound{
        true, configuration.getCollisionAlgorithmCreateFunc(TRIANGLE_MESH_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE)};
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
