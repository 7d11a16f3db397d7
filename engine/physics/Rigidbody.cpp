/*
 * Gives a Bullet body the drag, freezes, gravity switch and kinematic moves that game code sees.
 * Settings live in members and the Apply methods copy them into Bullet, so a setter stores its
 * value first and then calls those that depend on it. Accelerations gather in pending sums until
 * BeforeStep turns them into velocity ahead of a Bullet step; AfterStep limits the spin which that
 * step left. Callers speak of the frame, while Bullet moves the object's origin, which may be the
 * shape's centre; FrameOf, ObjectOf and PlaceVelocity convert between the two.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <stdexcept>

#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletShape.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine::Physics {

namespace {

// The negated comparison also refuses NaN, which compares false with everything; isfinite then
// refuses infinity.
void RequireMass(float mass) {
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        throw std::invalid_argument("Rigidbody mass must be positive, got " + std::to_string(mass));
    }
}

// Engine bodies fall asleep when slower than about 0.1 m/s (and rad/s);
// Bullet's own default of 0.8 m/s would put a slowly rolling ball to sleep.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;

}  // namespace

Rigidbody::Rigidbody(PhysicsWorld& world, std::uint32_t id, const RigidbodyDesc& desc, const ColliderDesc& collider)
    : _world(&world),
      _mass(desc.mass),
      _drag(std::max(0.0f, desc.drag)),
      _angularDrag(std::max(0.0f, desc.angularDrag)),
      _maxAngularVelocity(std::max(0.0f, desc.maxAngularVelocity)),
      _useGravity(desc.useGravity),
      _kinematic(desc.isKinematic),
      _continuous(desc.continuous),
      _constraints(desc.constraints) {
    RequireMass(_mass);
    if (collider.shape.type == ShapeType::Mesh && !_kinematic) {
        throw std::logic_error("A mesh collider cannot be on a dynamic body");
    }
    const btTransform start = ToBt(desc.position, desc.rotation);
    // Made before the body, whose construction info needs the shape. OffsetFits takes the basis as
    // an argument because _body does not exist yet.
    _collider.reset(new Collider(world, id, collider, this, OffsetFits(start.getBasis(), collider.shape.center)));

    btRigidBody::btRigidBodyConstructionInfo info(_mass, nullptr, _collider->_bulletShape->Root(),
                                                  _collider->_bulletShape->LocalInertia(_mass));
    info.m_startWorldTransform = _collider->ObjectOf(start);
    // Drag is ours (see the header); Bullet's damping stays off.
    info.m_linearDamping = 0.0f;
    info.m_angularDamping = 0.0f;
    info.m_linearSleepingThreshold = kSleepLinear;
    info.m_angularSleepingThreshold = kSleepAngular;
    _body = std::make_unique<btRigidBody>(info);
    _body->setUserPointer(_collider.get());
    // Gravity is set per body so that the gravity switch survives world changes.
    _body->setFlags(_body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    _collider->_object = _body.get();
    _collider->ApplyFlags();
    // Mass goes before gravity: Bullet turns gravity into a force with the mass it holds at that
    // moment.
    ApplyMass();
    ApplyGravity();
    ApplyFactors();
    ApplyContinuous();
}

// Defaulted here because the header only forward-declares btRigidBody, and unique_ptr needs the
// complete type to delete it.
Rigidbody::~Rigidbody() = default;

// With rotation frozen about x and z the constraint bits are 16 + 64 = 80; shifted by 4 that is 5,
// and its complement within 7 is 2, so only y is free. On an unrotated body the centre (0, 1, 0)
// then fits and (0.5, 0, 0) does not.
bool Rigidbody::OffsetFits(const btMatrix3x3& basis, const glm::vec3& center) const {
    if (_kinematic || center == glm::vec3(0.0f)) return true;
    // Bit k set: rotation about axis k is free.
    const std::uint32_t free = ~(static_cast<std::uint32_t>(_constraints) >> 4) & 7u;
    if (free == 0) return true;
    if (free & (free - 1)) return false;  // more than one free axis
    const int freeAxis = free == 1u ? 0 : free == 2u ? 1 : 2;
    // Turning about a world axis keeps a point on it: the offset must lie
    // along that axis, and it stays there while only that axis turns.
    const btVector3 arm = basis * ToBt(center);
    // The tolerance grows with the arm, so rounding in the basis is forgiven: an arm of length 2
    // may stray 2e-5.
    const btScalar limit = btScalar(1e-5) * arm.length();
    for (int axis : {0, 1, 2})
        if (axis != freeAxis && btFabs(arm[axis]) > limit) return false;
    return true;
}

bool Rigidbody::OffsetFitsObject(const glm::vec3& center) const {
    return OffsetFits(_body->getWorldTransform().getBasis(), center);
}

// Must run after a change to anything OffsetFits reads: the constraints, the kinematic flag or a
// dynamic body's rotation. The shape is rebuilt only when the answer differs from its present
// placement.
void Rigidbody::RefreshOffsetPlacement() {
    const ColliderShape& shape = _collider->_shape;
    if (shape.center == glm::vec3(0.0f)) return;
    const bool inObject = _collider->_bulletShape->HasObjectOffset();
    if (OffsetFitsObject(shape.center) != inObject) _collider->Rebuild(shape, !inObject);
}

void Rigidbody::PlaceVelocity(const glm::vec3& frameVelocity) {
    btVector3 v = ToBt(frameVelocity);
    if (_collider->_bulletShape->HasObjectOffset()) {
        // The centre also moves with the spin: w = (0, 0, 2) and arm = (1, 0, 0) add (0, 2, 0).
        // GetVelocity subtracts the same term.
        const btVector3 arm = _body->getWorldTransform().getBasis() * _collider->_bulletShape->objectOffset;
        v += _body->getAngularVelocity().cross(arm);
    }
    _body->setLinearVelocity(v);
}

void Rigidbody::ApplyMass() {
    // Read before setMassProps, which raises the static flag for a zero mass. Writing this copy
    // back at the end drops that flag, so the body ends up kinematic, not static.
    int flags = _body->getCollisionFlags();
    if (_kinematic) {
        _body->setMassProps(0.0f, btVector3(0, 0, 0));
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    } else {
        _body->setMassProps(_mass, _collider->_bulletShape->LocalInertia(_mass));
        flags &= ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    }
    _body->setCollisionFlags(flags);
    _body->updateInertiaTensor();
}

void Rigidbody::ApplyGravity() {
    const bool pulled = _useGravity && !_kinematic;
    _body->setGravity(pulled ? ToBt(_world->GetGravity()) : btVector3(0, 0, 0));
}

void Rigidbody::ApplyContinuous() {
    if (!_continuous) {
        // Bullet does not sweep while the threshold is zero; a custom threshold of zero has the
        // same effect.
        _body->setCcdMotionThreshold(0.0f);
        _body->setCcdSweptSphereRadius(0.0f);
    } else if (_customContinuous) {
        _body->setCcdMotionThreshold(_ccdThreshold);
        _body->setCcdSweptSphereRadius(_ccdRadius);
    } else {
        // Sweep once the body moves more than its inner radius in a step:
        // below that a discrete step cannot pass through anything.
        const float inner = _collider->_bulletShape->innerRadius;
        // An inner radius of 0.5 starts the sweep beyond 0.5 of movement in a step, with a sphere
        // of 0.45.
        _body->setCcdMotionThreshold(inner);
        _body->setCcdSweptSphereRadius(inner * 0.9f);
    }
}

void Rigidbody::ApplyFactors() {
    auto free = [this](RigidbodyConstraints flag) { return HasFlag(_constraints, flag) ? 0.0f : 1.0f; };
    const btVector3 linear(free(RigidbodyConstraints::FreezePositionX), free(RigidbodyConstraints::FreezePositionY),
                           free(RigidbodyConstraints::FreezePositionZ));
    const btVector3 angular(free(RigidbodyConstraints::FreezeRotationX), free(RigidbodyConstraints::FreezeRotationY),
                            free(RigidbodyConstraints::FreezeRotationZ));
    _body->setLinearFactor(linear);
    _body->setAngularFactor(angular);
    // setLinearVelocity does not apply the factors itself, so motion already under way along a
    // newly frozen axis is removed here: (3, 2, 0) with y frozen becomes (3, 0, 0).
    _body->setLinearVelocity(_body->getLinearVelocity() * linear);
    _body->setAngularVelocity(_body->getAngularVelocity() * angular);
}

// A refused mass leaves the old one in place. On a kinematic body the new mass is only remembered,
// since ApplyMass keeps Bullet's at zero until the body turns dynamic.
void Rigidbody::SetMass(float mass) {
    RequireMass(mass);
    _mass = mass;
    ApplyMass();
    ApplyGravity();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    _constraints = constraints;
    ApplyFactors();
    RefreshOffsetPlacement();
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic == _kinematic) return;
    if (!kinematic && _collider->_shape.type == ShapeType::Mesh) {
        throw std::logic_error("A mesh collider cannot be on a dynamic body");
    }
    _kinematic = kinematic;
    _body->setLinearVelocity(btVector3(0, 0, 0));
    _body->setAngularVelocity(btVector3(0, 0, 0));
    _body->clearForces();
    // BeforeStep does not touch the pending sums of a kinematic body, so anything left here would
    // wait and act once the body is dynamic again.
    _pendingAcceleration = glm::vec3(0.0f);
    _pendingAngularAcceleration = glm::vec3(0.0f);
    // Start the kinematic sweep from where the body is now.
    _body->setInterpolationWorldTransform(_body->getWorldTransform());
    ApplyMass();
    ApplyGravity();
    _world->Refilter(*_collider);
    // Needs the new flag: a kinematic body accepts any centre in the object, a dynamic one may
    // not.
    RefreshOffsetPlacement();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    ApplyGravity();
    if (useGravity) WakeUp();
}

void Rigidbody::SetContinuous(bool continuous) {
    _continuous = continuous;
    ApplyContinuous();
}

// The sizes are stored even while continuous collision is off. No method of this class clears
// _customContinuous, so from then on they stop following the shape.
void Rigidbody::SetContinuousParameters(float motionThreshold, float sweptSphereRadius) {
    _customContinuous = true;
    _ccdThreshold = std::max(0.0f, motionThreshold);
    _ccdRadius = std::max(0.0f, sweptSphereRadius);
    ApplyContinuous();
}

glm::vec3 Rigidbody::GetVelocity() const {
    const BulletShape& shape = *_collider->_bulletShape;
    if (!shape.HasObjectOffset()) return ToGlm(_body->getLinearVelocity());
    // Bullet moves the shape's centre; the frame's origin sits off it.
    const btVector3 arm = _body->getWorldTransform().getBasis() * shape.objectOffset;
    // On a dynamic body this term is normally about zero, because the offset sits in the object
    // only if no free axis misses it. A kinematic body may turn about any axis, and there it
    // counts.
    return ToGlm(_body->getLinearVelocity() - _body->getAngularVelocity().cross(arm));
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    if (_kinematic) return;
    PlaceVelocity(ToGlm(ToBt(velocity) * _body->getLinearFactor()));
    if (velocity != glm::vec3(0.0f)) _body->activate(true);
}

glm::vec3 Rigidbody::GetAngularVelocity() const { return ToGlm(_body->getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(const glm::vec3& angularVelocity) {
    if (_kinematic) return;
    _body->setAngularVelocity(ToBt(angularVelocity) * _body->getAngularFactor());
    ClampAngularVelocity();
    if (angularVelocity != glm::vec3(0.0f)) _body->activate(true);
}

glm::vec3 Rigidbody::GetPosition() const { return ToGlm(_collider->FrameOf(_body->getWorldTransform()).getOrigin()); }

glm::quat Rigidbody::GetRotation() const { return ToGlm(_body->getWorldTransform().getRotation()); }

// A null pointer keeps that part of the current pose.
void Rigidbody::SetTransform(const glm::vec3* position, const glm::quat* rotation, bool teleport) {
    btTransform frame;
    if (position && rotation) {
        // A whole new pose needs nothing of the old one.
        frame.setRotation(ToBt(glm::normalize(*rotation)));
        frame.setOrigin(ToBt(*position));
    } else {
        frame = _collider->FrameOf(_body->getWorldTransform());
        if (position) frame.setOrigin(ToBt(*position));
        if (rotation) frame.setRotation(ToBt(glm::normalize(*rotation)));
    }
    // Editing the frame and converting back makes a new rotation turn the shape about the frame's
    // origin, even where Bullet's origin is the shape's centre.
    const btTransform t = _collider->ObjectOf(frame);
    _body->setWorldTransform(t);
    // A kinematic body keeps its last transform as the start of the next
    // step's sweep, from which Bullet derives the velocity that pushes
    // others; a teleport restarts that sweep here.
    if (teleport || !_kinematic) _body->setInterpolationWorldTransform(t);
    if (!_kinematic) _body->activate(true);
    _world->MarkBoundsStale(*_collider);
    // A dynamic body turned off its free axis needs its centre back in the shape.
    if (rotation && !_kinematic) RefreshOffsetPlacement();
}

void Rigidbody::SetPosition(const glm::vec3& position) { SetTransform(&position, nullptr, true); }
void Rigidbody::SetRotation(const glm::quat& rotation) { SetTransform(nullptr, &rotation, true); }
void Rigidbody::SetPose(const glm::vec3& position, const glm::quat& rotation) {
    SetTransform(&position, &rotation, true);
}
// On a kinematic body GetPosition returns the target at once, before the step sweeps there. Both
// moves may precede one step, as neither touches the sweep's start.
void Rigidbody::MovePosition(const glm::vec3& position) { SetTransform(&position, nullptr, false); }
void Rigidbody::MoveRotation(const glm::quat& rotation) { SetTransform(nullptr, &rotation, false); }

// With mass 2 and a step of 0.02 s, drag aside, a value of 4 changes the speed by 0.04 as Force, 2
// as Impulse, 4 as VelocityChange and 0.08 as Acceleration.
void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (_kinematic) return;
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force: _body->applyCentralForce(f); break;
        case ForceMode::Impulse: _body->applyCentralImpulse(f); break;
        case ForceMode::VelocityChange:
            _body->setLinearVelocity(_body->getLinearVelocity() + f * _body->getLinearFactor());
            break;
        case ForceMode::Acceleration: _pendingAcceleration += force; break;
    }
    // Without this BeforeStep would find a sleeping body still asleep and discard the acceleration
    // just added.
    _body->activate(true);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (_kinematic) return;
    const btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force: _body->applyTorque(t); break;
        case ForceMode::Impulse: _body->applyTorqueImpulse(t); break;
        case ForceMode::VelocityChange:
            _body->setAngularVelocity(_body->getAngularVelocity() + t * _body->getAngularFactor());
            ClampAngularVelocity();
            break;
        case ForceMode::Acceleration: _pendingAngularAcceleration += torque; break;
    }
    _body->activate(true);
}

bool Rigidbody::IsSleeping() const { return !_kinematic && _body->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::Sleep() {
    if (_kinematic) return;
    _body->setLinearVelocity(btVector3(0, 0, 0));
    _body->setAngularVelocity(btVector3(0, 0, 0));
    _body->clearForces();
    _pendingAcceleration = glm::vec3(0.0f);
    _pendingAngularAcceleration = glm::vec3(0.0f);
    _body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (!_kinematic) _body->activate(true);
}

void Rigidbody::ClampAngularVelocity() {
    const btVector3 w = _body->getAngularVelocity();
    const btScalar length = w.length();
    // Scaling the whole vector keeps the axis of spin: with a limit of 7, (0, 6, 8) has length 10
    // and becomes (0, 4.2, 5.6). A limit of 0 stops the spin.
    if (length > _maxAngularVelocity && length > 0) _body->setAngularVelocity(w * (_maxAngularVelocity / length));
}

void Rigidbody::BeforeStep(float dt) {
    if (_kinematic) {
        // Only solid pairs report it; a trigger (a sensor following its
        // body) has none, and nothing changes the flag within the step.
        if (_collider->_isTrigger) return;
        // The velocity Bullet is about to derive from this step's move.
        const btVector3 moved = _collider->FrameOf(_body->getWorldTransform()).getOrigin() -
                                _collider->FrameOf(_body->getInterpolationWorldTransform()).getOrigin();
        // A move from x = 0 to x = 1 in a step of 0.02 s gives 50 m/s; dt must be above zero.
        _velocityBeforeStep = ToGlm(moved / dt);
        return;
    }
    if (_body->getActivationState() == ISLAND_SLEEPING) {
        _pendingAcceleration = glm::vec3(0.0f);
        _pendingAngularAcceleration = glm::vec3(0.0f);
        _velocityBeforeStep = glm::vec3(0.0f);
        return;
    }
    btVector3 v = _body->getLinearVelocity() + ToBt(_pendingAcceleration * dt) * _body->getLinearFactor();
    btVector3 w = _body->getAngularVelocity() + ToBt(_pendingAngularAcceleration * dt) * _body->getAngularFactor();
    _pendingAcceleration = glm::vec3(0.0f);
    _pendingAngularAcceleration = glm::vec3(0.0f);
    // The pending acceleration is already in v, so drag slows it too. A speed of 10 with drag 1
    // and dt 0.02 becomes 10 / 1.02, about 9.8.
    v *= btScalar(1) / (btScalar(1) + _drag * dt);
    w *= btScalar(1) / (btScalar(1) + _angularDrag * dt);
    _body->setLinearVelocity(v);
    _body->setAngularVelocity(w);
    ClampAngularVelocity();
    // Taken last, after drag and the clamp, and before Bullet's step lets contacts change the
    // velocity.
    _velocityBeforeStep = GetVelocity();
}

void Rigidbody::AfterStep() {
    // Contacts and torques inside the step may have spun the body past its limit.
    if (!_kinematic) ClampAngularVelocity();
}

}  // namespace Engine::Physics
