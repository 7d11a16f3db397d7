/*
 * Reads the layer mask from template data, picks the collider shape and tests that shape against
 * the bound layers in the late update. The overlap count decides the path: one or more saves the
 * current position, zero restores the saved one. Awake has to run first, since it fills the
 * references and the starting position that the check uses.
 */
#include "match/arena/ObjectBoundsEnforcer.h"

#include <span>
#include <string>

#include "engine/base/Log.h"
#include "engine/kernel/Transform.h"
#include "engine/physics/components/CapsuleCollider.h"
#include "engine/physics/components/Physics.h"
#include "engine/physics/components/Rigidbody.h"
#include "engine/physics/components/SphereCollider.h"

namespace TARN::Scripts::Misc {

// Listed names are combined, so a body may stay within the volumes of several layers. Null or an
// empty list leaves the mask as default-constructed.
Engine::Physics::LayerMask ObjectBoundsEnforcer::ReadLayerMask(const Engine::Json& json) {
    using Engine::Physics::LayerMask;
    if (json.is_number_integer()) return LayerMask(json.get<std::uint32_t>());
    LayerMask mask;
    if (json.is_array())
        for (const auto& name : json)
            mask = mask | LayerMask::FromLayer(LayerMask::NameToLayer(name.get<std::string>()));
    else if (json.is_string())
        mask = LayerMask::FromLayer(LayerMask::NameToLayer(json.get<std::string>()));
    else if (!json.is_null())
        throw Engine::FieldError("boundLayers: expected a mask number or layer names");
    return mask;
}

void ObjectBoundsEnforcer::Awake() {
    _collider = GetComponent<Engine::Collider>();
    _rigidbody = GetComponent<Engine::Rigidbody>();
    // Gives the first check a position to fall back on; without it, a body that starts outside
    // would be sent to the world origin.
    _lastNonPenetrationPosition = GetTransform()->GetPosition();
    if (autoInitialize) AutoInitializeCollider();
}

void ObjectBoundsEnforcer::AutoInitializeCollider() {
    _sphereCollider = GetComponent<Engine::SphereCollider>();
    _capsuleCollider = GetComponent<Engine::CapsuleCollider>();
    // A sphere wins when the object carries both shapes.
    if (_sphereCollider) {
        colliderType = ESolverColliderType::Sphere;
    } else if (_capsuleCollider) {
        colliderType = ESolverColliderType::Capsule;
    } else {
        colliderType = ESolverColliderType::Null;
        Engine::Log::Error(NO_SUPPORTED_COLLIDER);
    }
}

int ObjectBoundsEnforcer::CheckOverlaps() {
    Engine::Transform* t = GetTransform();
    const std::span<Engine::Collider*> buffer(_collidersCache);
    switch (colliderType) {
        case ESolverColliderType::Sphere: {
            Engine::SphereCollider* sphere = _sphereCollider.Get();
            if (!sphere) return 0;
            const glm::vec3 center = t->GetPosition() + sphere->GetCenter();
            // With radius 0.5 and multiplier 0.8 the tested radius is 0.4, so the centre may pass
            // a volume's face by up to 0.4 before the overlap ends.
            return Engine::Physics::OverlapSphereNonAlloc(center, sphere->GetRadius() * radiusMultiplier,
                                                          buffer, boundLayers);
        }
        case ESolverColliderType::Capsule: {
            Engine::CapsuleCollider* capsule = _capsuleCollider.Get();
            if (!capsule) return 0;
            const glm::vec3 center = t->GetPosition() + capsule->GetCenter();
            const glm::vec3 half = t->Up() * (capsule->GetHeight() * radiusMultiplier * 0.5f);
            return Engine::Physics::OverlapCapsuleNonAlloc(
                center + half, center - half, capsule->GetRadius() * radiusMultiplier, buffer, boundLayers);
        }
        case ESolverColliderType::Null:
            break;
    }
    return 0;
}

void ObjectBoundsEnforcer::CheckOutOfBounds() {
    // Only zero or non-zero matters, so overlapping more volumes than the buffer holds changes
    // nothing.
    if (CheckOverlaps() > 0) {
        _lastNonPenetrationPosition = GetTransform()->GetPosition();
        return;
    }
    if (Engine::Rigidbody* body = _rigidbody.Get()) {
        body->SetPosition(_lastNonPenetrationPosition);
        // A velocity of (3, 0, -2) becomes (-3, 0, 2). Left unchanged, it would carry the body
        // straight out again after the reset.
        body->SetVelocity(-body->GetVelocity());
    } else {
        GetTransform()->SetPosition(_lastNonPenetrationPosition);
    }
}

void ObjectBoundsEnforcer::LateUpdate() {
    CheckOutOfBounds();
}

}  // namespace TARN::Scripts::Misc
