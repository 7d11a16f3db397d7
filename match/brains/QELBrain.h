#pragma once
// One brain of a player: one agent of the agent framework and one trained
// policy. Each decision hands the pawn's observation vector to the policy,
// stores the policy's 28 scores and tells the pawn (onActionRequested), which
// then runs the action selection over both of its brains' latest scores.
//
// Policy model contract (every trained policy the game loads relies on it):
//   input   62 floats per decision, 3 stacked by the framework (186 inputs).
//           Slots 0..33 are the perception's values; 34..61 are never
//           written by it and hold 0 until the first time the whole vector
//           is filled with -1, and -1 from then on. While the agent's
//           observations are paused or the match has not finished
//           initialising, all 62 are -1.
//   output  28 continuous scores, one per policy-chosen action in policy
//           order (their asset names sorted ordinally); no discrete branch.
//
// Set-up: InitializeDependencies finds or adds the agent, the decision
// requester (period 5, actions between decisions) and the behaviour
// parameters (3 stacked vectors), and shapes the action space. Init binds the
// brain to its player, settings and model once; the pawn then switches it
// between Play and Pause.
//
// Rewards and their logs only move while an external trainer is connected
// (GameTrainingManager::IsTraining); otherwise every reward call does nothing.
// A learning brain keeps episode and period logs and writes them to the
// writable data folder's "Logs" when the application quits.
//
// Main thread only.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/lifecycle/CoreBehaviour.h"
#include "engine/base/Object.h"
#include "engine/kernel/FieldTable.h"
#include "engine/ml/agents/BehaviorParameters.h"
#include "engine/ml/agents/DecisionRequester.h"
#include "engine/ml/agents/Signal.h"
#include "match/brains/IncentiveLog.h"
#include "match/config/AgentConfig.h"

namespace Engine::ML {
class VectorSensor;
struct ActionBuffers;
}  // namespace Engine::ML
namespace QEL::AI::Data {
struct NNModel;
}
namespace QEL::AI::Player {
class QELAgent;
class QELPlayer;
}  // namespace QEL::AI::Player

namespace QEL::AI::Brain {

class QELBrain : public QEL::Core::CoreBehaviour {
public:
    enum class BrainMode : std::int32_t {
        Learn = 0,  // at Init only: allows the reward logs
        Play = 1,   // observing and acting
        Pause = 2,  // policy outputs ignored
    };

    static constexpr int ACTIONS_COUNT = 28;
    static constexpr int OBSERVATIONS_COUNT = 34;  // values the perception writes
    static constexpr int OBSERVATION_VECTOR_SIZE = 62;
    static constexpr int STACKED_VECTORS = 3;
    static constexpr int DEFAULT_DECISION_PERIOD = 5;
    static constexpr int MIN_INCENTIVE_LOG_PERIOD = 30;  // s; shorter periods are not logged

    // Binds the brain (see the class comment). Throws std::invalid_argument
    // without a player.
    virtual void Init(QEL::AI::Player::QELPlayer* player,
                      const QEL::AI::Training::Config::AgentConfig& config, BrainMode mode,
                      std::shared_ptr<QEL::AI::Data::NNModel> model);
    virtual void ApplyHeuristicInput(Engine::ML::ActionBuffers&) {}
    virtual int GetObservationCount() const { return OBSERVATION_VECTOR_SIZE; }
    // Refreshes the observation buffer before it is handed to the sensor.
    virtual void UpdateObservations() {}

    // --- the agent's side (called by QELAgent) ---
    // Writes the buffer to the sensor once the player is initialised.
    void CollectObservations(Engine::ML::VectorSensor& sensor);
    // Stores the policy's outputs and raises onActionRequested (not in Pause).
    void OnAgentActionReceived(const Engine::ML::ActionBuffers& actions);

