#pragma once
// What one pawn senses of the match, once per physics step: its distances to
// both goals and to the ball, its teammates and opponents ordered by
// distance, how many pawns stand in the lane to the goal it attacks, how
// spread its team is, whether opponents press it, whether it should watch
// the ball and which half it is in. From these it builds the observation
// vector that the pawn's brains hand to the trained policies.
//
// Observation vector (GetObservations; 34 values with four pawns a side).
// D = the arena's distanceBetweenGoals, N = sqrt(D^2 + 900), s = +1 when the
// pawn's LeftSide() is true else -1, flag = +1 when true else -1, positions
// are world positions:
//    0  distanceToOwnGoal / N           1  distanceToOppositeGoal / N
//    2  distanceToOppositeGoalHorizontal / D
//  3-6  distances to the opponents, ascending, / N
//  7-9  distances to the teammates, ascending, / N
//   10  distanceToBall / N             11  |ball x - pawn x| / D
//   12  |ball z - pawn z| / 30
//   13  flag: slot 10 < smallest of 7-9    14  flag: slot 10 < smallest of 3-6
//   15  teammatesBlockingGoal / 3, integer division
//   16  opponentsBlockingGoal / 4, integer division
//   17  (both) / 7, integer division
//   18  flag: ball in proximity        19  0, always
//   20  flag: target of a pass         21  s * pawn x / D
//   22  s * pawn z / 30
//   23  relative ball distance to the own side's pawn nearest the ball
//   24  the same against the other side's nearest pawn
//   25  flag: possessing team is TeamNone  26  flag: it is TeamB
//   27  flag: it is TeamA and the holder is not this pawn
//   28  flag: this pawn holds the ball
//   29  cooldownSuper clamped to 0..5, / 5
//   30  spread (0 when not a number)   31  s * ball x / D
//   32  ball y / 30                    33  s * ball z / 30
// The policies were trained on exactly this: the integer divisions and the
// absolute (unmirrored) side flags of 25-27 stay as they are.
//
// Relative ball distance (23, 24): m = this pawn's distanceToBall, o = that
// of the first pawn of the side's playersSortedByBallProximity; hi = the
// larger (o when equal), lo = the smaller; (hi - lo) / hi, negated when hi is
// o; 0 when both are 0.
//
// Main thread only, in the pawn's physics step.
#include <array>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/base/Object.h"
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/FieldTable.h"
#include "engine/kernel/Routine.h"
#include "engine/ml/agents/Signal.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/components/LayerMaskField.h"
#include "engine/physics/components/RaycastHit.h"
#include "match/ball/BallSensor.h"

namespace TARN::Config {
class GameplaySettings;
}
namespace QEL::AI::Training::Config {
class ConfigTraining;
}
namespace TARN::Game {
class TARNGame;
}

namespace TARN::Player {

class PlayerBlackboard;
class PlayerForm;

class FormPerception : public Engine::Behaviour {
public:
    static constexpr int MAX_VISIBILITY_HITS = 10;
    static constexpr float GOAL_LANE_RADIUS = 1.5f;    // m
    static constexpr float GOAL_LANE_LENGTH = 100.0f;  // m
    static constexpr float GOAL_LANE_RAISE = 0.1f;     // m above the ball sensor
    static constexpr float WIDTH_NORMALISER = 30.0f;   // m, across the pitch and up
    static constexpr float MAX_SUPER_COOLDOWN = 5.0f;  // s
    static constexpr float MIN_DIRECTION_LENGTH = 1e-5f;

    // Binds pawn, match and blackboard, reads the tuning values and starts
    // filling the pawn lists.
    void Initialize(PlayerForm& form, TARN::Game::TARNGame* game);
    // Once per physics step, after the pawn's movement and input.
    void Tick();
    // The observation vector (see the class comment).
    std::vector<float> GetObservations() const;
    // The pawn is the receiver of a pass: it watches the ball for `seconds`
    // (by default the gameplay setting receivePassLookDirectionTimeLimit).
    void SetAsPassTarget();
    void SetAsPassTarget(float seconds);
    // Raises onTeamAreaUpdate when the value changes, then stores it.
    void CheckTeamArea(bool isCurrentlyInTeamArea);
    // Fills the pawn lists again once the match lists its pawns.
    void InitializeProximityForms();

