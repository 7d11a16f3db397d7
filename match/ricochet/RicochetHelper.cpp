/*
 * Computes bank directions by mirroring the target behind the side wall, and checks a bank with
 * two chained sphere casts. A player is mirrored through a wall contact found by a cast, a goal by
 * a fixed offset. The casts share one radius and one layer mask, built from layer numbers that are
 * looked up on demand, and hits are told apart by object name. A missing wall raises
 * RicochetWallNotFound from RaycastWall and from what calls it, which DebugRicochetShot catches;
 * IsRicochetOpen answers false instead.
 */
#include "match/ricochet/RicochetHelper.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include <glm/geometric.hpp>

#include "core/debug/DebugDrawer.h"
#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"
#include "engine/physics/components/Physics.h"
#include "match/players/PlayerForm.h"
#include "match/teams/TeamController.h"

namespace TARN::Player::Actions {

namespace {

using Engine::RaycastHit;
using Engine::Physics::LayerMask;

// Looked up once and kept while the layer table still names it there.
int LookUpLayer(int& cached, const char* name, const char* errorMessage) {
    // The cached number is checked against its name on each call, so a changed layer table leads
    // to a new look-up. A failed look-up leaves a negative number, which makes the next call try
    // again and log again.
    if (cached < 0 || LayerMask::LayerToName(cached) != name) cached = LayerMask::FindLayer(name);
    if (cached < 0) Engine::Log::Error(errorMessage);
    return cached;
}

// A defined layer's bit; nothing for a missing one, so a failed look-up
// never turns into a bit that belongs to some other layer.
LayerMask LayerBit(int layer) {
    return layer >= 0 && layer < LayerMask::kMaxLayers ? LayerMask::FromLayer(layer) : LayerMask::None();
}

glm::vec3 Normalized(const glm::vec3& v) {
    const float length = glm::length(v);
    // Vectors too short to have a usable direction become zero instead of being divided by almost
    // nothing. Written as a negation, the test also catches a NaN length.
    if (!(length > 1e-5f)) return glm::vec3(0.0f);
    return v / length;
}

// Only the object's name is lower-cased, so part must be given in lower case: "field" matches
// "FieldWall", but "Field" would match nothing.
bool NameContains(const Engine::Transform* transform, const char* part) {
    if (!transform) return false;
    const Engine::GameObject* object = transform->GetGameObject();
    std::string name = object ? object->GetName() : transform->GetName();
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII letters.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.find(part) != std::string::npos;
}

// Per-call buffers: the helper may be asked re-entrantly from several
// pawns' actions within one step.
using HitBuffer = std::array<RaycastHit, RicochetHelper::HIT_BUFFER_SIZE>;

// Unlimited in length but not in hits: at most HIT_BUFFER_SIZE are stored, pawns and walls
// together. Callers must not rely on their order.
int SphereCast(const glm::vec3& origin, const glm::vec3& direction, HitBuffer& hits) {
    return Engine::Physics::SphereCastNonAlloc(origin, RicochetHelper::BALL_SIZE, direction, hits,
                                               Engine::Physics::kInfinity,
                                               RicochetHelper::playerAndWallLayerMask());
}

int s_playerLayerIndex = -1;
int s_boundsLayerIndex = -1;

}  // namespace

int RicochetHelper::playerLayerIndex() {
    return LookUpLayer(s_playerLayerIndex, PLAYER_LAYER_NAME, "Couldn't find layer PlayerPawn");
}

int RicochetHelper::boundsLayerIndex() {
    return LookUpLayer(s_boundsLayerIndex, BOUNDS_LAYER_NAME, "Couldn't find layer Wall");
}

Engine::Physics::LayerMask RicochetHelper::playerAndWallLayerMask() {
    return LayerBit(playerLayerIndex()) | LayerBit(boundsLayerIndex());
}

glm::vec3 RicochetHelper::GetWallDirection(const glm::vec3& sourcePlayerPosition) {
    return sourcePlayerPosition.z < 0.0f ? glm::vec3(0.0f, 0.0f, -1.0f) : glm::vec3(0.0f, 0.0f, 1.0f);
}

glm::vec3 RicochetHelper::CalculateRicochetDirection(const glm::vec3& sourcePlayerPosition,
                                                     const glm::vec3& targetPlayerPosition) {
    // The wall is picked by the source's side while the cast starts at the target. A source at z =
    // -4 and a target at z = 6 therefore use the wall on the negative side, and the cast crosses
    // the pitch to reach it.
    const glm::vec3 mirror =
        GetPlayerProjectOutOfWall(targetPlayerPosition, GetWallDirection(sourcePlayerPosition));
    return Normalized(mirror - sourcePlayerPosition);
}

glm::vec3 RicochetHelper::CalculateRicochetDirectionForGoal(const glm::vec3& sourcePlayerPosition,
                                                            const glm::vec3& targetGoalPosition) {
    const glm::vec3 mirror =
        GetGoalProjectOutOfWall(targetGoalPosition, GetWallDirection(sourcePlayerPosition));
    return Normalized(mirror - sourcePlayerPosition);
}

glm::vec3 RicochetHelper::GetPlayerProjectOutOfWall(const glm::vec3& playerPosition,
                                                    const glm::vec3& wallDirection) {
    const RaycastHit hit = RaycastWall(playerPosition + raycastOffset, Normalized(wallDirection));
    const glm::vec3& c = hit.point;
    // Reflects through the contact point: with the contact at z = -14 and a player at z = 4 the
    // mirror lies at z = -28 - 4 = -32, 18 m from the wall on either side. The height is copied,
    // so the aim is not tilted by the height of the contact.
    return {2.0f * c.x - playerPosition.x, playerPosition.y, 2.0f * c.z - playerPosition.z};
}

glm::vec3 RicochetHelper::GetGoalProjectOutOfWall(const glm::vec3& targetGoalPosition,
                                                  const glm::vec3& wallDirection) {
    // Matches a true reflection only for a goal on the line z = 0: with the wall at z = -14 the
    // mirror is at -28. Expects wallDirection to have unit length, as GetWallDirection returns it.
    return targetGoalPosition + wallDirection * GOAL_MIRROR_OFFSET;
}

Engine::RaycastHit RicochetHelper::RaycastWall(const glm::vec3& origin, const glm::vec3& direction) {
    HitBuffer hits{};
    const int count = SphereCast(origin, direction, hits);
    const RaycastHit* best = nullptr;
    float bestDistance = 0.0f;
    for (int i = 0; i < count; ++i) {
        // Pawns between the origin and the wall are passed over here, yet they still use up places
        // in the hit buffer.
        if (!IsWall(hits[i].GetTransform())) continue;
        const float d = glm::length(hits[i].point - origin);
        if (!best || d < bestDistance) {
            best = &hits[i];
            bestDistance = d;
        }
    }
    if (!best) throw RicochetWallNotFound();
    // Returned by value, since best points into the local buffer.
    return *best;
}

std::optional<Engine::RaycastHit> RicochetHelper::GetClosestHit(
    std::span<const Engine::RaycastHit> raycastHits) {
    const RaycastHit* best = nullptr;
    for (const RaycastHit& hit : raycastHits) {
        // Skipping zero distances lets callers pass a whole zero-initialised buffer without the
        // cast's count, as IsRicochetOpen does. It also drops whatever the sphere already touches
        // at its start.
        if (hit.distance == 0.0f) continue;
        if (!best || hit.distance < best->distance) best = &hit;
    }
    if (!best) return std::nullopt;
    return *best;
}

bool RicochetHelper::IsWall(const Engine::Transform* transform) {
    return NameContains(transform, "field");
}

bool RicochetHelper::IsPlayer(const Engine::Transform* transform) {
    return NameContains(transform, "pawn");
}

bool RicochetHelper::IsRicochetOpen(const Engine::Transform& sourcePlayer, const glm::vec3& ricochetDirection,
                                    QEL::AI::Teams::TeamID sourcePlayerTeamID) {
    const glm::vec3 direction = Normalized(ricochetDirection);

    HitBuffer toWall{};
    // The kicker's own collider, where the sphere starts inside it, comes back with distance 0 and
    // so does not count as the first obstacle.
    SphereCast(sourcePlayer.GetPosition() + raycastOffset, direction, toWall);
    const std::optional<RaycastHit> first = GetClosestHit(toWall);
    // Anything but the wall first: a pawn stands between kicker and wall.
    if (!first || !IsWall(first->GetTransform())) return false;

    const glm::vec3 n = first->normal;
    // Mirror reflection about the wall's normal: direction (0.6, 0, -0.8) on normal (0, 0, 1) has
    // the dot product -0.8 and leaves as (0.6, 0, 0.8).
    const glm::vec3 reflected = Normalized(direction - 2.0f * glm::dot(direction, n) * n);

    HitBuffer afterWall{};
    // Starts at the contact point, where the ball-sized sphere overlaps the wall it has just hit.
    // That wall is then reported at distance 0 and skipped, so it does not block its own rebound.
    SphereCast(first->point, reflected, afterWall);
    const std::optional<RaycastHit> second = GetClosestHit(afterWall);
    if (!second) return false;
    Engine::Transform* hitTransform = second->GetTransform();
    // Another wall met before a pawn closes the bank, even if a teammate stands behind it.
    if (!IsPlayer(hitTransform)) return false;
    if (hitTransform == &sourcePlayer) return false;

    Engine::GameObject* object = hitTransform->GetGameObject();
    // The PlayerForm is looked for on the hit object itself. A pawn without one, or without a
    // team, counts as closed.
    const PlayerForm* form = object ? object->GetComponent<PlayerForm>() : nullptr;
    if (!form) return false;
    const TARN::Teams::TeamController* team = form->team.Get();
    return team && team->Side() == sourcePlayerTeamID;
}

// The positions and the condition are taken by value because the routine lives on across frames,
// when references to the caller's arguments could dangle.
Engine::Routine RicochetHelper::DebugRicochetShot(glm::vec3 sourcePlayerPosition,
                                                  glm::vec3 targetPlayerPosition,
                                                  std::function<bool()> breakCondition, bool isGoal) {
    // An empty breakCondition means the loop has no end of its own. The condition is asked before
    // drawing, so one that is true at the start draws nothing.
    while (!breakCondition || !breakCondition()) {
        try {
            const glm::vec3 direction =
                isGoal ? CalculateRicochetDirectionForGoal(sourcePlayerPosition, targetPlayerPosition)
                       : CalculateRicochetDirection(sourcePlayerPosition, targetPlayerPosition);
            const RaycastHit wall = RaycastWall(sourcePlayerPosition + raycastOffset, direction);
            DebugDrawer::DrawLine(sourcePlayerPosition, wall.point, directionColor, DEBUG_DRAW_DURATION);
            DebugDrawer::DrawSphere(wall.point, BALL_SIZE, positionColor, DEBUG_DRAW_DURATION);
            // The mirror is computed again for display, with a second cast from the target; for a
            // goal only the line to the wall and its contact are drawn.
            if (!isGoal) {
                const glm::vec3 mirror =
                    GetPlayerProjectOutOfWall(targetPlayerPosition, GetWallDirection(sourcePlayerPosition));
                DebugDrawer::DrawLine(wall.point, mirror, directionColor, DEBUG_DRAW_DURATION);
                DebugDrawer::DrawSphere(mirror, BALL_SIZE, positionColor, DEBUG_DRAW_DURATION);
            }
        } catch (const RicochetWallNotFound&) {
            // Nothing to show this frame; the developer moves things and looks again.
        }
        // Outside the try block, so a frame without a wall also waits before the next attempt
        // instead of looping within the same frame.
        co_await Engine::WaitForNextFrame{};
    }
}

}  // namespace TARN::Player::Actions
