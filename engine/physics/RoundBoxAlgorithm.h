#pragma once
// Bullet's narrow phase for a sphere or a capsule against a box, in closed
// form (BoxDistance): one contact at the nearest or deepest point, within the
// manifold's breaking distance, as Bullet's general convex test reports it
// for these pairs, at a small part of its cost. Solid pairs and trigger pairs
// alike. Internal to engine/physics.
#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

namespace Engine::Physics {

class RoundBoxAlgorithm : public btActivatingCollisionAlgorithm {
public:
    RoundBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
                      const btCollisionObjectWrapper* body1, bool swapped);
    ~RoundBoxAlgorithm() override;

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override;

    // swapped: body0 is the box.
    struct CreateFunc : btCollisionAlgorithmCreateFunc {
        explicit CreateFunc(bool swapped) { m_swapped = swapped; }
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* body0,
                                                       const btCollisionObjectWrapper* body1) override;
    };

private:
    btPersistentManifold* _manifold = nullptr;
    bool _ownManifold = false;
    bool _swapped;
};

}  // namespace Engine::Physics
