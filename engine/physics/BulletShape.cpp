/*
 * Turns a collider description into live Bullet shapes and converts between the collider's frame
 * and the transform of its Bullet object. Build makes the shape for the type first, then places
 * the centre offset either in objectOffset or in a compound. That choice decides whether
 * ObjectFromFrame and FrameFromObject shift the origin or hand their argument back unchanged.
 */
#include "engine/physics/BulletShape.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/BulletMath.h"

namespace Engine::Physics {

// The inner shape is asked rather than Root(), so a compound's offset does not enter the result. A
// mesh keeps the zero vector.
btVector3 BulletShape::LocalInertia(float mass) const {
    btVector3 inertia(0, 0, 0);
    // A triangle mesh has no volume; only kinematic and static meshes exist.
    if (shape->getShapeType() != TRIANGLE_MESH_SHAPE_PROXYTYPE) shape->calculateLocalInertia(mass, inertia);
    return inertia;
}

btTransform BulletShape::ObjectFromFrame(const btTransform& frame) const {
    if (!HasObjectOffset()) return frame;
    // The offset is in the shape's own axes, so it is rotated first: offset (0, 1, 0) under a
    // quarter turn about Z moves the origin by (-1, 0, 0).
    return btTransform(frame.getBasis(), frame.getOrigin() + frame.getBasis() * objectOffset);
}

btTransform BulletShape::FrameFromObject(const btTransform& object) const {
    if (!HasObjectOffset()) return object;
    return btTransform(object.getBasis(), object.getOrigin() - object.getBasis() * objectOffset);
}

std::unique_ptr<BulletShape> BulletShape::Build(const ColliderShape& desc, bool offsetInObject) {
    auto out = std::make_unique<BulletShape>();
    switch (desc.type) {
        case ShapeType::Sphere:
            out->shape = std::make_unique<btSphereShape>(desc.radius);
            out->innerRadius = desc.radius;
            break;
        case ShapeType::Capsule: {
            // Bullet measures a capsule between its cap centres.
            const float between = desc.height - 2.0f * desc.radius;
            // Height 1.8 with radius 0.3 leaves 1.2 between the centres. Height 0.5 with the same
            // radius gives -0.1 and becomes a sphere 0.6 across, since the radius wins over the
            // height.
            if (between <= 0.0f) {
                out->shape = std::make_unique<btSphereShape>(desc.radius);
            } else if (desc.axis == Axis::X) {
                out->shape = std::make_unique<btCapsuleShapeX>(desc.radius, between);
            } else if (desc.axis == Axis::Z) {
                out->shape = std::make_unique<btCapsuleShapeZ>(desc.radius, between);
            } else {
                out->shape = std::make_unique<btCapsuleShape>(desc.radius, between);
            }
            out->innerRadius = desc.radius;
            break;
        }
        case ShapeType::Box: {
            const glm::vec3 half = desc.size * 0.5f;
            // Half the thinnest side bounds the margin and is also the inner radius. A wall 0.1
            // thick gives 0.05 here and a margin of 0.01; from 0.2 upward the margin stays at
            // 0.04.
            const float smallest = std::min({half.x, half.y, half.z});
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            // The default margin rounds corners by 4 cm, too much for thin boxes.
            box->setMargin(std::min(btScalar(0.04), btScalar(smallest * 0.2f)));
            out->shape = std::move(box);
            out->innerRadius = smallest;
            break;
        }
        case ShapeType::Mesh: {
            // Bullet's vertex array keeps pointers, not copies. Both vectors must therefore be
            // complete before data() is taken below, and must not be resized while the shape
            // lives.
            out->vertices.reserve(desc.vertices.size() * 3);
            for (const glm::vec3& v : desc.vertices) {
                out->vertices.push_back(v.x);
                out->vertices.push_back(v.y);
                out->vertices.push_back(v.z);
            }
            out->indices.assign(desc.indices.begin(), desc.indices.end());
            out->mesh = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(out->indices.size() / 3), out->indices.data(), 3 * static_cast<int>(sizeof(int)),
                static_cast<int>(desc.vertices.size()), out->vertices.data(), 3 * static_cast<int>(sizeof(btScalar)));
            out->shape = std::make_unique<btBvhTriangleMeshShape>(out->mesh.get(), true);
            out->innerRadius = 0.0f;
            break;
        }
    }
    if (desc.center != glm::vec3(0.0f) && offsetInObject) {
        out->objectOffset = ToBt(desc.center);
    } else if (desc.center != glm::vec3(0.0f)) {
        // The compound only points to its child, so out->shape goes on owning it. The false leaves
        // out the tree over children, which a single child does not need.
        out->compound = std::make_unique<btCompoundShape>(false);
        btTransform local;
        local.setIdentity();
        local.setOrigin(ToBt(desc.center));
        out->compound->addChildShape(local, out->shape.get());
    }
    return out;
}

}  // namespace Engine::Physics
