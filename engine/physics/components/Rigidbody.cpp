/*
 * Keeps every setting twice when a body exists: in the component's own field and, through a
 * forwarded call, in the physics body. The field is what MakeDesc hands over when a body is made,
 * so a setter that skipped it would lose its value with the next body. Velocities, pose and forces
 * differ in what happens without a body: velocities are stored, poses go to the Transform, forces
 * are dropped.
 */
#include "engine/physics/components/Rigidbody.h"

#include <cmath>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/physics/components/PhysicsSystem.h"

namespace Engine {

// Gathers pose and settings but no velocity, so the kept _velocity and _angularVelocity have to
// reach a new body by another way.
Physics::RigidbodyDesc Rigidbody::MakeDesc() const {
    Physics::RigidbodyDesc d;
    if (const Transform* t = GetTransform()) {
        d.position = t->GetPosition();
        d.rotation = t->GetRotation();
    }
    d.mass = _mass;
    d.drag = _drag;
    d.angularDrag = _angularDrag;
    d.maxAngularVelocity = _maxAngularVelocity;
    d.useGravity = _useGravity;
    d.isKinematic = _isKinematic;
    d.continuous = _collisionDetectionMode != CollisionDetectionMode::Discrete;
    d.constraints = _constraints;
    return d;
}

void Rigidbody::SetMass(float mass) {
    // The negated comparison also catches NaN, for which mass > 0 is false; isfinite then turns
    // away infinity. A refused value leaves field and body at the old mass.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Log::Error("Rigidbody mass must be positive, got " + std::to_string(mass) + " on " +
                   GetGameObject()->GetName());
        return;
    }
    _mass = mass;
    if (_body) _body->SetMass(mass);
}

void Rigidbody::SetDrag(float drag) {
    _drag = drag < 0.0f ? 0.0f : drag;
    if (_body) _body->SetDrag(_drag);
}

void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = drag < 0.0f ? 0.0f : drag;
    if (_body) _body->SetAngularDrag(_angularDrag);
}

void Rigidbody::SetMaxAngularVelocity(float limit) {
    _maxAngularVelocity = limit < 0.0f ? 0.0f : limit;
    if (_body) _body->SetMaxAngularVelocity(_maxAngularVelocity);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    if (_body) _body->SetUseGravity(useGravity);
}

// The body goes first because it may refuse by throwing. The early return then leaves the field
// and the kept velocities untouched, so component and body still agree.
void Rigidbody::SetKinematic(bool kinematic) {
    if (_body) {
        try {
            _body->SetKinematic(kinematic);
        } catch (const std::logic_error& e) {
            Log::Error(std::string(e.what()) + ": " + GetGameObject()->GetName() + " stays kinematic");
            return;
        }
    }
    // Only a real change clears the kept velocities; setting the same value again preserves them.
    if (kinematic != _isKinematic) _velocity = _angularVelocity = glm::vec3(0.0f);
    _isKinematic = kinematic;
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    _constraints = constraints;
    if (_body) _body->SetConstraints(constraints);
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    _collisionDetectionMode = mode;
    if (_body) _body->SetContinuous(mode != CollisionDetectionMode::Discrete);
}

glm::vec3 Rigidbody::GetVelocity() const {
    return _body ? _body->GetVelocity() : _velocity;
}

// Without a body a kinematic component ignores the call, so no speed is stored up for later.
void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    if (_body)
        _body->SetVelocity(velocity);
    else if (!_isKinematic)
        _velocity = velocity;
}

glm::vec3 Rigidbody::GetAngularVelocity() const {
    return _body ? _body->GetAngularVelocity() : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& angularVelocity) {
    if (_body)
        _body->SetAngularVelocity(angularVelocity);
    else if (!_isKinematic)
        _angularVelocity = angularVelocity;
}

glm::vec3 Rigidbody::GetPosition() const {
    if (_body) return _body->GetPosition();
    const Transform* t = GetTransform();
    return t ? t->GetPosition() : glm::vec3(0.0f);
}

glm::quat Rigidbody::GetRotation() const {
    if (_body) return _body->GetRotation();
    const Transform* t = GetTransform();
    return t ? t->GetRotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

// Writes both sides, so the Transform shows the new place at once and not only after the next
// step.
void Rigidbody::SetPosition(const glm::vec3& position) {
    if (Transform* t = GetTransform()) t->SetPosition(position);
    if (_body) _body->SetPosition(position);
}

void Rigidbody::SetRotation(const glm::quat& rotation) {
    if (Transform* t = GetTransform()) t->SetRotation(rotation);
    if (_body) _body->SetRotation(rotation);
}

// With a body the Transform is left alone here and follows at the write-back. Without one there is
// no step to sweep through, so the Transform jumps.
void Rigidbody::MovePosition(const glm::vec3& position) {
    if (_body)
        _body->MovePosition(position);
    else if (Transform* t = GetTransform())
        t->SetPosition(position);
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
    if (_body)
        _body->MoveRotation(rotation);
    else if (Transform* t = GetTransform())
        t->SetRotation(rotation);
}

// A force or torque given while there is no body is lost, unlike a velocity.
void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (_body) _body->AddForce(force, mode);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (_body) _body->AddTorque(torque, mode);
}

bool Rigidbody::IsSleeping() const {
    return _body && _body->IsSleeping();
}

void Rigidbody::Sleep() {
    if (_body) _body->Sleep();
}

void Rigidbody::WakeUp() {
    if (_body) _body->WakeUp();
}

void Rigidbody::OnEnable() {
    PhysicsSystem::Register(this);
}
void Rigidbody::OnDisable() {
    PhysicsSystem::Unregister(this);
}
// Repeats the call of OnDisable, so Unregister must accept a component that has already left when
// both run.
void Rigidbody::OnDestroy() {
    PhysicsSystem::Unregister(this);
}

}  // namespace Engine
