#pragma once
// The game's door to the physics scene: layer set-up, gravity, and the
// queries, whose hits lead to Collider components and so to their objects.
// Queries go to the current PhysicsSystem and see the scene as of the last
// step (call SyncTransforms first to include later Transform moves); without
// a system they find nothing. The buffer forms write into the caller's
// storage and allocate nothing in steady state; entries past the returned
// count are left as they were.
//
// Layers are process-wide, like the project's physics settings: define them
// and the collision matrix once at start-up. Every name-taking call throws
// std::invalid_argument for a name that is not defined, so a typo in the
// settings stops start-up instead of silently matching nothing.
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/LayerMask.h"
#include "engine/physics/components/RaycastHit.h"

namespace Engine {
class Collider;
}

namespace Engine::Physics {

// The whole of the physics settings, as read at start-up.
struct PhysicsSettings {
    std::vector<std::string> layers;  // layers[i] names layer i; "" leaves it unused
    std::vector<std::pair<std::string, std::string>> ignoredPairs;  // layer pairs that never interact
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
};

// Defines the layers, resets the matrix to all pairs colliding, then applies
// the ignored pairs and gravity. Throws on an unknown or repeated name.
void Configure(const PhysicsSettings& settings);

// Replaces the layer table (see LayerMask::DefineLayers); the matrix is kept.
void DefineLayers(const std::vector<std::string>& names);

// The layer collision matrix, symmetric, all pairs colliding at first.
// Numbers outside 0..31 throw std::out_of_range.
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
void IgnoreLayerCollision(std::string_view layerA, std::string_view layerB, bool ignore = true);
bool GetIgnoreLayerCollision(int layerA, int layerB);
// Every layer pair back to colliding.
void ResetLayerCollisions();

glm::vec3 GetGravity();
void SetGravity(const glm::vec3& gravity);

void SyncTransforms();

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Closest hit along the ray; false when nothing is hit.
bool Raycast(const glm::vec3& origin, const glm::vec3& direction, Engine::RaycastHit& hit,
             float maxDistance = kInfinity, LayerMask mask = LayerMask::All(),
             QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kInfinity,
             LayerMask mask = LayerMask::All(),
             QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
// Every collider the ray crosses, nearest first, into `hits`; returns the count.
int RaycastNonAlloc(const glm::vec3& origin, const glm::vec3& direction, std::span<Engine::RaycastHit> hits,
                    float maxDistance = kInfinity, LayerMask mask = LayerMask::All(),
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
// A sphere swept along the direction: every collider it meets, nearest
// first. Colliders it overlaps at the start are hits at distance 0. When the
// buffer is too small the nearest are kept. Returns the count.
int SphereCastNonAlloc(const glm::vec3& origin, float radius, const glm::vec3& direction,
                       std::span<Engine::RaycastHit> hits, float maxDistance = kInfinity,
                       LayerMask mask = LayerMask::All(),
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
// The same, as a fresh list of every hit (allocates; for tools and set-up).
std::vector<Engine::RaycastHit> SphereCastAll(
    const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance = kInfinity,
    LayerMask mask = LayerMask::All(), QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
// Colliders overlapping the sphere / the capsule around the segment
// point0-point1, in the order they entered the physics scene. When
// the buffer is too small the first ones are kept. Returns the count.
int OverlapSphereNonAlloc(const glm::vec3& center, float radius, std::span<Engine::Collider*> results,
                          LayerMask mask = LayerMask::All(),
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
int OverlapCapsuleNonAlloc(const glm::vec3& point0, const glm::vec3& point1, float radius,
                           std::span<Engine::Collider*> results, LayerMask mask = LayerMask::All(),
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

// Registers the component type names ("Rigidbody", "SphereCollider", ...).
// Idempotent; the PhysicsSystem calls it.
void RegisterComponentTypes();

}  // namespace Engine::Physics
