/*
 * Forwards the physics API's free functions to the world of the current PhysicsSystem and turns
 * its results into component-level hits. The layer matrix and gravity live in one process-wide
 * Settings object, so they can be set before a system exists; setters write there first, then to a
 * live world. ApplySettings copies the whole of it into a world. Buffer queries let the world fill
 * a static scratch vector, then convert the entries into the caller's span. Without a current
 * system a query gives false, zero or an empty list.
 */
#include "engine/physics/components/Physics.h"

#include <stdexcept>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/components/BoxCollider.h"
#include "engine/physics/components/CapsuleCollider.h"
#include "engine/physics/components/Collision.h"
#include "engine/physics/components/MeshCollider.h"
#include "engine/physics/components/PhysicsSystem.h"
#include "engine/physics/components/Rigidbody.h"
#include "engine/physics/components/SphereCollider.h"

namespace Engine {

// ----- hit and collision helpers -----

GameObject* RaycastHit::GetGameObject() const {
    return collider ? collider->GetGameObject() : nullptr;
}
Transform* RaycastHit::GetTransform() const {
    return collider ? collider->GetTransform() : nullptr;
}
Rigidbody* RaycastHit::GetRigidbody() const {
    return collider ? collider->GetAttachedRigidbody() : nullptr;
}
// The collider's own object, which for a collider on a child differs from the object that carries
// the Rigidbody.
GameObject* Collision::GetGameObject() const {
    return collider ? collider->GetGameObject() : nullptr;
}
Transform* Collision::GetTransform() const {
    return collider ? collider->GetTransform() : nullptr;
}

}  // namespace Engine

namespace Engine::Physics {

namespace {

// Bit b of row a: layers a and b interact. Process-wide like the layer names.
struct Settings {
    std::uint32_t matrix[LayerMask::kMaxLayers];
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    Settings() { std::fill(std::begin(matrix), std::end(matrix), 0xFFFFFFFFu); }
};

// Built on first use, so a call made during static initialisation still finds the defaults.
Settings& State() {
    static Settings settings;
    return settings;
}

// Callers shift a 32-bit row by the layer number, and a shift by a negative amount or by 32 and
// more is undefined, so the check must come before any matrix access.
void RequireLayer(int layer) {
    if (layer < 0 || layer >= LayerMask::kMaxLayers)
        throw std::out_of_range("Physics layer out of range: " + std::to_string(layer));
}

PhysicsWorld* CurrentWorld() {
    PhysicsSystem* system = PhysicsSystem::Current();
    return system ? &system->GetWorld() : nullptr;
}

QueryTriggers ToWorld(QueryTriggerInteraction triggers) {
    return triggers == QueryTriggerInteraction::Ignore ? QueryTriggers::Ignore : QueryTriggers::Collide;
}

// Inside this namespace a plain RaycastHit is the world's own type; Engine::RaycastHit is the
// component-level one. The cast back to Collider* matches the pointer type PhysicsSystem::Build
// stores as the owner.
Engine::RaycastHit FromWorld(const RaycastHit& hit) {
    Engine::RaycastHit out;
    out.collider = static_cast<Engine::Collider*>(hit.owner);
    out.point = hit.point;
    out.normal = hit.normal;
    out.distance = hit.distance;
    return out;
}

// Query scratch: the world writes here, the caller's buffer gets components.
// One main thread, so one set is enough; it only grows.
std::vector<RaycastHit>& HitScratch(std::size_t size) {
    static std::vector<RaycastHit> scratch;
    // The vector may be longer than asked for: after a request for 64, one for 8 still gets 64
    // entries. Callers therefore pass the world a span cut to the caller's buffer size, which
    // keeps the returned count within that buffer.
    if (scratch.size() < size) scratch.resize(size);
    return scratch;
}

std::vector<Collider*>& ColliderScratch(std::size_t size) {
    static std::vector<Collider*> scratch;
    if (scratch.size() < size) scratch.resize(size);
    return scratch;
}

int CopyHits(const std::vector<RaycastHit>& from, int count, std::span<Engine::RaycastHit> to) {
    for (int i = 0; i < count; ++i) to[i] = FromWorld(from[i]);
    return count;
}

int CopyColliders(const std::vector<Collider*>& from, int count, std::span<Engine::Collider*> to) {
    for (int i = 0; i < count; ++i) to[i] = static_cast<Engine::Collider*>(from[i]->GetOwner());
    return count;
}

}  // namespace

namespace detail {
// The matrix is symmetric, so b starts at a: each unordered pair is sent once, a layer with itself
// included. For 32 layers that makes 528 calls.
void ApplySettings(PhysicsWorld& world) {
    const Settings& s = State();
    for (int a = 0; a < LayerMask::kMaxLayers; ++a)
        for (int b = a; b < LayerMask::kMaxLayers; ++b)
            world.SetLayerCollision(a, b, (s.matrix[a] >> b) & 1u);
    world.SetGravity(s.gravity);
}
}  // namespace detail

void Configure(const PhysicsSettings& settings) {
    // The new names must be in place before the pairs below are looked up by name.
    LayerMask::DefineLayers(settings.layers);
    // Names first, so a bad pair leaves the matrix as it was.
    std::vector<std::pair<int, int>> pairs;
    for (const auto& [a, b] : settings.ignoredPairs)
        pairs.emplace_back(LayerMask::NameToLayer(a), LayerMask::NameToLayer(b));
    // The reset drops pairs ignored earlier, so the matrix ends up holding just the pairs of these
    // settings.
    ResetLayerCollisions();
    for (const auto& [a, b] : pairs) IgnoreLayerCollision(a, b, true);
    SetGravity(settings.gravity);
}

void DefineLayers(const std::vector<std::string>& names) {
    LayerMask::DefineLayers(names);
}

void IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    RequireLayer(layerA);
    RequireLayer(layerB);
    Settings& s = State();
    if (ignore) {
        // Both rows change to keep the matrix symmetric. Ignoring layers 2 and 5 clears bit 5 of
        // row 2 and bit 2 of row 5; for a layer with itself both lines touch the same bit.
        s.matrix[layerA] &= ~(1u << layerB);
        s.matrix[layerB] &= ~(1u << layerA);
    } else {
        s.matrix[layerA] |= 1u << layerB;
        s.matrix[layerB] |= 1u << layerA;
    }
    if (PhysicsWorld* world = CurrentWorld()) world->SetLayerCollision(layerA, layerB, !ignore);
}

