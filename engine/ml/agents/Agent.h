#pragma once
// An agent: a behaviour that observes, is given actions by a policy and
// collects rewards over episodes. The game derives from it and overrides the
// virtual hooks; the framework calls them and the game never does.
//
// One decision (RunFullDecisionFlow, or an EnvironmentStep for an agent that
// asked):
//   1. the step count and the total step count grow by 1;
//   2. CollectObservations fills the sensor, which stacks the vector;
//   3. the stacked observations and the reward since the last decision go
//      to the policy; the reward is cleared;
//   4. the policy decides, by BehaviorParameters::behaviorType: a connected
//      trainer, else the model (one PolicyRunner per agent), else Heuristic;
//   5. OnActionReceived gets the actions;
//   6. at MaxStep (when above 0) the episode ends as interrupted and a new
//      one begins.
// An agent that asked only for an action (RequestAction) gets its last
// actions again without a new decision.
//
// Episodes: OnEpisodeBegin runs once the agent is initialised and again after
// every EndEpisode / EpisodeInterrupted / step limit. Ending an episode tells
// a connected trainer (a last step marked done, with fresh observations and
// the final reward), then clears the step count, the rewards and the
// observation history (so a new episode starts from zeros).
//
// Initialisation: OnEnable runs LazyInitialize and OnDisable runs Release,
// as a plain agent expects; a subclass that manages both itself overrides
// the two callbacks and calls them when it chooses. A decision on an agent
// that is not yet initialised initialises it first.
#include <cstdint>
#include <memory>

#include "engine/kernel/Behaviour.h"
#include "engine/ml/agents/ActionBuffers.h"
#include "engine/ml/agents/VectorSensor.h"

namespace Engine::ML {

class BehaviorParameters;
class PolicyRunner;

class Agent : public Behaviour {
public:
    Agent();
    ~Agent() override;

    // --- hooks for the game ---
    // Once, at initialisation, before the first OnEpisodeBegin.
    virtual void Initialize() {}
    virtual void OnEpisodeBegin() {}
    virtual void CollectObservations(VectorSensor& sensor) {}
    virtual void OnActionReceived(const ActionBuffers& actions) {}
    // Writes actions when no trainer or model decides; the buffer arrives
    // zeroed, so an agent without a heuristic acts with zeros.
    virtual void Heuristic(ActionBuffers& actionsOut) {}

    // --- rewards (since the last decision, and over the episode) ---
    void AddReward(float increment);
    // Replaces the reward since the last decision; the episode total follows.
    void SetReward(float reward);
    float GetCumulativeReward() const { return _cumulativeReward; }

    // --- episodes ---
    void EndEpisode();
    // Ends the episode as cut off rather than finished (what the step limit
    // does), so a trainer does not read it as a terminal state.
    void EpisodeInterrupted();
    // 0 = no limit.
    int MaxStep() const { return _maxStep; }
    void SetMaxStep(int maxStep) { _maxStep = maxStep < 0 ? 0 : maxStep; }
    // Steps of the current episode.
    int StepCount() const { return _stepCount; }
    // Steps since initialisation, across episodes.
    std::int64_t TotalStepCount() const { return _totalStepCount; }
    int CompletedEpisodes() const { return _completedEpisodes; }

    // --- decisions ---
    // Ask for a decision (and its action) at the next EnvironmentStep.
    void RequestDecision();
    // Ask for the last actions to be applied again at the next EnvironmentStep.
    void RequestAction();
    // The synchronous collect-decide-act step of this agent alone, for
    // callers that schedule agents themselves (automatic stepping off).
    // Nothing happens while the agent's object is inactive.
    void RunFullDecisionFlow();
    // The actions of the last decision (zeros before the first).
    const ActionBuffers& GetStoredActionBuffers() const { return _actions; }

    // --- framework ---
    // Binds the agent to its BehaviorParameters (added when missing) and the
    // Academy, builds its sensor, runs Initialize and the first OnEpisodeBegin.
    // Harmless when already initialised.
    void LazyInitialize();
    // Ends the episode for a connected trainer and leaves the Academy.
    void Release();
    bool IsInitialized() const { return _initialized; }
    // Unique in the process; what the trainer knows the agent by.
    int AgentId() const { return _agentId; }
    BehaviorParameters* GetBehaviorParameters() const;
    const VectorSensor& Sensor() const { return *_sensor; }

    void OnEnable() override { LazyInitialize(); }
    void OnDisable() override { Release(); }
    void OnDestroy() override;

    static void DescribeFields(auto& t) { t.Field("maxStep", &Agent::_maxStep); }

private:
    friend class Academy;

    enum class DoneReason { Finished, Interrupted, Released };
    enum class Decider { Trainer, Model, Heuristic };

    // One step as the Academy or RunFullDecisionFlow runs it.
    void Step();
    // Collects observations and pushes them onto the stack.
    void Observe();
    // Fills _actions from the trainer, the model or the heuristic.
    void Decide();
    Decider ChooseDecider();
    bool RunModel();
    void NotifyDone(DoneReason reason);
    // Rebuilds sensor and buffers when the parameters changed shape.
    void SyncShape();
    void Register();

    int _maxStep = 0;
    int _agentId = 0;
    bool _initialized = false;
    bool _registered = false;  // in the Academy's list
    bool _requestDecision = false;
    bool _requestAction = false;
    bool _endingEpisode = false;  // guards the hooks NotifyDone calls
    bool _warnedNoModel = false;
    int _stepCount = 0;
    std::int64_t _totalStepCount = 0;
    int _completedEpisodes = 0;
    float _reward = 0.0f;            // since the last decision
    float _cumulativeReward = 0.0f;  // this episode
    ActionSpec _shapeActions;        // shape the buffers were built for
    std::unique_ptr<VectorSensor> _sensor;
    ActionBuffers _actions;
    std::unique_ptr<PolicyRunner> _runner;  // for the model it was made with
};

}  // namespace Engine::ML
