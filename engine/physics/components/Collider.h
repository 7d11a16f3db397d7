#pragma once
// Base of the collider components: one shape of a GameObject in the physics
// scene. Which physics object it becomes depends on the Rigidbody nearest to
// it (on its own object or an ancestor):
// - none: a static collider that follows its Transform when the Transform is
//   moved (re-synced before each physics step);
// - one on the same object: the first such collider enabled is that body's
//   shape, and the body moves the Transform;
// - otherwise (a collider on a child of a body, or a second collider on the
//   body's object): a kinematic part that follows its Transform and never
//   touches the rest of its body. It trails a moving body by one step, which
//   suits sensors and triggers; it does not add to the body's mass.
// The object's layer is the collider's physics layer; the lossy scale of the
// Transform scales the shape. Disabling the component or deactivating its
// object takes the shape out of the physics scene.
#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/kernel/Behaviour.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/base/Bounds.h"

namespace Engine {

namespace Physics {
class Collider;
class Rigidbody;
}  // namespace Physics

class PhysicsSystem;
class Rigidbody;

class Collider : public Behaviour {
public:
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    // Offset of the shape in the object's local frame (scaled with it).
    const glm::vec3& GetCenter() const { return _center; }
    void SetCenter(const glm::vec3& center);

    const Physics::PhysicsMaterial& GetMaterial() const { return _material; }
    void SetMaterial(const Physics::PhysicsMaterial& material);

    // The body this collider belongs to, null for a static collider.
    Rigidbody* GetAttachedRigidbody() const { return _attached; }
    // World-space box around the shape at the Transform's current pose;
    // kept until the Transform's world pose or the shape changes.
    Bounds GetBounds() const;
    // True while the collider is in the physics scene.
    bool IsInPhysicsScene() const { return _physics != nullptr; }

    // The shape at the given lossy scale, in the object's local frame.
    virtual Physics::ColliderShape MakeShape(const glm::vec3& scale) const = 0;

    static void DescribeFields(auto& t) {
        t.Field("isTrigger", &Collider::_isTrigger)
            .Field("center", &Collider::_center)
            .Custom("material", &Collider::ReadMaterial, &Collider::WriteMaterial);
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Subclasses call this when a size changes at run time.
    void ShapeChanged();

private:
    friend class PhysicsSystem;
    friend class Rigidbody;

    static void ReadMaterial(Collider& c, const Json& json, ReadContext& ctx);
    static Json WriteMaterial(const Collider& c, WriteContext& ctx);

    bool _isTrigger = false;
    glm::vec3 _center{0.0f};
    Physics::PhysicsMaterial _material;

    // Written by the PhysicsSystem.
    bool _registered = false;
    Physics::Collider* _physics = nullptr;    // its collider in the world, null when out
    Physics::Rigidbody* _partBody = nullptr;  // own kinematic body of a part, else null
    Rigidbody* _attached = nullptr;           // the body it belongs to, null when static
    glm::vec3 _syncedPosition{0.0f};          // Transform pose last given to the world
    glm::quat _syncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _syncedScale{1.0f};
    std::uint64_t _syncedWorldVersion = 0;  // of the Transform at the last sync; 0: compare again
    bool _shapeDirty = false;

    std::uint32_t _shapeRevision = 0;  // moves on with every ShapeChanged
    mutable Bounds _bounds;            // GetBounds' last answer, made at ...
    mutable std::uint64_t _boundsWorldVersion = 0;  // ... this Transform version (0: none) ...
    mutable std::uint32_t _boundsShapeRevision = 0;  // ... and this shape
};

}  // namespace Engine