void IgnoreLayerCollision(std::string_view layerA, std::string_view layerB, bool ignore) {
    IgnoreLayerCollision(LayerMask::NameToLayer(layerA), LayerMask::NameToLayer(layerB), ignore);
}

bool GetIgnoreLayerCollision(int layerA, int layerB) {
    RequireLayer(layerA);
    RequireLayer(layerB);
    // One row is enough to read, because every write keeps the rows symmetric.
    return !((State().matrix[layerA] >> layerB) & 1u);
}

void ResetLayerCollisions() {
    Settings& s = State();
    std::fill(std::begin(s.matrix), std::end(s.matrix), 0xFFFFFFFFu);
    // Resends the gravity as well, which is unchanged.
    if (PhysicsWorld* world = CurrentWorld()) detail::ApplySettings(*world);
}

glm::vec3 GetGravity() {
    return State().gravity;
}

void SetGravity(const glm::vec3& gravity) {
    State().gravity = gravity;
    if (PhysicsWorld* world = CurrentWorld()) world->SetGravity(gravity);
}

void SyncTransforms() {
    if (PhysicsSystem* system = PhysicsSystem::Current()) system->SyncTransforms();
}

bool Raycast(const glm::vec3& origin, const glm::vec3& direction, Engine::RaycastHit& hit, float maxDistance,
             LayerMask mask, QueryTriggerInteraction triggers) {
    const PhysicsWorld* world = CurrentWorld();
    RaycastHit found;
    // The world writes into a local, so the caller's hit keeps its old contents when nothing is
    // found.
    if (!world || !world->Raycast(origin, direction, maxDistance, found, mask, ToWorld(triggers)))
        return false;
    hit = FromWorld(found);
    return true;
}

bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask mask,
             QueryTriggerInteraction triggers) {
    Engine::RaycastHit unused;
    return Raycast(origin, direction, unused, maxDistance, mask, triggers);
}

