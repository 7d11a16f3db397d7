#pragma once
// The component that puts its object under physics. Its settings are
// designer fields; the body itself exists while the component is enabled on
// an active object and a collider on the same object gives it its shape (see
// Collider.h). Without that, the settings and velocities are kept and take
// effect when the body appears. The body's semantics (drag, freezes,
// kinematic moves, force modes) are those of Physics::Rigidbody.
//
// After each physics step the PhysicsSystem writes the body's pose into the
// Transform; moving the Transform from code teleports the body before the
// next step. MovePosition/MoveRotation instead sweep a kinematic body over
// the next step, so it pushes what it meets.
#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldTable.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

class Collider;
class PhysicsSystem;

using ForceMode = Physics::ForceMode;
using RigidbodyConstraints = Physics::RigidbodyConstraints;

// Any mode but Discrete sweeps the body against tunnelling.
enum class CollisionDetectionMode {
    Discrete = 0,
    Continuous = 1,
    ContinuousDynamic = 2,
    ContinuousSpeculative = 3
};

class Rigidbody final : public Component {
public:
    float GetMass() const { return _mass; }
    // Must be positive and finite; other values are refused with an error.
    void SetMass(float mass);
    float GetDrag() const { return _drag; }
    void SetDrag(float drag);
    float GetAngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    float GetMaxAngularVelocity() const { return _maxAngularVelocity; }
    void SetMaxAngularVelocity(float limit);
    bool UsesGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool kinematic);
    RigidbodyConstraints GetConstraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);
    CollisionDetectionMode GetCollisionDetectionMode() const { return _collisionDetectionMode; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);

    glm::vec3 GetVelocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 GetAngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& angularVelocity);

    // The body's pose (the Transform's while there is no body).
    glm::vec3 GetPosition() const;
    glm::quat GetRotation() const;
    // Teleports the body and its Transform.
    void SetPosition(const glm::vec3& position);
    void SetRotation(const glm::quat& rotation);
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    // True while the body is in the physics scene.
    bool HasBody() const { return _body != nullptr; }

    static void DescribeFields(auto& t) {
        t.Field("mass", &Rigidbody::_mass)
            .Field("drag", &Rigidbody::_drag)
            .Field("angularDrag", &Rigidbody::_angularDrag)
            .Field("maxAngularVelocity", &Rigidbody::_maxAngularVelocity)
            .Field("useGravity", &Rigidbody::_useGravity)
            .Field("isKinematic", &Rigidbody::_isKinematic)
            .Field("constraints", &Rigidbody::_constraints)
            .Field("collisionDetectionMode", &Rigidbody::_collisionDetectionMode);
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsSystem;

    Physics::RigidbodyDesc MakeDesc() const;

    float _mass = 1.0f;                // kg
    float _drag = 0.0f;                // 1/s
    float _angularDrag = 0.05f;        // 1/s
    float _maxAngularVelocity = 7.0f;  // rad/s
    bool _useGravity = true;
    bool _isKinematic = false;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;  // a number in templates (flags add up)
    CollisionDetectionMode _collisionDetectionMode = CollisionDetectionMode::Discrete;

    // Written by the PhysicsSystem.
    bool _registered = false;
    std::uint32_t _compound = 0;          // shared by the body and its parts, non-zero while registered
    Physics::Rigidbody* _body = nullptr;  // null while there is no body
    Collider* _shapeCollider = nullptr;   // the collider that gives the body its shape
    glm::vec3 _velocity{0.0f};            // kept while there is no body
    glm::vec3 _angularVelocity{0.0f};
};

}  // namespace Engine

template <>
struct Engine::EnumNames<Engine::CollisionDetectionMode> {
    static const std::vector<std::pair<Engine::CollisionDetectionMode, std::string_view>>& Get() {
        using M = Engine::CollisionDetectionMode;
        static const std::vector<std::pair<M, std::string_view>> names{
            {M::Discrete, "Discrete"},
            {M::Continuous, "Continuous"},
            {M::ContinuousDynamic, "ContinuousDynamic"},
            {M::ContinuousSpeculative, "ContinuousSpeculative"}};
        return names;
    }
};

template <>
struct Engine::EnumNames<Engine::Physics::RigidbodyConstraints> {
    static const std::vector<std::pair<Engine::Physics::RigidbodyConstraints, std::string_view>>& Get() {
        using C = Engine::Physics::RigidbodyConstraints;
        static const std::vector<std::pair<C, std::string_view>> names{
            {C::None, "None"},
            {C::FreezePositionX, "FreezePositionX"},
            {C::FreezePositionY, "FreezePositionY"},
            {C::FreezePositionZ, "FreezePositionZ"},
            {C::FreezeRotationX, "FreezeRotationX"},
            {C::FreezeRotationY, "FreezeRotationY"},
            {C::FreezeRotationZ, "FreezeRotationZ"},
            {C::FreezePosition, "FreezePosition"},
            {C::FreezeRotation, "FreezeRotation"},
            {C::FreezeAll, "FreezeAll"}};
        return names;
    }
};
