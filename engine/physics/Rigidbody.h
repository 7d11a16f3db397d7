#pragma once
// A rigid body with one collider, with the semantics game code expects of an
// engine body:
// - drag: each step, before forces and contacts, v *= 1 / (1 + drag * dt)
//   and w *= 1 / (1 + angularDrag * dt) (frame-rate independent enough at a
//   fixed step, and never reverses the velocity);
// - freezes: per world axis, position and rotation (velocity along a frozen
//   axis is dropped, forces and contacts cannot move it; teleports still do);
// - kinematic: moved only by SetPosition/SetRotation (teleport) or
//   MovePosition/MoveRotation (swept over the next step, so it pushes dynamic
//   bodies it runs into); never moved by forces, gravity or contacts;
// - maximum angular velocity: |w| is clamped after forces and after the step.
// Bodies are made and destroyed by their PhysicsWorld.
#include <cstdint>
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"

class btRigidBody;

namespace Engine::Physics {

class Collider;
class PhysicsWorld;

enum class ForceMode {
    Force,           // N, applied over the next step, scaled by 1/mass
    Impulse,         // N*s, applied at once, scaled by 1/mass
    VelocityChange,  // m/s, applied at once, mass ignored
    Acceleration,    // m/s^2, applied over the next step, mass ignored
};

// Bit flags, combinable with | (values follow the usual engine numbering).
enum class RigidbodyConstraints : std::uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flag)) == static_cast<std::uint32_t>(flag);
}

struct RigidbodyDesc {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float mass = 1.0f;                 // kg, > 0
    float drag = 0.0f;                 // 1/s, see the header comment
    float angularDrag = 0.05f;         // 1/s
    float maxAngularVelocity = 7.0f;   // rad/s
    bool useGravity = true;
    bool isKinematic = false;
    bool continuous = false;           // swept collision against fast tunnelling
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
};

class Rigidbody {
public:
    ~Rigidbody();
    Rigidbody(const Rigidbody&) = delete;
    Rigidbody& operator=(const Rigidbody&) = delete;

    Collider& GetCollider() const { return *_collider; }
    PhysicsWorld& GetWorld() const { return *_world; }

    float GetMass() const { return _mass; }
    void SetMass(float mass);  // throws std::invalid_argument unless > 0
    float GetDrag() const { return _drag; }
    void SetDrag(float drag) { _drag = drag < 0.0f ? 0.0f : drag; }
    float GetAngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag) { _angularDrag = drag < 0.0f ? 0.0f : drag; }
    float GetMaxAngularVelocity() const { return _maxAngularVelocity; }
    void SetMaxAngularVelocity(float limit) { _maxAngularVelocity = limit < 0.0f ? 0.0f : limit; }

    RigidbodyConstraints GetConstraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);

    bool IsKinematic() const { return _kinematic; }
    // Throws std::logic_error when making a mesh-shaped body dynamic.
    void SetKinematic(bool kinematic);
    bool UsesGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);

    // Continuous collision: the body is swept with an inner sphere whenever
    // it moves more than that sphere's radius in a step. The sizes follow the
    // collider's shape; SetContinuousParameters overrides them.
    bool IsContinuous() const { return _continuous; }
    void SetContinuous(bool continuous);
    void SetContinuousParameters(float motionThreshold, float sweptSphereRadius);

    // Setting either velocity is ignored on a kinematic body (move it
    // instead); a kinematic body reads the velocity of its last move.
    glm::vec3 GetVelocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 GetAngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& angularVelocity);

    glm::vec3 GetPosition() const;
    glm::quat GetRotation() const;
    // Teleports: no sweep, no velocity from the jump.
    void SetPosition(const glm::vec3& position);
    void SetRotation(const glm::quat& rotation);
    // Both at once: one bounds update instead of two.
    void SetPose(const glm::vec3& position, const glm::quat& rotation);
    // A kinematic body travels there during the next step and pushes what
    // it meets; a dynamic body is placed there, keeping its velocity.
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);

    // Ignored on kinematic bodies. Wakes the body.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    // Stops the body and lets it sleep until something touches or moves it.
    void Sleep();
    void WakeUp();

private:
    friend class PhysicsWorld;
    friend class Collider;
    friend class ContactTracker;

    Rigidbody(PhysicsWorld& world, std::uint32_t id, const RigidbodyDesc& desc, const ColliderDesc& collider);

    void ApplyMass();
    void ApplyGravity();
    void ApplyContinuous();
    void ApplyFactors();
    void BeforeStep(float dt);
    void AfterStep();
    void SetTransform(const glm::vec3* position, const glm::quat* rotation, bool teleport);
    void ClampAngularVelocity();
    // Whether the collider's centre may move into the Bullet object's
    // transform, making the object's origin (where Bullet turns the body)
    // the shape's centre instead of the frame's. Harmless when the body
    // cannot turn about any axis the two points do not share: kinematic, no
    // rotation left free, or the one free axis running through both.
    bool OffsetFitsObject(const glm::vec3& center) const;
    bool OffsetFits(const btMatrix3x3& basis, const glm::vec3& center) const;
    // Switches the centre's placement when OffsetFitsObject has changed.
    void RefreshOffsetPlacement();
    // Bullet's velocity of the object's origin for a velocity of the frame.
    void PlaceVelocity(const glm::vec3& frameVelocity);

    PhysicsWorld* _world;
    std::unique_ptr<btRigidBody> _body;
    std::unique_ptr<Collider> _collider;
    float _mass;
    float _drag;
    float _angularDrag;
    float _maxAngularVelocity;
    bool _useGravity;
    bool _kinematic;
    bool _continuous;
    bool _customContinuous = false;
    float _ccdThreshold = 0.0f;
    float _ccdRadius = 0.0f;
    RigidbodyConstraints _constraints;
    glm::vec3 _pendingAcceleration{0.0f};         // m/s^2 until the next step
    glm::vec3 _pendingAngularAcceleration{0.0f};  // rad/s^2 until the next step
    glm::vec3 _velocityBeforeStep{0.0f};          // for the relative velocity of collision events
};

}  // namespace Engine::Physics