    // --- rewards (only while a trainer is connected) ---
    // The float reward field named `id` of the settings' incentives.
    void ApplyIncentive(const std::string& id);
    void ApplyActionTriggerIncentive(const std::string& actionId);
    void ApplyActionDiscardedIncentive(const std::string& actionId);
    void ApplyActionEvaluationIncentive(const std::string& actionId, bool success);
    // Ends the agent's episode (a goal was scored).
    void EndTrainingEpisode();

    void SetDecisionPeriod(int value, bool takeActionsBetweenDecisions);
    // Writes the reward logs that are on, as at application quit.
    void SaveIncentiveLogs() const;
    // Folds the running period into the period log (the timer does this
    // every incentiveLogPeriod seconds).
    void FoldPeriodLog();

    // --- state ---
    const std::vector<float>& debugContinuousInputs() const { return _debugContinuousInputs; }
    const std::vector<int>& debugDiscreteInputs() const { return _debugDiscreteInputs; }
    const std::vector<float>& floatObservables() const { return _floatObservables; }
    const IncentiveLog& episodeLog() const { return _episodeLog; }
    const IncentiveLog& periodLog() const { return _periodLog; }
    bool isLoggingIncentiveEpisodes() const { return _isLoggingIncentiveEpisodes; }
    bool isLoggingIncentivePeriods() const { return _isLoggingIncentivePeriods; }
    Engine::ML::BehaviorParameters* behaviourParameters() const { return _behaviourParameters.Get(); }
    Engine::ML::DecisionRequester* decisionRequester() const { return _decisionRequester.Get(); }
    QEL::AI::Player::QELAgent* Agent() const { return _agent.Get(); }
    QEL::AI::Player::QELPlayer* Player() const { return _player.Get(); }
    void SetDrawAimGizmos(bool on) { _drawAimGizmos = on; }
    bool drawAimGizmos() const { return _drawAimGizmos; }

    // Rewards since the selection last read them, by reward key.
    std::map<std::string, float> stepIncentives;
    QEL::AI::Training::Config::AgentConfig agentConfig;
    BrainMode Mode = BrainMode::Play;
    std::string brainId;  // the policy's model id
    // Raised after each stored policy output, with this brain.
    Engine::ML::Signal<QELBrain*> onActionRequested;

    // Where the reward logs go: "Logs" in the writable data folder.
    static std::filesystem::path LogsFolder();

    static void DescribeFields(auto& t) {
        QEL::Core::CoreBehaviour::DescribeFields(t);
        t.Field("_decisionRequester", &QELBrain::_decisionRequester)
            .Field("_behaviourParameters", &QELBrain::_behaviourParameters)
            .Field("_drawAimGizmos", &QELBrain::_drawAimGizmos);
    }

protected:
    void InitializeDependencies() override;
    void OnAwake() override;
    void OnUpdate() override;
    void OnDestroyed() override;
    void OnApplicationQuit() override;

    std::vector<float> _floatObservables;  // the observation buffer

private:
    // Adds a reward found in the settings to the agent, both running logs
    // and stepIncentives (the callers have checked for a trainer).
    void GiveReward(const std::string& key, float value);
    void OnAgentEpisodeStarted();

    Engine::Ref<Engine::ML::DecisionRequester> _decisionRequester;  // designer reference; made when missing
    Engine::Ref<Engine::ML::BehaviorParameters>
        _behaviourParameters;  // designer reference; made when missing
    bool _drawAimGizmos = false;
    std::vector<float> _debugContinuousInputs;  // the latest 28 outputs; empty before the first decision
    std::vector<int> _debugDiscreteInputs;      // always empty
    IncentiveLog _episodeLog;
    IncentiveLog _periodLog;
    bool _isLoggingIncentiveEpisodes = false;
    bool _isLoggingIncentivePeriods = false;
    float _timerLogPeriods = 0.0f;  // s into the running period
    Engine::Ref<QEL::AI::Player::QELPlayer> _player;
    Engine::Ref<QEL::AI::Player::QELAgent> _agent;
};

}  // namespace QEL::AI::Brain