int RaycastNonAlloc(const glm::vec3& origin, const glm::vec3& direction, std::span<Engine::RaycastHit> hits,
                    float maxDistance, LayerMask mask, QueryTriggerInteraction triggers) {
    const PhysicsWorld* world = CurrentWorld();
    // An empty buffer returns 0 without asking the world, even if the ray would cross something.
    if (!world || hits.empty()) return 0;
    auto& scratch = HitScratch(hits.size());
    // The world sees just the first hits.size() scratch entries, so count fits the caller's span
    // in CopyHits.
    const int count = world->RaycastAll(origin, direction, maxDistance,
                                        std::span(scratch.data(), hits.size()), mask, ToWorld(triggers));
    return CopyHits(scratch, count, hits);
}

int SphereCastNonAlloc(const glm::vec3& origin, float radius, const glm::vec3& direction,
                       std::span<Engine::RaycastHit> hits, float maxDistance, LayerMask mask,
                       QueryTriggerInteraction triggers) {
    const PhysicsWorld* world = CurrentWorld();
    if (!world || hits.empty()) return 0;
    auto& scratch = HitScratch(hits.size());
    const int count = world->SphereCastAll(origin, radius, direction, maxDistance,
                                           std::span(scratch.data(), hits.size()), mask, ToWorld(triggers));
    return CopyHits(scratch, count, hits);
}

std::vector<Engine::RaycastHit> SphereCastAll(const glm::vec3& origin, float radius,
                                              const glm::vec3& direction, float maxDistance, LayerMask mask,
                                              QueryTriggerInteraction triggers) {
    const PhysicsWorld* world = CurrentWorld();
    if (!world) return {};
    // Every collider at most once, so the collider count bounds the hits.
    const std::size_t most = world->GetBodyCount() + world->GetStaticColliderCount();
    std::vector<Engine::RaycastHit> hits(most);
    // The call runs on the full-length list before resize cuts it to the count. With 10 possible
    // colliders and 3 hits, the list goes from 10 entries to 3; in an empty world it stays empty.
    hits.resize(SphereCastNonAlloc(origin, radius, direction, hits, maxDistance, mask, triggers));
    return hits;
}

int OverlapSphereNonAlloc(const glm::vec3& center, float radius, std::span<Engine::Collider*> results,
                          LayerMask mask, QueryTriggerInteraction triggers) {
    const PhysicsWorld* world = CurrentWorld();
    if (!world || results.empty()) return 0;
    auto& scratch = ColliderScratch(results.size());
    const int count = world->SphereOverlap(center, radius, std::span(scratch.data(), results.size()), mask,
                                           ToWorld(triggers));
    // The scratch holds the world's colliders; the copy replaces each with the component that owns
    // it.
    return CopyColliders(scratch, count, results);
}

int OverlapCapsuleNonAlloc(const glm::vec3& point0, const glm::vec3& point1, float radius,
                           std::span<Engine::Collider*> results, LayerMask mask,
                           QueryTriggerInteraction triggers) {
    const PhysicsWorld* world = CurrentWorld();
    if (!world || results.empty()) return 0;
    auto& scratch = ColliderScratch(results.size());
    const int count = world->CapsuleOverlap(point0, point1, radius, std::span(scratch.data(), results.size()),
                                            mask, ToWorld(triggers));
    return CopyColliders(scratch, count, results);
}

void RegisterComponentTypes() {
    // The null pointer argument serves only to deduce T and is never dereferenced. The Find check
    // lets a second PhysicsSystem, made after the first is gone, run this again without
    // registering a name twice.
    auto once = []<typename T>(const char* name, T*) {
        if (!TypeRegistry::Find(name)) TypeRegistry::Register<T>(name);
    };
    once("Rigidbody", static_cast<Engine::Rigidbody*>(nullptr));
    once("SphereCollider", static_cast<SphereCollider*>(nullptr));
    once("CapsuleCollider", static_cast<CapsuleCollider*>(nullptr));
    once("BoxCollider", static_cast<BoxCollider*>(nullptr));
    once("MeshCollider", static_cast<MeshCollider*>(nullptr));
}

}  // namespace Engine::Physics
