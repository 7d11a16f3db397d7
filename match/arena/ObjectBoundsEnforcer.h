#pragma once
// Keeps a body inside the volumes of its bound layers: late every frame it
// checks that a shrunken copy of the body's sphere or capsule still overlaps
// at least one collider of `boundLayers`. While it does, the position is
// remembered as the last valid one; once it does not, the body is put back
// there and its velocity reversed.
//
// The bound layers must hold solid volumes (boxes, spheres), not surfaces:
// the check asks whether the body is within one, not whether it touches a
// wall.
//
// Only sphere and capsule colliders are supported. Anything else is reported
// once at creation and the body is then reset every frame, which makes the
// mistake plain. The checks use a five-collider buffer and allocate nothing.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/base/Object.h"
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/FieldTable.h"
#include "engine/physics/LayerMask.h"

namespace Engine {
class CapsuleCollider;
class Collider;
class Rigidbody;
class SphereCollider;
}  // namespace Engine

namespace TARN::Scripts::Misc {

enum class ESolverColliderType : std::int32_t { Null = 0, Sphere = 1, Capsule = 2 };

class ObjectBoundsEnforcer : public Engine::Behaviour {
public:
    static constexpr const char* NO_SUPPORTED_COLLIDER =
        "Couldn't auto-initialize colliders for solver. Maybe there is no collider of the supported types";
    static constexpr std::size_t BUFFER_SIZE = 5;

    bool autoInitialize = true;
    ESolverColliderType colliderType = ESolverColliderType::Null;
    Engine::Physics::LayerMask boundLayers;  // designer-set: layers of the volumes to stay in
    float distanceThreshold = 0.5f;          // designer-set; the checks do not use it
    float radiusMultiplier = 0.8f;           // the checked shape is the collider shrunk by this

    // Finds the collider type from the object's collider (logs the error
    // above when it is neither a sphere nor a capsule).
    void AutoInitializeCollider();
    // Bound colliders overlapping the shrunken collider; 0 with type Null.
    int CheckOverlaps();
    // The late check (also callable directly).
    void CheckOutOfBounds();

    const glm::vec3& lastNonPenetrationPosition() const { return _lastNonPenetrationPosition; }

    static void DescribeFields(auto& t) {
        t.Field("autoInitialize", &ObjectBoundsEnforcer::autoInitialize)
            .Field("colliderType", &ObjectBoundsEnforcer::colliderType)
            .Custom(
                "boundLayers",
                [](ObjectBoundsEnforcer& e, const Engine::Json& json, Engine::ReadContext&) {
                    e.boundLayers = ReadLayerMask(json);
                },
                [](const ObjectBoundsEnforcer& e, Engine::WriteContext&) {
                    return Engine::Json(e.boundLayers.value);
                })
            .Field("distanceThreshold", &ObjectBoundsEnforcer::distanceThreshold)
            .Field("radiusMultiplier", &ObjectBoundsEnforcer::radiusMultiplier);
    }

    // A mask from a number or from a list of layer names (unknown names throw).
    static Engine::Physics::LayerMask ReadLayerMask(const Engine::Json& json);

    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    Engine::Ref<Engine::Collider> _collider;
    glm::vec3 _lastNonPenetrationPosition{0.0f};
    Engine::Ref<Engine::SphereCollider> _sphereCollider;
    Engine::Ref<Engine::CapsuleCollider> _capsuleCollider;
    std::array<Engine::Collider*, BUFFER_SIZE> _collidersCache{};
};

}  // namespace TARN::Scripts::Misc

template <>
struct Engine::EnumNames<TARN::Scripts::Misc::ESolverColliderType> {
    static const std::vector<std::pair<TARN::Scripts::Misc::ESolverColliderType, std::string_view>>& Get() {
        using E = TARN::Scripts::Misc::ESolverColliderType;
        static const std::vector<std::pair<E, std::string_view>> names{
            {E::Null, "Null"}, {E::Sphere, "Sphere"}, {E::Capsule, "Capsule"}};
        return names;
    }
};
