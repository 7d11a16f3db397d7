#pragma once
// The match's arena: the chosen arena's skin, the two goals with their
// trigger volumes, the play field's bounds and the goal event the match
// controller scores from. A single-instance service of the match scene
// (MonoSingleton<Arena>); the match controller initialises it.
//
// Goal event: each goal trigger reports the side whose goal it is in the
// first half. The arena re-raises it on `onGoalScored` as the side whose
// goal the ball entered now: the same side while the match orientation is
// Standard, the other side once it is Flipped (after half time the goal that
// was team A's is team B's). The orientation is read when the goal falls, so
// the swap takes effect the moment the controller flips it.
//
// Skin: the arena's look comes from the asset bundle "arenaskin_<skinId>"
// and is placed under the skin container. It carries no colliders the match
// relies on (pitch, walls, goals and bounds are the arena template's own),
// so a skin without meshes plays the same; only a missing skin stops the
// match.
//
// Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/singletons/MonoSingleton.h"
#include "data/global/ArenaData.h"
#include "engine/base/Object.h"
#include "engine/kernel/FieldTable.h"
#include "engine/physics/components/MeshCollider.h"
#include "match/ball/GoalTrigger.h"
#include "match/events/GameEventList.h"
#include "match/game/GameMode.h"
#include "match/game/MatchOrientation.h"
#include "match/game/TeamID.h"

namespace TARN::Player {
class PlayerForm;
}

namespace TARN::Arenas {

using QEL::AI::Teams::TeamID;

class Arena : public QEL::Core::MonoSingleton<Arena> {
public:
    static constexpr const char* NO_ARENA_SELECTED = "No arena selected. Defaulting to ";

    // Chooses the arena (written back to GlobalData::SelectedArena), places
    // its skin, listens to both goal triggers and records the goal positions,
    // their distance and goal B's trigger area. Throws std::runtime_error
    // "Can't find bundle object for arena: <id>." when the skin is missing,
    // and TARN::Game::MatchSetupException when the catalogue is empty or a
    // goal trigger or the bounds collider is missing from the template.
    void Initialize();
    bool IsInitialized() const { return _initialized; }

    // The arena a match plays in: the first of the catalogue in training and
    // evaluation runs; otherwise the selected one, or the first with the
    // warning "No arena selected. Defaulting to <internalName>". Null when
    // the catalogue is empty.
    static const TARN::ArenaItem* ChooseArena(const TARN::ArenaData& catalogue, QEL::AI::Game::GameMode mode,
                                              const std::optional<TARN::ArenaItem>& selected);

    // The side whose goal a trigger that belongs to `goalOwner` stands for
    // in the given orientation.
    static TeamID CorrectForOrientation(TeamID goalOwner, TARN::Game::MatchOrientation orientation);

    // The goal the pawn attacks (team B's while it plays on the left side)
    // and the goal it defends.
    glm::vec3 GetOppositeGoalPosition(const TARN::Player::PlayerForm& form) const;
    glm::vec3 GetOwnGoalPosition(const TARN::Player::PlayerForm& form) const;
    // The same by the pawn's side of the pitch, for callers without a pawn.
    glm::vec3 GetOppositeGoalPosition(bool leftSide) const {
        return leftSide ? _goalTeamBPosition : _goalTeamAPosition;
    }
    glm::vec3 GetOwnGoalPosition(bool leftSide) const {
        return leftSide ? _goalTeamAPosition : _goalTeamBPosition;
    }

    // Arms both goal triggers again (at every point set-up).
    void ReactivateGoalColliders();

    // Whether the bounds collider's box holds the point. All three axes are
    // tested: the bounds reach from below the pitch to the dome, so a ball
    // that left through the floor or over the walls also counts as out.
    bool IsInsideBoundsHorizontally(const glm::vec3& point) const;

    const glm::vec3& goalTeamAPosition() const { return _goalTeamAPosition; }
    const glm::vec3& goalTeamBPosition() const { return _goalTeamBPosition; }
    TARN::Game::GoalTrigger* goalTriggerA() const { return _goalTriggerA.Get(); }
    TARN::Game::GoalTrigger* goalTriggerB() const { return _goalTriggerB.Get(); }
    // The skin placed by Initialize; null before.
    Engine::GameObject* skinInstance() const { return _skinInstance.Get(); }

    TARN::Game::GoalTriggerScored
        onGoalScored;                   // the side whose goal the ball entered, orientation-corrected
    glm::vec2 goalTriggerArea{0.0f};    // x and z size of goal B's trigger box
    float distanceBetweenGoals = 0.0f;  // normaliser of the perception's distances

    Engine::Ref<TARN::ArenaData> arenaData;  // designer-set: the arena catalogue

    // The arena's visual effects, set up at the end of Initialize when they
    // exist (built with the match's effects).
    static inline std::function<void(Arena& arena)> initializeEffects;

    static void DescribeFields(auto& t) {
        t.Field("arenaData", &Arena::arenaData)
            .Field("_skinContainer", &Arena::_skinContainer)
            .Field("_goalTriggerA", &Arena::_goalTriggerA)
            .Field("_goalTriggerB", &Arena::_goalTriggerB)
            .Field("_colliderBounds", &Arena::_colliderBounds);
    }

    void OnDestroy() override;

private:
    void PlaceSkin(const TARN::ArenaItem& arena);
    void ListenToGoals();
    void RemoveGoalListeners();

    Engine::Ref<Engine::Transform> _skinContainer;  // where the skin goes; the arena's own object when unset
    Engine::Ref<TARN::Game::GoalTrigger> _goalTriggerA;  // team A's goal in the first half
    Engine::Ref<TARN::Game::GoalTrigger> _goalTriggerB;  // team B's goal in the first half
    Engine::Ref<Engine::MeshCollider> _colliderBounds;   // the play field's bounds
    glm::vec3 _goalTeamAPosition{0.0f};                  // goal trigger A at initialisation
    glm::vec3 _goalTeamBPosition{0.0f};
    Engine::Ref<Engine::GameObject> _skinInstance;
    std::uint64_t _goalListenerA = 0;
    std::uint64_t _goalListenerB = 0;
    bool _initialized = false;
};

}  // namespace TARN::Arenas
