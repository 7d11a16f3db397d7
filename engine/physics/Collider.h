#pragma once
// A collider: one shape in the world, with its layer, material, trigger flag
// and owner. It is either the collider of a Rigidbody (and moves with it) or
// a static collider with no body. Colliders are made and destroyed by their
// PhysicsWorld, which keeps them at a stable address until destroyed.
//
// Changing the shape, layer, trigger flag of a collider re-inserts it into the
// broadphase so the layer matrix and pair rules are applied afresh; that is
// cheap enough for the occasional switch (a ball picked up, a pawn knocked
// down) but not for every step.
#include <cstdint>
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsOwner.h"
#include "engine/physics/RoundShape.h"

#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

class btCollisionObject;

namespace Engine::Physics {

class PhysicsWorld;
class Rigidbody;
struct BulletShape;

// Everything a collider is made from.
struct ColliderDesc {
    ColliderShape shape;
    bool isTrigger = false;   // reports overlaps instead of colliding
    int layer = 0;            // 0..31, see LayerMask
    PhysicsMaterial material;
    PhysicsOwner owner;
    std::uint32_t compound = 0;  // colliders sharing a non-zero value never pair: parts of one body
};

class Collider {
public:
    ~Collider();
    Collider(const Collider&) = delete;
    Collider& operator=(const Collider&) = delete;

    // Unique within its world and never reused; orders events and results.
    std::uint32_t GetId() const { return _id; }
    PhysicsWorld& GetWorld() const { return *_world; }
    // The body this collider belongs to, null for a static collider.
    Rigidbody* GetAttachedRigidbody() const { return _body; }

    // The owner's userData, or null once the owner has been destroyed.
    void* GetOwner() const { return _owner.IsAlive() ? _owner.userData : nullptr; }
    bool IsOwnerAlive() const { return _owner.IsAlive(); }
    void SetOwner(PhysicsOwner owner) { _owner = std::move(owner); }

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    std::uint32_t GetCompound() const { return _compound; }

    int GetLayer() const { return _layer; }
    // Throws std::out_of_range outside 0..31.
    void SetLayer(int layer);

    const PhysicsMaterial& GetMaterial() const { return _material; }
    // Applies to contacts made from now on.
    void SetMaterial(const PhysicsMaterial& material);

    const ColliderShape& GetShape() const { return _shape; }
    // Rebuilds the shape (a new radius, a scaled size). A body keeps its
    // mass; its inertia follows the new shape.
    void SetShape(const ColliderShape& shape);

    // Pose of the collider's frame (the body's origin for a body collider);
    // the shape sits at `center` in that frame.
    glm::vec3 GetPosition() const;
    glm::quat GetRotation() const;
    // Moves a static collider; throws std::logic_error on a body's collider
    // (move the body instead).
    void SetPose(const glm::vec3& position, const glm::quat& rotation);

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    friend class ContactTracker;

    // offsetInObject: see BulletShape; statics always, bodies as they allow.
    Collider(PhysicsWorld& world, std::uint32_t id, const ColliderDesc& desc, Rigidbody* body, bool offsetInObject);

    void ApplyFlags();
    // The collider frame of a Bullet object transform, and the object
    // transform of a frame. The last frame placed is remembered so that a
    // pose set is read back exactly while Bullet has not moved the object.
    btTransform FrameOf(const btTransform& object) const;
    btTransform ObjectOf(const btTransform& frame) const;
    // Builds the Bullet shape anew (other shape or offset placement), keeping
    // the frame where it is; a body keeps the velocities of its frame.
    void Rebuild(const ColliderShape& shape, bool offsetInObject);

    PhysicsWorld* _world;
    std::uint32_t _id;
    Rigidbody* _body;
    ColliderShape _shape;
    bool _isTrigger;
    int _layer;
    std::uint32_t _compound;
    PhysicsMaterial _material;
    PhysicsOwner _owner;
    std::unique_ptr<BulletShape> _bulletShape;
    std::unique_ptr<btCollisionObject> _staticObject;  // static colliders only
    btCollisionObject* _object = nullptr;              // the static object or the body
    mutable btTransform _placedFrame;                  // last frame given to ObjectOf ...
    mutable btTransform _placedObject;                 // ... and the object transform made of it
    bool _boundsStale = false;  // listed in the world's _staleBounds
    // The shape's box where it is now, for the queries that walk a small
    // world; recomputed when the collider moves or its body steps.
    mutable bool _queryBoundsStale = true;
    mutable btVector3 _queryMin, _queryMax;
    // The sphere or capsule where it is now, for the same queries; made stale
    // whenever the box is refreshed, so every move or step reaches it too.
    mutable bool _queryRoundStale = true;
    mutable bool _queryIsRound = false;  // false: a box or a mesh
    mutable RoundShape _queryRound;
    bool _destroyed = false;  // removed from the world, memory kept until the current dispatch ends
};

}  // namespace Engine::Physics
