#pragma once
// The footballer pawn: the body of one VurAvur on the pitch. Each physics
// step, while the match runs, it moves and turns toward the directions its
// current action left on the blackboard, keeps its height at 0, feeds its
// character input, ticks its perception, timers and action controller. It
// also carries the pawn-level reactions of the match: taking and losing the
// ball, knock-downs and tackles, a teammate's super power, goals, and
// starting and stopping play.
//
// Set-up (by its team): Initialize, then PrepareToPlay. The match then
// alternates StartPlaying / StopPlaying, with ResetGameplay and SetSpawn
// between points.
//
// Movement and turning per physics step of length dt:
//   move   a (near) zero expectedMoveDirection or !canMove: stay. Otherwise
//          the body goes to position + dir x speed x 0.9 dt, then height 0;
//          speed is the run speed by the Speed genome, times the carry-ball
//          factor by Skill while holding the ball, times (1 - fatigue x
//          penalty). A pawn holding the ball also looks where it moves.
//   turn   skipped while knocked down. The look direction follows a
//          non-zero move direction; the pawn turns toward it by at most
//          RotationSpeed / 10 x 25 degrees (at once after
//          LookAtForwardDirection(d, true)), keeping only the yaw.
//
// Parts of the match built elsewhere are reached through `seams`
// (PlayerFormSeams.h); without them the pawn plays the same, steered
// through its blackboard.
//
// Main thread only.
#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/debug/InGameGizmoDrawer.h"
#include "engine/base/Object.h"
#include "match/config/KnockDownStrength.h"
#include "match/game/TeamID.h"
#include "match/players/LastResult.h"
#include "match/players/PlayerActionsBlackboard.h"
#include "match/players/PlayerFormSeams.h"
#include "match/players/QELPhysicsForm.h"

namespace Engine {
class Transform;
}
namespace Corvane::Character {
class CharacterControllerBase;
}
namespace TARN {
struct CharacterData;
struct GenomeAttributes;
}  // namespace TARN
namespace TARN::Config {
class GameplaySettings;
}
namespace QEL::AI::Training::Config {
class ConfigTraining;
}
namespace TARN::Game {
class TARNGame;
}
namespace TARN::Teams {
class TeamController;
}

namespace TARN::Player {

class PlayerBlackboard;

// The clock record of one pawn for the match event log.
struct ClockAgentEvent {
    glm::vec3 position{0.0f};            // one decimal, halves to even
    std::string agentID;                 // the VurAvur id
    std::string teamID;                  // "A" or "B"
    std::string numberOfSecondsWithBall;  // one decimal above 0, else "0"
    std::vector<std::string> brainDecisions;
    std::vector<std::string> statusChanges;
};

class PlayerForm : public QEL::AI::Form::QELPhysicsForm, public IDebugGizmoSource {
public:
    using TeamID = QEL::AI::Teams::TeamID;
    using TeamController = TARN::Teams::TeamController;
    using KnockDownStrength = TARN::Config::KnockDownStrength;

    static constexpr float PAWN_RADIUS = 0.85f;             // m, the capsule once initialised
    static constexpr float MIN_SQR_MOVE = 1e-10f;           // below: no move direction
    static constexpr float MIN_DIRECTION_LENGTH = 1e-5f;    // at most: a zero direction
    static constexpr float MOVE_STEP_SHARE = 0.9f;          // of the physics step a move covers
    static constexpr float TURN_DEGREES_PER_SPEED = 2.5f;   // per step, per unit of RotationSpeed
    static constexpr float SUPER_COOLDOWN_AFTER_TEAMMATE = 10.0f;  // s
    static constexpr float DEFAULT_ROTATION_SPEED = 2.0f;   // without a controller's settings

    // Class-wide slots for the parts built elsewhere.
    static inline PlayerFormSeams seams;

    // --- set-up ---
    // Binds the pawn to its character and team (and the running match) and
    // resets its blackboards; see the class comment for what follows.
    void Initialize(std::shared_ptr<TARN::CharacterData> config, TeamController* team);
    // Paused until kick-off: brains paused, run off, input refreshed.
    void PrepareToPlay();

    // --- play control, by the match ---
    void StartPlaying();
    void StopPlaying();                // half time
    void StopPlaying(TeamID winner);   // end of match: celebration, tantrum or idle
    // Ends the running action and restores the start pose and scale.
    void ResetGameplay();
    // The start pose for the next points.
    void SetSpawn(const Engine::Transform& spawnPoint);
    void SetForKickOff();
    void SetForKickOffSinglePlayer();
    // The scoring side celebrates; the other adds to its mood and sulks.
    void OnGoalScored(TeamID scoringTeam);
    // A teammate (or the pawn) used a super power: the whole team waits at
    // least 10 s for the next.
    void OnSuperStarted();
    // The pawn's entry of the next clock record; resets the entries.
    ClockAgentEvent GetClockAgentEvent();

