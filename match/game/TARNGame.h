#pragma once
// The one component that runs a match: it sets up the arena, the ball and
// both teams of four pawns, gives the pawns' agents their decision turns,
// keeps the match clock, scores goals, swaps ends at half time, ends the
// match and leaves the score and the statistics record in the current
// tournament record of the shared game state.
//
// It is the match singleton: the other match parts reach it through
// Instance(), which reads null once the match is destroyed, so a second
// match never sees the first. It lives on the match template the launcher
// makes, and ends with the match scene.
//
// A match in the three modes:
//   Gameplay   clock and half time; after a goal or half time the match HUD
//              restarts play; the results follow 4 s after the end.
//   Training   no clock: point after point; restarts at once; muted.
//   Evaluation clock and half time; restarts at once; muted; the process
//              ends at the final whistle (MatchSeams::shutDown).
//
// isMatchRunning() is the master switch: the clock, the decision timers, the
// decision turns and ScoreGoal act only while it is true, so the pauses
// after goals, during kick-off set-ups and around half time are not counted.
//
// Calls into parts of the match built elsewhere go through `seams`.
// Main thread only.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/callbacks/OneTimeEvent.h"
#include "engine/base/Object.h"
#include "engine/kernel/Routine.h"
#include "match/game/BaseGame.h"
#include "match/game/DecisionScheduler.h"
#include "match/game/MatchOrientation.h"
#include "match/game/MatchSeams.h"
#include "match/game/TARNGameState.h"
#include "match/game/TeamID.h"
#include "match/statistics/IStatisticTracker.h"

namespace Engine {
class Collider;
class GameObject;
}  // namespace Engine
namespace TARN::Arenas {
class Arena;
}
namespace TARN::BallLogic {
class Ball;
}
namespace TARN::Teams {
class TeamController;
}
namespace TARN::Player {
class PlayerForm;
}
namespace TARN {
struct CharacterData;
}
namespace TARN::Scripts::Statistics {
class MatchStatistics;
}

namespace TARN::Game {

class GameEvents;

// A match that cannot be set up (a missing line-up, too few pawns or spawn
// points, no arena, ball or team on the template).
class MatchSetupException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TARNGame : public QEL::AI::Game::BaseGame, public TARN::Scripts::Statistics::IStatisticTracker {
public:
    using TeamID = QEL::AI::Teams::TeamID;
    using TeamController = TARN::Teams::TeamController;
    using PlayerForm = TARN::Player::PlayerForm;

    static constexpr const char* DEFAULT_GAMEPLAY_SETTINGS_FILE = "GameplaySettings.json";
    static constexpr int PAWNS_PER_TEAM = 4;
    static constexpr float GAMEPLAY_RESTART_DELAY = 4.0f;  // s after a goal before the HUD takes over
    static constexpr float MATCH_FINISHED_DELAY = 4.0f;    // s from the final whistle to the results
    static constexpr float END_WHISTLE_TIME = 2.0f;        // s left on the clock when the whistle sounds
    static constexpr float AUTO_FINISH_TIME = 0.1f;        // s left after Debug_AutoFinishMatch

    // --- class-wide ---
    // The running match; null before one wakes and once it is destroyed.
    static TARNGame* Instance() { return s_instance.Get(); }
    // Fired once the match has finished initialising; reset when it is disabled.
    static inline OneTimeEvent onInitialized;
    // True once the match has finished initialising; false again when disabled.
    static bool initialized() { return s_initialized; }
    // The orientation of Instance(); Standard without a match.
    static MatchOrientation Orientation();

    // Where the match calls parts built elsewhere; see MatchSeams.
    static inline MatchSeams seams;

    // --- set-up and play ---
    // Checks the configuration for the mode (a Gameplay run needs a
    // ConfigGameServer, a Training run a ConfigTraining: else
    // InvalidEnumArgumentException), sets the time scale to 1 and loads the
    // gameplay settings; the set-up completes when they have loaded. A
    // missing line-up, too few pawns or spawn points throw
    // MatchSetupException from here.
    void Initialize(std::shared_ptr<QEL::AI::Training::Config::ConfigBase> runConfig,
                    QEL::AI::Game::GameMode mode) override;
    OneTimeEvent& InitializedEvent() override { return onInitialized; }
    // Begins play: mutes sound outside Gameplay, logs the line-up in
    // Gameplay, starts the event log in Evaluation, then StartAPoint.
    void StartGame() override;
    // Sets up a kick-off: pawns and ball reset, one side's kicker runs the
    // kick-off, goals re-armed. Ignored while a point is being played.
    void StartAPoint();
    // The kick-off pass has left: every pawn plays and the clock runs.
    void OnKickOffShot();
    // The ball entered `side`'s goal (already corrected for the
    // orientation): the other side scores and the conceding side kicks off
    // next. Ignored unless play runs.
    void ScoreGoal(TeamID side);
    void HalfTime();
    void FinishMatch();
    // Leaves 0.1 s on the clock, so the match ends on the next running frame.
    void Debug_AutoFinishMatch() { timeRemaining = AUTO_FINISH_TIME; }

    // Team B's controller for TeamB, team A's for TeamA, null for TeamNone.
    TeamController* GetTeamByType(TeamID side) const;
    // Team A's controller for TeamB, team B's for TeamA, null for TeamNone.
    TeamController* GetOpponentByType(TeamID side) const;

    // --- state ---
    bool isMatchRunning() const { return _isMatchRunning; }
    // Raises GameEvents::onMatchRunningStateChange first, then stores.
    void SetMatchRunning(bool running);
    bool isPlayingAPoint() const { return _isPlayingAPoint; }
    bool halfTimeTriggered() const { return _halfTimeTriggered; }
    MatchOrientation orientation() const { return _orientation; }
    // The side that kicks off the next point; null before the set-up.
    TeamController* kickOffTeam() const { return _kickOffTeam.Get(); }
    // The score record; null when the template's state is of another kind.
    std::shared_ptr<TARN::State::TARNGameState> State() const;

