/*
 * Keeps a collider's settings and its Bullet object in step. Flags and material are written
 * straight to the object, a new layer or trigger flag also goes through the world's Refilter, and
 * a new shape takes the object out of Bullet and puts it back. FrameOf and ObjectOf translate
 * between the collider's frame and the object's transform, sharing the last placed pair.
 */
#include "engine/physics/Collider.h"

#include <stdexcept>

#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletShape.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine::Physics {

namespace {

void RequireLayer(int layer) {
    if (layer < 0 || layer >= LayerMask::kMaxLayers) {
        throw std::out_of_range("Physics layer out of range: " + std::to_string(layer));
    }
}

}  // namespace

Collider::Collider(PhysicsWorld& world, std::uint32_t id, const ColliderDesc& desc, Rigidbody* body,
                   bool offsetInObject)
    : _world(&world),
      _id(id),
      _body(body),
      _shape(desc.shape),
      _isTrigger(desc.isTrigger),
      _layer(desc.layer),
      _compound(desc.compound),
      _material(desc.material),
      _owner(desc.owner) {
    // Must come before Build, which expects a validated shape.
    _shape.Validate();
    RequireLayer(_layer);
    // btTransform's default constructor leaves its values unset, and FrameOf compares against
    // _placedObject.
    _placedFrame.setIdentity();
    _placedObject.setIdentity();
    _bulletShape = BulletShape::Build(_shape, offsetInObject);
    if (!_body) {
        _staticObject = std::make_unique<btCollisionObject>();
        _staticObject->setCollisionShape(_bulletShape->Root());
        _staticObject->setUserPointer(this);
        _object = _staticObject.get();
        // Needs _object, which is still null at this point for a body's collider.
        ApplyFlags();
    }
    // A body's collider is completed by the body, which owns the Bullet object.
}

Collider::~Collider() = default;

// Starts from the object's present flags, so bits set elsewhere, such as static or kinematic,
// survive.
void Collider::ApplyFlags() {
    int flags = _object->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (_isTrigger) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    } else {
        flags &= ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    _object->setCollisionFlags(flags);
    _object->setFriction(_material.friction);
    _object->setRestitution(_material.bounciness);
}

void Collider::SetTrigger(bool isTrigger) {
    if (isTrigger == _isTrigger) return;
    _isTrigger = isTrigger;
    ApplyFlags();
    _world->Refilter(*this);
}

void Collider::SetLayer(int layer) {
    // Throws before anything changes, so a bad layer leaves the old one in force.
    RequireLayer(layer);
    if (layer == _layer) return;
    _layer = layer;
    _world->Refilter(*this);
}

void Collider::SetMaterial(const PhysicsMaterial& material) {
    _material = material;
    ApplyFlags();
}

void Collider::SetShape(const ColliderShape& shape) {
    // This check and the next run before Rebuild touches anything, so a rejected shape leaves the
    // collider as it was.
    shape.Validate();
    if (_body && shape.type == ShapeType::Mesh && !_body->IsKinematic()) {
        throw std::logic_error("A mesh collider cannot be on a dynamic body");
    }
    Rebuild(shape, !_body || _body->OffsetFitsObject(shape.center));
}

void Collider::Rebuild(const ColliderShape& shape, bool offsetInObject) {
    std::unique_ptr<BulletShape> built = BulletShape::Build(shape, offsetInObject);
    // Both frames are read while _bulletShape still holds the old offset; after the swap the same
    // transforms would give a different frame.
    const btTransform frame = FrameOf(_object->getWorldTransform());
    const btTransform interpolationFrame = FrameOf(_object->getInterpolationWorldTransform());
    glm::vec3 velocity(0.0f);
    if (_body) velocity = _body->GetVelocity();
    _world->RemoveFromBullet(*this);
    _object->setCollisionShape(built->Root());
    // The old shape is freed here, so the object must already point to the new one.
    _bulletShape = std::move(built);
    _shape = shape;
    _object->setWorldTransform(ObjectOf(frame));
    // Bypasses ObjectOf so that the remembered pair stays that of the world transform set just
    // above.
    _object->setInterpolationWorldTransform(_bulletShape->ObjectFromFrame(interpolationFrame));
    if (_body) {
        // Inertia follows the shape, so the body's values are set again only once the new shape is
        // in place.
        _body->ApplyMass();
        _body->ApplyGravity();
        _body->ApplyContinuous();
        _body->PlaceVelocity(velocity);
    }
    _world->AddToBullet(*this);
}

btTransform Collider::FrameOf(const btTransform& object) const {
    if (!_bulletShape->HasObjectOffset()) return object;
    // Adding and then subtracting the rotated offset can lose the last bits. The comparison is
    // exact, so the slightest move by Bullet falls through to the computed frame.
    if (object == _placedObject) return _placedFrame;
    return _bulletShape->FrameFromObject(object);
}

// With an offset, each call overwrites the remembered pair even though the method is const, so use
// it only for a transform about to be placed.
btTransform Collider::ObjectOf(const btTransform& frame) const {
    if (!_bulletShape->HasObjectOffset()) return frame;
    _placedFrame = frame;
    _placedObject = _bulletShape->ObjectFromFrame(frame);
    return _placedObject;
}

glm::vec3 Collider::GetPosition() const { return ToGlm(FrameOf(_object->getWorldTransform()).getOrigin()); }

// The offset shifts only the origin, so the object's rotation is already the frame's.
glm::quat Collider::GetRotation() const { return ToGlm(_object->getWorldTransform().getRotation()); }

void Collider::SetPose(const glm::vec3& position, const glm::quat& rotation) {
    if (_body) throw std::logic_error("Move a body's collider through its Rigidbody");
    const btTransform t = ObjectOf(ToBt(position, rotation));
    _object->setWorldTransform(t);
    _object->setInterpolationWorldTransform(t);
    // The broadphase box is refreshed at once, while the query box is only marked for recomputing
    // when next needed.
    _world->_bullet->world.updateSingleAabb(_object);
    _queryBoundsStale = true;
}

}  // namespace Engine::Physics
