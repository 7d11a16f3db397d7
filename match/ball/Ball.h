#pragma once
// The match ball: a rigid body with a sphere collider, either carried by one
// pawn (kinematic, its collider a trigger, snapped to the pawn's feet every
// physics step) or flying free under gravity. It owns possession (who holds
// it, who held it last, which side counts as possessing it), carries out
// every kick the form actions ask for, keeps both sides' possession times for
// the statistics, returns itself to the centre spot when it stays out of the
// arena, and reports the ball-related rewards and the pass and shot records.
//
// The match controller calls Initialize once the arena is set up; until then
// the ball does nothing. Kicks asked by a pawn that does not hold the ball do
// nothing. A ball outside the arena's bounds box for more than 1 s (3 s while
// it lies in a goal) goes back to the centre spot; the box spans floor to
// dome, so a ball under the pitch or over the walls counts as out too.
//
// Parts of the match that come later reach the ball through `reports` (the
// agents' rewards, the event log, the statistics, the actions' training
// rewards, the trails); an empty slot is skipped, so the ball plays the same
// without them. The ball's place on the influence map is registered by the
// map itself when it is built.
//
// Main thread only; everything runs in the physics step and in the callers'
// calls.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "core/lifecycle/CoreBehaviour.h"
#include "engine/base/Object.h"
#include "engine/kernel/FieldTable.h"
#include "match/ball/BallActionInfo.h"
#include "match/game/TeamID.h"

namespace Engine {
class Collider;
class Rigidbody;
struct Collision;
}  // namespace Engine
namespace TARN::Game {
class TARNGame;
}
namespace TARN::Arenas {
class Arena;
}
namespace TARN::Config {
class GameplaySettings;
}

namespace TARN::BallLogic {

using QEL::AI::Teams::TeamID;
using TARN::Player::PlayerForm;

// A reward the ball gives one pawn's player (the team rewards go through the
// team controllers).
enum class BallIncentive : std::int32_t {
    AgentPossession5 = 0,     // every 2 s of holding the ball
    OppTeamShotBlocked = 1,   // the pawn stopped an opponent's shot
    SelfTeamShotBlocked = 2,  // the pawn stopped a teammate's shot
};

// A "pass" or "shoot" record for the match event log.
struct BallLogRecord {
    std::string kind;            // "pass" or "shoot"
    PlayerForm* form = nullptr;  // passer, shooter or the pawn that carried the ball in
    std::string actionType;      // type name of its action; "NULL" when it had none
    TeamID side = TeamID::TeamNone;  // the kicker's side
    bool success = false;
    float accuracy = 0.0f;  // the error angle in degrees (x of the "accuracy" entity)
};

// The two trails of the ball.
enum class BallTrail : std::int32_t { Shot = 0, SuperShot = 1 };

// Where the ball reports to parts of the match that are built elsewhere.
struct BallReports {
    // The pawn's player gets the reward (only counted while a trainer is connected).
    std::function<void(PlayerForm& form, BallIncentive incentive)> onPlayerIncentive;
    // A pass or shot is decided: one record for the event log.
    std::function<void(const BallLogRecord& record)> onLogRecord;
    // A pass reached the passer's side (the passer included).
    std::function<void(PlayerForm& passer, PlayerForm& receiver)> onPassReceived;
    // The training reward of the kicker's action for the outcome: the pass or
    // shot action (its type name as recorded at the kick), or
    // "FormAction_MoveWithBall" for a pawn that carried the ball into a goal.
    std::function<void(PlayerForm& form, const std::string& actionType, bool success)> onActionOutcome;
    // A trail starts (true) or stops (false).
    std::function<void(BallTrail trail, bool playing)> onTrail;
};

class Ball : public QEL::Core::CoreBehaviour {
public:
    enum class BallState : std::int32_t {
        KickOff = 0,    // reset to the centre spot
        Possessed = 1,  // held, and right after a release until the kick sets its state
        FromPass = 2,
        FromShoot = 3,
        Stranding = 4,  // a super shot reached a pawn that was not super-sized
    };

    static constexpr float OUT_OF_BOUNDS_RESET_TIME = 1.0f;          // s outside the bounds before a reset
    static constexpr float OUT_OF_BOUNDS_IN_GOAL_RESET_TIME = 3.0f;  // the same while it lies in a goal
    static constexpr float TEAM_POSSESSION_REWARD_1 = 2.0f;          // s of team possession, first reward
    static constexpr float TEAM_POSSESSION_REWARD_2 = 4.0f;          // second reward
    static constexpr float AGENT_POSSESSION_REWARD = 2.0f;  // s of holding per holder reward
    static constexpr float FIELD_SIDE_REWARD = 10.0f;       // s in one half per field-side reward
    static constexpr float GOT_IT_BACK_TIME = 0.1f;  // a passer taking its own pass later than this got it back
    static constexpr float SUPER_SHOT_SIDE_SPREAD = 2.0f;  // m along the goal line either way
    static constexpr float REBOUND_MULTIPLIER = 0.8f;      // what the dome uses

    // Binds the match and its arena, reads the gameplay settings (scale and
    // mass), takes the current position as the centre spot, listens to the
    // goal and half-time events and clears possession and its times.
    void Initialize(TARN::Game::TARNGame& game);
    bool IsInitialized() const { return _initialized; }