    TARN::Arenas::Arena* arena() const { return _arena.Get(); }
    TARN::BallLogic::Ball* ball() const { return _ball.Get(); }
    TeamController* teamA() const { return _teamA.Get(); }
    TeamController* teamB() const { return _teamB.Get(); }
    GameEvents* events() const { return _events.Get(); }
    const DecisionScheduler& scheduler() const { return _scheduler; }

    bool isMatchFinished = false;          // from FinishMatch until the next StartGame
    std::vector<PlayerForm*> activeForms;  // team A's pawns in spawn order, then team B's
    // Each pawn's colliders, filled by the pawns as they initialise, so a hit
    // collider leads to its pawn.
    std::unordered_map<const Engine::Collider*, PlayerForm*> cacheColliderToForm;
    float timeRemaining = 0.0f;  // s on the match clock
    float totalDuration = 0.0f;  // s, the match length

    // --- statistics ---
    // The counters of this match, from the end of the set-up on.
    std::shared_ptr<TARN::Scripts::Statistics::MatchStatistics> statistics;
    // The match answers the end-of-match record's statistics from its
    // counters, pawns and ball: every team statistic but Clearances and
    // every individual one but MatchResult; anything else is empty.
    TARN::Scripts::Statistics::TeamAfterMatch TeamStatistics() const override { return _teamStatistics; }
    void SetTeamStatistics(TARN::Scripts::Statistics::TeamAfterMatch value) override {
        _teamStatistics = value;
    }
    TARN::Scripts::Statistics::IndividualAfterMatch IndividualStatistics() const override {
        return _individualStatistics;
    }
    void SetIndividualStatistics(TARN::Scripts::Statistics::IndividualAfterMatch value) override {
        _individualStatistics = value;
    }
    TARN::Scripts::Statistics::StatisticResult GetTeamStatistic(
        TARN::Scripts::Statistics::TeamAfterMatch statistic, TeamID side) override;
    TARN::Scripts::Statistics::StatisticResult GetIndividualStatistic(
        const std::string& playerID, TARN::Scripts::Statistics::IndividualAfterMatch statistic,
        TeamID side) override;

    static void DescribeFields(auto& t) {
        QEL::AI::Game::BaseGame::DescribeFields(t);
        t.Field("_gameplaySettingsFile", &TARNGame::_gameplaySettingsFile)
            .Field("_matchParts", &TARNGame::_matchParts)
            .Field("_arena", &TARNGame::_arena)
            .Field("_ball", &TARNGame::_ball)
            .Field("_teamA", &TARNGame::_teamA)
            .Field("_teamB", &TARNGame::_teamB);
    }

protected:
    void OnAwake() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnDestroyed() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

private:
    // Makes the templates of `_matchParts` under the match (once) and fills
    // the references the template left unset from them: the arena, ball and
    // team controllers found under the match, and the spawn points named
    // "Spawn_A0".."Spawn_A3" and "Spawn_B0".."Spawn_B3".
    void EnsureParts();
    // The steps after the gameplay settings have loaded.
    void CompleteInitialization();
    void InitializeGame();
    void UpdateActiveAgents();
    void SelectRandomTeamKickOff();
    void LogLineUp() const;
    void WireNotifications();
    static std::vector<std::shared_ptr<CharacterData>> OverwriteLocalProfileForTutorial(
        std::vector<std::shared_ptr<CharacterData>> lineUp);
    static std::vector<std::shared_ptr<CharacterData>> OverwriteOpponentProfileForTutorial(
        std::vector<std::shared_ptr<CharacterData>> lineUp);
    // Both run on the persistent routine host so they outlive the caller's frame.
    static Engine::Routine RestartAfterGoalScored(Engine::Ref<TARNGame> game, float delay);
    static Engine::Routine InvokeMatchFinished(Engine::Ref<TARNGame> game, float delay);

    static inline Engine::Ref<TARNGame> s_instance;
    static inline bool s_initialized = false;

    std::string _gameplaySettingsFile = DEFAULT_GAMEPLAY_SETTINGS_FILE;
    // Templates made under the match when it wakes (the arena is its own
    // template, shared with the tools), so the match template names them
    // instead of copying them.
    std::vector<Engine::Ref<Engine::GameObject>> _matchParts;
    bool _partsMade = false;
    Engine::Ref<TARN::Arenas::Arena> _arena;
    Engine::Ref<TARN::BallLogic::Ball> _ball;
    Engine::Ref<TeamController> _teamA;
    Engine::Ref<TeamController> _teamB;
    Engine::Ref<GameEvents> _events;
    std::shared_ptr<QEL::AI::Training::Config::ConfigBase> _runConfig;  // as given to Initialize
    bool _isMatchRunning = false;
    Engine::Ref<TeamController> _kickOffTeam;
    bool _isPlayingAPoint = false;
    bool _halfTimeTriggered = false;  // never cleared: one half time a match
    bool _whistleEndMatch = false;    // the end whistle has sounded
    MatchOrientation _orientation = MatchOrientation::Standard;
    DecisionScheduler _scheduler;     // the agents and the round-robin cursor
    std::uint64_t _goalListener = 0;  // on the arena's goal event
    // The statistics this tracker answers: every team flag but Clearances,
    // every individual flag but MatchResult.
    TARN::Scripts::Statistics::TeamAfterMatch _teamStatistics{223};
    TARN::Scripts::Statistics::IndividualAfterMatch _individualStatistics{16383};
};

}  // namespace TARN::Game
