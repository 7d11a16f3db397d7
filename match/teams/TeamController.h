#pragma once
// One side of the match: it spawns the side's pawns from its line-up, hands
// each spawned player the set-up of its brains, keeps the pawns sorted by
// how near they are to the ball and to both goals (the AI reads the sorted
// lists), picks the kicker of each kick-off and passes the ball's team
// rewards on to every pawn. There is one per side on the match template; the
// match controller initialises both.
//
// Spawning: pawn i of the line-up is made from `playerTemplate` at spawner
// i mod the number of spawners (so three spawn points serve four pawns, the
// fourth on the first), and that spawner is switched off. The pawn found
// under the new player is initialised with its record and this controller,
// then prepared to play (paused until the kick-off).
//
// Records: the line-up's records are the shared game state's own (the
// profiles hold the very same objects). A run that changes a record for the
// match (training and evaluation give each pawn the run's genome and skill
// level) changes a copy, so the shared profiles stay as they were.
//
// Calls into parts of the match built elsewhere (the players' brains, their
// rewards, the pawns' perception) go through `seams`; an empty slot is
// skipped, and without a perception the pawns are sorted by their distance
// on the ground.
//
// Main thread only.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/lifecycle/CoreBehaviour.h"
#include "engine/base/Object.h"
#include "engine/kernel/FieldTable.h"
#include "match/config/AgentConfig.h"
#include "match/game/GameMode.h"
#include "match/game/TeamID.h"
#include "match/player/QELPlayerSpawner.h"

namespace Engine {
class GameObject;
}
namespace TARN {
struct CharacterData;
}
namespace TARN::Player {
class PlayerForm;
}
namespace QEL::AI::Training::Config {
class ConfigTraining;
}

namespace TARN::Teams {

using QEL::AI::Teams::TeamID;
using TARN::Player::PlayerForm;

// What a pawn's distance is measured to, for the sorted lists.
enum class ProximityTarget : std::int32_t {
    Ball = 0,
    OppositeGoal = 1,  // the goal the pawn attacks
    OwnGoal = 2,
};

// A reward the team gives every one of its pawns' players.
enum class TeamIncentive : std::int32_t {
    TeamLostPossession = 0,
    TeamPossession5 = 1,   // 2 s of team possession
    TeamPossession10 = 2,  // 4 s of team possession
    BallInTeamSide10 = 3,  // 10 s with the ball in the team's own half
    BallInOppSide10 = 4,   // 10 s with the ball in the other half
};

// How one spawned player's brains are to be set up.
struct PlayerBrainSetup {
    std::string vidAdurId;  // the VurAvur's id in a player's match, the configuration's modelId in runs
    TeamID side = TeamID::TeamNone;
    QEL::AI::Training::Config::AgentConfig brain1;
    bool brain1Learns = false;  // Learn mode: a training run not forced to inference; else Play
    // The second brain (a player's match only, in Play); none: it is switched off.
    std::optional<QEL::AI::Training::Config::AgentConfig> brain2;
};

// Where the team calls parts of the match built elsewhere.
struct TeamSeams {
    // Sets up the player just spawned (its id, side and brains).
    std::function<void(Engine::GameObject& player, PlayerForm& form, const PlayerBrainSetup& setup)>
        initializePlayer;
    // The player of `form` gets the reward (counted only while a trainer is connected).
    std::function<void(PlayerForm& form, TeamIncentive incentive)> onPlayerIncentive;
    // The pawn's perceived distance to the target; empty: the ground distance.
    std::function<float(const PlayerForm& form, ProximityTarget target)> perceivedDistance;
};

class TeamController : public QEL::Core::CoreBehaviour {
public:
    using SpawnerList = std::vector<Engine::Ref<QEL::AI::Player::QELPlayerSpawner>>;
    using LineUp = std::vector<std::shared_ptr<TARN::CharacterData>>;

    static constexpr int PAWNS_PER_TEAM = 4;  // team B's brain configurations start at this index

    static inline TeamSeams seams;

    // Stores the side and spawns one pawn per record of the line-up (above).
    // A set-up error throws TARN::Game::MatchSetupException: no spawn
    // points, no player template, a null record, a player without a pawn,
    // and, in training and evaluation runs, no training configuration or
    // fewer than eight brain configurations. A run's configuration with
    // fewer than eight skill levels is repaired (all level 1) with a warning.
    void Initialize(TeamID side, const SpawnerList& spawners, const LineUp& lineUp);

    // The brain set-up of pawn `index` of `side` for `mode`. Training and
    // evaluation runs read the brain configuration at index (team A) or
    // index + 4 (team B) of `training`, which must hold it.
    static PlayerBrainSetup MakeBrainSetup(QEL::AI::Game::GameMode mode, TeamID side, std::size_t index,
                                           const TARN::CharacterData& record,
                                           const QEL::AI::Training::Config::ConfigTraining* training);
    // The record a run's pawn plays with: a copy of `record` with the brain
    // configuration's genome and the skill level as its first skill's level.
    static std::shared_ptr<TARN::CharacterData> MakeRunRecord(
        const TARN::CharacterData& record, const QEL::AI::Training::Config::AgentConfig& brain,
        std::int32_t skillLevel);

    // Picks a pawn at random (the shared random source) to take the
    // kick-off; with one pawn it takes the single-player kick-off.
    void SetForKickOff();

    // The ball's team rewards, passed to every pawn's player.
    void ApplyIncentive_TeamLostPossession();
    void ApplyIncentive_Possession5();
    void ApplyIncentive_Possession10();
    void ApplyIncentive_BallInTeamSide();
    void ApplyIncentive_BallInOppSide();

    // Refills the sorted lists when the number of pawns changed, then sorts
    // them; runs every frame.
    void SortPlayers();

    // The pawn's perceived distance (the seam, or the ground distance).
    static float PerceivedDistance(const PlayerForm& form, ProximityTarget target);

    TeamID Side() const { return _side; }
    PlayerForm* kickerForm() const { return _kickerForm.Get(); }

    std::vector<PlayerForm*> activeDudAzezi;  // the side's pawns in spawn order
    // The same pawns, nearest first, re-sorted every frame.
    std::vector<PlayerForm*> playersSortedByBallProximity;
    std::vector<PlayerForm*> playersSortedByOppGoalProximity;
    std::vector<PlayerForm*> playersSortedByOwnGoalProximity;

    Engine::Ref<Engine::GameObject> playerTemplate;  // designer-set: what each spawner makes

    static void DescribeFields(auto& t) {
        QEL::Core::CoreBehaviour::DescribeFields(t);
        t.Field("_side", &TeamController::_side).Field("playerTemplate", &TeamController::playerTemplate);
    }

protected:
    void OnUpdate() override;

private:
    // Makes the player at the spawner's pose under this team and switches the spawner off.
    Engine::GameObject* Spawn(QEL::AI::Player::QELPlayerSpawner& spawner);
    void ApplyIncentive(TeamIncentive incentive);
    // Destroyed pawns leave activeDudAzezi (and so every list built from it).
    void PruneDestroyedPawns();
    static void SortBy(std::vector<PlayerForm*>& list, ProximityTarget target);

    TeamID _side = TeamID::TeamNone;
    Engine::Ref<PlayerForm> _kickerForm;          // the kicker of the last kick-off
    std::vector<Engine::Ref<PlayerForm>> _pawns;  // handles to activeDudAzezi's pawns, same order
};

}  // namespace TARN::Teams