    // Gives the ball to `form`, or frees it with null. True when possession
    // changed. A super shot reaching a pawn that is not super-sized is not
    // taken: the pawn is knocked down sideways and the ball flies on.
    bool AttachToPlayer(PlayerForm* form);
    // Frees the ball and parks it, kinematic, on the centre spot (KickOff).
    void ResetForKickOff();

    // Kicks; each does nothing unless `requester` holds the ball.
    void Pass(PlayerForm& requester, float passPower);
    void OverheadPass(PlayerForm& requester);
    void Shoot(PlayerForm& requester);  // toward the goal the requester attacks
    void Shoot(PlayerForm& requester, const glm::vec3& direction, float shotPower);
    void SuperShoot(PlayerForm& requester);
    // Reflects the velocity on the collision's first contact normal, scaled.
    void Rebound(const Engine::Collision& collision, float multiplier);

    void StopSuperBall();
    // On a goal and at half time: half speed, no super shot.
    void OnGameSuspend();
    // Snaps the ball to its holder's feet (nothing when free).
    void MoveToPossessingPlayersFeet();

    // The kick velocity: `direction` x basePower / ballMass x powerMult,
    // turned about the vertical by errorAngle x (1 - accuracyMult) degrees.
    // Returns the velocity and the angle applied.
    static std::pair<glm::vec3, float> KickVelocity(const glm::vec3& direction, float basePower, float ballMass,
                                                    float powerMult, float accuracyMult, float errorAngle);
    // The direction a super shot knocks a pawn: across the flight, to the
    // left for a draw (0 to 99) below 51, else to the right.
    static glm::vec3 StrandingDirection(const glm::vec3& ballVelocity, int draw);

    // --- read by perception, actions, statistics and cameras ---
    Engine::Ref<PlayerForm> possessingPlayer;      // null while free
    Engine::Ref<PlayerForm> lastPossessingPlayer;  // null until the first possession
    BallState state = BallState::KickOff;
    bool isSuperShot = false;
    bool InGoal = false;           // set by a goal trigger, cleared by the reset
    glm::vec3 velocity{0.0f};      // the body's velocity, copied each physics step
    glm::vec3 groundProjectedPosition{0.0f};  // position with y = 0, each physics step
    float TimePossessionTeamA = 0.0f;  // s, whole match
    float TimePossessionTeamB = 0.0f;
    float TotalTimeBallPossessed() const { return TimePossessionTeamA + TimePossessionTeamB; }
    // A side's share of the possessed time in percent; 0 when nobody ever held it.
    float PossessionPercentage(TeamID side) const;
    TeamID PossessingTeam() const { return _possessingTeam; }
    // The pending kick records; empty when none.
    const std::optional<BallActionInfo>& passInfo() const { return _passInfo; }
    const std::optional<BallActionInfo>& shootInfo() const { return _shootInfo; }

    BallReports reports;

    // Developer path display.
    bool debugShowBallPath = false;      // designer-set
    std::vector<glm::vec3> debugPositions;  // capacity 100
    bool isDebuggingPosition = false;

    std::string superShotClip;  // designer-set sound of the super shot ("" = none)

    static void DescribeFields(auto& t) {
        QEL::Core::CoreBehaviour::DescribeFields(t);
        t.Field("debugShowBallPath", &Ball::debugShowBallPath).Field("superShotClip", &Ball::superShotClip);
    }

protected:
    void OnFixedUpdate() override;
    void OnDestroyed() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    // Team rewards and timers on a change of possession (form null: a release).
    void ChangeTeamPossessionReward(PlayerForm* form);
    void CheckRewardsUpdate(float dt);
    void CheckBlockIncentive(PlayerForm& form);
    void LogPass(PlayerForm& receiver);
    void LogGoalFailed();
    void LogGoal(TeamID scoringSide);
    // Common start of a kick: true when it may go ahead (the ball is then free at the feet).
    bool BeginKick(PlayerForm& requester);
    void Launch(const glm::vec3& kickVelocity);
    BallActionInfo MakeRecord(PlayerForm& kicker, float angle) const;
    void StepPhysics();  // the placement part of the physics step
    void RemoveListeners();

    Engine::Ref<Engine::Rigidbody> _rigidbody;
    Engine::Ref<Engine::Collider> _collider;
    Engine::Ref<TARN::Game::TARNGame> _parentGame;
    Engine::Ref<TARN::Arenas::Arena> _arena;
    glm::vec3 _initialPosition{0.0f};  // the centre spot
    bool _initialized = false;
    std::shared_ptr<TARN::Config::GameplaySettings> _gameplaySettings;
    TeamID _possessingTeam = TeamID::TeamNone;  // TeamNone at start and once free past freeBallTimer
    float _currentTeamTime = 0.0f;  // s toward the team possession rewards
    float _currentFreeTime = 0.0f;  // s free since the last release
    bool _possessionRewardTriggered5 = false;
    bool _possessionRewardTriggered10 = false;
    float _agentPossessionTime = 0.0f;  // s toward the holder's reward
    bool _agentPossessionTriggered5 = false;
    TeamID _ballInFieldSide = TeamID::TeamNone;  // the half the ball is in
    float _timeOnThisSide = 0.0f;
    float _timeOutOfBounds = 0.0f;
    std::optional<BallActionInfo> _passInfo;
    std::optional<BallActionInfo> _shootInfo;
    std::uint64_t _goalListener = 0;      // on the match's onGoalScored
    std::uint64_t _halfTimeListener = 0;  // on the match's onHalfTime
};

}  // namespace TARN::BallLogic
