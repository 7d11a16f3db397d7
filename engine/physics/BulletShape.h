#pragma once
// The Bullet side of a ColliderShape: the shape object, the mesh data it
// points into, and the centre offset: either carried by the Bullet object's
// transform (the shape sits at the object's origin) or by a one-child
// compound. Compound pairs cost several times a plain shape's, so the
// compound is kept only where the object's origin must stay at the
// collider's frame (a dynamic body that turns about it). Internal to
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
    std::unique_ptr<btCompoundShape> compound;  // only for an offset kept inside the shape
    float innerRadius = 0.0f;                   // largest sphere surely inside; 0 for meshes
    // The offset the object's transform carries: the Bullet object sits at
    // frame * translate(objectOffset). Zero with a compound.
    btVector3 objectOffset{0, 0, 0};

    btCollisionShape* Root() const { return compound ? compound.get() : shape.get(); }
    // Inertia of the shape about the body's origin axes, ignoring the offset.
    btVector3 LocalInertia(float mass) const;

    bool HasObjectOffset() const { return !objectOffset.isZero(); }
    // The Bullet object's transform for a collider frame, and back.
    btTransform ObjectFromFrame(const btTransform& frame) const;
    btTransform FrameFromObject(const btTransform& object) const;

    // Expects a validated shape. With offsetInObject the centre goes to
    // objectOffset instead of a compound.
    static std::unique_ptr<BulletShape> Build(const ColliderShape& desc, bool offsetInObject);
};

}  // namespace Engine::Physics
