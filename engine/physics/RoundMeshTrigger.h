#pragma once
// Bullet's narrow phase for a sphere or a capsule against a small triangle
// mesh when either is a trigger: a trigger only asks whether the two touch,
// which a walk over the mesh's few triangles in closed form answers without
// Bullet's tree walk and per-triangle convex tests. The field's bounds, a
// trigger mesh around the whole pitch, meets every body every step. Solid
// pairs and large meshes keep Bullet's algorithm. Internal to engine/physics.
#include <vector>

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <glm/vec3.hpp>

namespace Engine::Physics {

class RoundMeshTriggerAlgorithm : public btActivatingCollisionAlgorithm {
public:
    // Meshes with more triangles than this keep Bullet's algorithm.
    static constexpr int kMaxTriangles = 64;

    RoundMeshTriggerAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
                              const btCollisionObjectWrapper* body1, bool swapped);
    ~RoundMeshTriggerAlgorithm() override;

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override;

    // swapped: body0 is the mesh. Hands solid pairs and large meshes to `general`.
    struct CreateFunc : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithmCreateFunc* general;
        CreateFunc(bool swapped, btCollisionAlgorithmCreateFunc* generalFunc) : general(generalFunc) {
            m_swapped = swapped;
        }
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* body0,
                                                       const btCollisionObjectWrapper* body1) override;
    };

    struct Triangle {
        glm::dvec3 v[3];
        glm::dvec3 min, max;
    };

private:
    btPersistentManifold* _manifold = nullptr;
    bool _ownManifold = false;
    bool _swapped;
    std::vector<Triangle> _triangles;  // in the mesh's frame, scaled
    // A box that no triangle's box meets (the inside of the field's bounds):
    // a shape whose reach lies within it meets no triangle. Empty when
    // holeMin > holeMax on some axis.
    glm::dvec3 _holeMin{0.0}, _holeMax{-1.0};
};

// Nearest points of the segment a-b and the triangle: the squared distance,
// with the triangle's point in `onTriangle` and the segment's in `onSegment`.
// 0 when the segment crosses the triangle.
double SegmentTriangleDistance2(const glm::dvec3& a, const glm::dvec3& b, const glm::dvec3 (&v)[3],
                                glm::dvec3& onSegment, glm::dvec3& onTriangle);

}  // namespace Engine::Physics