    // --- read by the actions and the pawn ---
    int teammatesBlockingGoal = 0;
    int opponentsBlockingGoal = 0;
    int playersBlockingGoal() const { return teammatesBlockingGoal + opponentsBlockingGoal; }
    float distanceToOppositeGoal = 0.0f;            // m
    float distanceToOppositeGoalHorizontal = 0.0f;  // m, along the pitch
    float distanceToOwnGoal = 0.0f;                 // m
    float distanceToBall = 0.0f;                    // m, to the ball's ground point
    float ballDistanceCatchIncentiveTimer = 0.0f;   // s near a free ball (training runs)
    // Kept sorted nearest first; entry k of a distance list belongs to
    // entry k of its pawn list. The pawn itself is not among its teammates.
    std::vector<PlayerForm*> opponentsByProximity;
    std::vector<float> opponentsDistances;
    std::vector<PlayerForm*> teammatesByProximity;
    std::vector<float> teammatesDistances;
    float spread = 0.0f;  // mean teammate distance / N; not a number without teammates
    bool shouldLookAtBall = false;
    bool isBallInProximity() const { return _isBallInProximity; }
    bool isTargetOfAPass() const { return _isTargetOfAPass; }
    float passTargetETA() const { return _passTargetETA; }
    bool isInTeamArea() const { return _isInTeamArea; }
    // True once the pawn entered its own half, false once it left it.
    Engine::ML::Signal<bool> onTeamAreaUpdate;

    static void DescribeFields(auto& t) {
        t.Field("_layerPawn", &FormPerception::_layerPawn).Field("_ballSensor", &FormPerception::_ballSensor);
    }

private:
    static Engine::Routine FillProximityForms(Engine::Ref<FormPerception> self);
    // Both take the pawn's position this step.
    void CheckGoalVisibility(const glm::vec3& position);
    void UpdateDistances(const glm::vec3& position);
    void OrderFormsByDistance(std::vector<PlayerForm*>& forms, std::vector<float>& distances) const;
    void UpdateSpread();
    void UpdateComfortZone(float dt);
    void CheckForceLookAtBall(float dt);
    void CheckForCatchIncentive(float dt);
    // Slot 23/24 for the side `nearest` heads.
    float RelativeBallDistance(const PlayerForm* nearest) const;
    float Normaliser() const;    // N
    float GoalDistance() const;  // D

    std::array<Engine::RaycastHit, MAX_VISIBILITY_HITS> visibilityHitResults{};
    Engine::Physics::LayerMask _layerPawn;                 // designer data; the "PlayerPawn" layer when unset
    Engine::Ref<TARN::BallLogic::BallSensor> _ballSensor;  // designer reference; the pawn's own when unset
    Engine::Ref<PlayerForm> _form;
    Engine::Ref<TARN::Game::TARNGame> _game;
    Engine::Ref<PlayerBlackboard> _blackboard;
    glm::vec3 _ownGoalPos{0.0f};
    glm::vec3 _oppGoalPos{0.0f};
    float _ballProximityETA = 0.0f;  // s
    bool _isBallInProximity = false;
    bool _isTargetOfAPass = false;
    float _passTargetETA = 0.0f;  // s
    bool _isInTeamArea = false;
    std::shared_ptr<TARN::Config::GameplaySettings> _gameplaySettings;
    std::shared_ptr<QEL::AI::Training::Config::ConfigTraining> _trainingConfig;  // training runs only
    Engine::RoutineHandle _fillRoutine;
};

}  // namespace TARN::Player
