#pragma once
// Bank geometry of the banked passes and the banked shot. A banked kick aims
// at the mirror image of its target behind the long side wall on the
// kicker's side of the pitch (the walls run along x, one each side of the
// goals' line z = 0), so the ball rebounds off that wall toward the target.
// IsRicochetOpen tells whether such a path reaches a teammate: the first
// thing a ball-sized sphere meets must be the wall, and the first thing it
// meets after the reflection a pawn of the kicker's team.
//
// The scene is expected to put the side walls on the "Obstacle" layer on
// objects whose names contain "field", and each pawn's collider on the
// "PlayerPawn" layer on an object whose name contains "pawn" and that
// carries its PlayerForm. All positions are world positions.
//
// Main thread only; pure queries of the physics scene.
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>

#include <glm/vec3.hpp>

#include "engine/kernel/Color.h"
#include "engine/kernel/Routine.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/components/RaycastHit.h"
#include "match/game/TeamID.h"

namespace Engine {
class Transform;
}

namespace TARN::Player::Actions {

// Raised when a cast toward a side wall meets no wall. The banked action
// that asked cannot aim and ends without kicking.
class RicochetWallNotFound : public std::runtime_error {
public:
    RicochetWallNotFound() : std::runtime_error(RicochetWallNotFound::MESSAGE) {}
    static constexpr const char* MESSAGE = "Couldn't find any wall when raycasting";
};

class RicochetHelper {
public:
    static constexpr const char* PLAYER_LAYER_NAME = "PlayerPawn";
    static constexpr const char* BOUNDS_LAYER_NAME = "Obstacle";
    static constexpr float BALL_SIZE = 0.5f;                    // radius of every sphere cast
    static constexpr float DEBUG_DRAW_DURATION = 1.0f / 30.0f;  // s, one frame of the debug routine
    static constexpr float GOAL_MIRROR_OFFSET = 28.0f;  // twice a side wall's 14 m from the goals' line
    static constexpr int HIT_BUFFER_SIZE = 5;           // hits collected per cast

    static inline const glm::vec3 raycastOffset{0.1f, 0.1f, 0.1f};  // added to casts from a pawn
    static inline const Engine::Color directionColor{1.0f, 0.0f, 1.0f, 1.0f};
    static inline const Engine::Color positionColor{0.0f, 1.0f, 0.0f, 1.0f};

    // Layer numbers of "PlayerPawn" / "Obstacle"; -1 (with a logged error)
    // while the layer is not defined.
    static int playerLayerIndex();
    static int boundsLayerIndex();
    // Both layers; a layer that is not defined adds no bit.
    static Engine::Physics::LayerMask playerAndWallLayerMask();

    // Toward the nearer long side wall: (0, 0, -1) when source z < 0, else
    // (0, 0, 1) (z = 0 counts as the positive side).
    static glm::vec3 GetWallDirection(const glm::vec3& sourcePlayerPosition);

    // Unit direction from the source to the target's mirror image behind the
    // wall on the source's side (zero when they coincide). Casts toward the
    // wall from the target; throws RicochetWallNotFound when none is met.
    static glm::vec3 CalculateRicochetDirection(const glm::vec3& sourcePlayerPosition,
                                                const glm::vec3& targetPlayerPosition);
    // Unit direction from the source to the goal shifted 28 m toward the
    // source's wall (zero when they coincide). No cast.
    static glm::vec3 CalculateRicochetDirectionForGoal(const glm::vec3& sourcePlayerPosition,
                                                       const glm::vec3& targetGoalPosition);

    // Whether a ball kicked from sourcePlayer along ricochetDirection meets
    // the wall first and, after the reflection, a pawn of the team whose
    // side is sourcePlayerTeamID (not the kicker himself).
    static bool IsRicochetOpen(const Engine::Transform& sourcePlayer, const glm::vec3& ricochetDirection,
                               QEL::AI::Teams::TeamID sourcePlayerTeamID);

    // The pawn reflected through the wall contact in the horizontal plane, at
    // its own height. Throws RicochetWallNotFound.
    static glm::vec3 GetPlayerProjectOutOfWall(const glm::vec3& playerPosition,
                                               const glm::vec3& wallDirection);
    // targetGoalPosition + wallDirection * 28.
    static glm::vec3 GetGoalProjectOutOfWall(const glm::vec3& targetGoalPosition,
                                             const glm::vec3& wallDirection);

    // The wall contact nearest the origin of a ball-sized cast along the
    // direction (any length). Throws RicochetWallNotFound when the cast hits
    // nothing or no wall among its first five hits.
    static Engine::RaycastHit RaycastWall(const glm::vec3& origin, const glm::vec3& direction);
    // The nearest hit whose travelled distance is not 0 (unfilled entries and
    // colliders overlapped at the start are 0); none when there is no such.
    static std::optional<Engine::RaycastHit> GetClosestHit(std::span<const Engine::RaycastHit> raycastHits);

    // The object's name, lower-cased, contains "field" / "pawn". Null: false.
    static bool IsWall(const Engine::Transform* transform);
    static bool IsPlayer(const Engine::Transform* transform);

    // Developer aid: every frame until breakCondition returns true, draws
    // the bank direction, its wall contact and (for a pawn) the mirror image.
    // No match code starts it.
    static Engine::Routine DebugRicochetShot(glm::vec3 sourcePlayerPosition, glm::vec3 targetPlayerPosition,
                                             std::function<bool()> breakCondition, bool isGoal);
};

}  // namespace TARN::Player::Actions
