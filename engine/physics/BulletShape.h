#pragma once
// The Bullet side of a ColliderShape: the shape object, the mesh data it
// points into, and the compound that carries a centre offset. Internal to
// engine/physics.
#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/physics/ColliderShape.h"

namespace Engine::Physics {

struct BulletShape {
    // Declaration order is destruction order in reverse: the compound goes
    // first, then the shape, then the mesh data the shape reads.
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> mesh;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCompoundShape> compound;  // only when the shape is offset
    float innerRadius = 0.0f;                   // largest sphere surely inside; 0 for meshes

    btCollisionShape* Root() const { return compound ? compound.get() : shape.get(); }
    // Inertia of the shape about the body's origin axes, ignoring the offset.
    btVector3 LocalInertia(float mass) const;

    // Expects a validated shape.
    static std::unique_ptr<BulletShape> Build(const ColliderShape& desc);
};

}  // namespace Engine::Physics