    // --- by actions, ball and perception ---
    void MoveTo(const glm::vec3& target);
    void MoveInDirection(const glm::vec3& direction);
    void SetMoveIntentPosition(const glm::vec3& position);
    void LookAt(const glm::vec3& target);
    void LookAtForwardDirection(const glm::vec3& direction, bool forceInstant);
    void SetRunning(bool isRunning);
    // The animator's action motion `id` in play mode `mode`; the input's
    // actionIndex becomes id. Without a mode: a custom motion (actionIndex only).
    void SetActionMotion(int id, int mode);
    void SetActionMotion(int id);
    bool HasTheBall() const;
    // Called by the ball sensor: takes the ball when the running action
    // allows catching, nobody holds it, the pawn lost it at least
    // catchTheBallCooldown ago and the ball accepts. True when taken.
    bool TryPossessBall();
    void OnBallPossessed();
    void OnBallLost();
    // Stores the knock-down on the blackboard and switches to the
    // knocked-down action, unless the running action forbids it.
    void KnockDown(const glm::vec3& direction, KnockDownStrength strength);
    // A weak knock-down, and the pawn's mood rises (also when refused).
    void GetTackled(PlayerForm* tackler, const glm::vec3& direction);
    // Type name of the running action; "" while none.
    std::string CurrentActionTypeName() const;
    void ToggleMLComponents(bool on);
    // The perception's team-area event: the pawn is in its own half or not.
    void OnSwitchedPlayArea(bool isOwnTeamArea) { _isInTeamZone = isOwnTeamArea; }

    // --- derived ---
    bool CanRun() const;
    glm::vec3 CurrentVelocity() const;
    float radius() const;
    // Where a held ball sits: the possession anchor, else just in front of
    // the pawn's feet.
    glm::vec3 possessionBallPosition() const;
    const TARN::GenomeAttributes* attributes() const;
    TeamController* opponentTeam() const { return _opponentTeam.Get(); }
    TARN::Game::TARNGame* game() const { return _parentGame.Get(); }
    // The pawn's side (TeamNone without a team).
    TeamID Side() const;
    // True for team A while the match orientation is Standard and for team B
    // while it is Flipped: it picks the pawn's own and the opposite goal.
    bool LeftSide() const;
    bool IsInitialized() const { return _initialized; }
    bool IsGoalScored() const { return _goalScored; }
    bool IsInTeamZone() const { return _isInTeamZone; }
    // Whether the ID label is shown this frame (a team A ball holder in a
    // player's match; always in training and evaluation).
    bool IsIdLabelShown() const { return _idLabelShown; }
    bool ShowsDebug() const override;

    // --- one physics step, in the order OnFixedUpdate runs them ---
    void SolveMovement(float dt);
    void SolveRotation();
    void UpdateInputState();
    void UpdateTimers(float dt);
    void UpdateStatsAndValues(float dt);
    // The pawn's speed this step (m/s) from its genome and skills.
    float MoveSpeed() const;
    // The step toward `target` from `current` of at most maxDegrees, as the
    // pawn turns; only the yaw of the result is meaningful to it.
    static glm::quat TurnToward(const glm::quat& current, const glm::quat& target, float maxDegrees);

    // --- state read by the rest of the match ---
    Engine::Ref<TeamController> team;
    Engine::Ref<PlayerBlackboard> blackboard;
    PlayerActionsBlackboard actionsBlackboard;
    std::shared_ptr<TARN::CharacterData> vidAdurConfig;
    Engine::Ref<Corvane::Character::CharacterControllerBase> VidAdurController;
    glm::quat lastRotation{1.0f, 0.0f, 0.0f, 0.0f};  // the rotation at the last step
    glm::vec3 LastEulerAngles() const;               // of lastRotation, in degrees
    glm::vec3 lastPosition{0.0f};  // position at the last step
    float DistanceTraveled = 0.0f;       // m
    float TimeElapsedInTeamZone = 0.0f;  // s
    glm::vec3 startingPosition{0.0f};
    glm::quat startingRotation{1.0f, 0.0f, 0.0f, 0.0f};

    static void DescribeFields(auto& t) {
        QEL::AI::Form::QELPhysicsForm::DescribeFields(t);
        t.Field("_ballPossessionT", &PlayerForm::_ballPossessionT);
    }

protected:
    void InitializeDependencies() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnDestroyed() override;

private:
    bool IsMatchRunning() const;
    bool IsTraining() const;
    void GivePositionIncentive();
    void GiveSpreadIncentive();
    void Reward(PawnIncentive incentive);
    void PlayClip(PawnClip clip);
    void AddStatus(const std::string& text);
    float GetMovement() const;

    Engine::Ref<TeamController> _opponentTeam;
    Engine::Ref<TARN::Game::TARNGame> _parentGame;
    std::shared_ptr<TARN::Config::GameplaySettings> _gameplaySettings;
    std::shared_ptr<QEL::AI::Training::Config::ConfigTraining> _trainingConfig;  // outside Gameplay
    bool _initialized = false;
    bool _movedThisFrame = false;
    bool _goalScored = false;  // freezes the character input until StartPlaying
    bool _isInTeamZone = false;
    bool _idLabelShown = false;
    Engine::Ref<Engine::Transform> _ballPossessionT;  // designer reference; may be null
    LastResult<glm::vec2, glm::quat> _lookYaw;  // of the look direction's ground part
    LastResult<glm::quat, glm::quat> _yawOnly;  // the turn step, kept to its yaw
};

}  // namespace TARN::Player
