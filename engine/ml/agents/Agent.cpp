/*
 * Runs an agent's life from LazyInitialize through repeated Steps to Release. Step turns the two
 * request flags into work: Observe fills the sensor, Decide fills _actions from trainer, model or
 * heuristic, and OnActionReceived consumes them. Every way of ending an episode goes through
 * NotifyDone, which resets the per-episode state that Step and the reward methods build up.
 * SyncShape must run before observations or actions are touched, because both buffers take their
 * sizes from BehaviorParameters.
 */
#include "engine/ml/agents/Agent.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/LookupCache.h"
#include "engine/ml/agents/Academy.h"
#include "engine/ml/agents/BehaviorParameters.h"
#include "engine/ml/onnx/PolicyModel.h"
#include "engine/ml/onnx/PolicyRunner.h"

namespace Engine::ML {
namespace {

// Counts up from 1 and does not give an id out again when its agent is gone.
int NextAgentId() {
    static int next = 0;
    return ++next;
}

std::string OwnerName(const Component& c) {
    return c.GetGameObject() ? c.GetGameObject()->GetName() : std::string("(no object)");
}

}  // namespace

// The sensor of size 0 is a placeholder, so Sensor() has something to return before SyncShape
// builds the real one.
Agent::Agent() : _agentId(NextAgentId()), _sensor(std::make_unique<VectorSensor>(0, 1)) {}

// Defined here because the header only forward-declares PolicyRunner, and destroying the
// unique_ptr needs the complete type.
Agent::~Agent() = default;

BehaviorParameters* Agent::GetBehaviorParameters() const {
    // Asked several times at every decision.
    static LookupCache<BehaviorParameters> cache;
    const GameObject* object = GetGameObject();
    return object ? cache.Get(*object, [this] { return GetComponent<BehaviorParameters>(); }) : nullptr;
}

void Agent::LazyInitialize() {
    if (_initialized || !GetGameObject()) return;
    if (!GetBehaviorParameters()) GetGameObject()->AddComponent<BehaviorParameters>();
    // Set before the hooks run: a hook that calls LazyInitialize or RunFullDecisionFlow would
    // otherwise start initialisation again. Shape comes before Initialize, so the hooks already
    // see buffers of the right size.
    _initialized = true;
    Register();
    SyncShape();
    Initialize();
    OnEpisodeBegin();
}

void Agent::Register() {
    if (_registered) return;
    Academy::Instance().Register(this);
    _registered = true;
}

// NotifyDone comes first because it does nothing once _initialized is false. Clearing both flags
// lets a later LazyInitialize register and run the hooks anew; a second Release, such as OnDestroy
// after OnDisable, returns at once.
void Agent::Release() {
    if (!_initialized) return;
    NotifyDone(DoneReason::Released);
    if (_registered && Academy::IsInitialized()) Academy::Instance().Unregister(this);
    _registered = false;
    _initialized = false;
}

void Agent::OnDestroy() {
    Release();
}

void Agent::SyncShape() {
    const BehaviorParameters* params = GetBehaviorParameters();
    if (!params) return;
    // Compares against clamped values, so a negative size counts as 0 and a stack below 1 as 1. A
    // new sensor does not take over the observation history, hence the rebuild only on a real
    // change.
    if (_sensor->ObservationSize() != std::max(params->vectorObservationSize, 0) ||
        _sensor->StackedVectors() != std::max(params->numStackedVectorObservations, 1))
        _sensor = std::make_unique<VectorSensor>(params->vectorObservationSize,
                                                 params->numStackedVectorObservations, OwnerName(*this));
    if (!(_shapeActions == params->actionSpec)) {
        _shapeActions = params->actionSpec;
        _actions = ActionBuffers(_shapeActions);
    }
}

void Agent::AddReward(float increment) {
    _reward += increment;
    _cumulativeReward += increment;
}

// Moves the total by the difference: with _reward 0.5 and a total of 2.0, SetReward(1.0) gives a
// total of 2.5.
void Agent::SetReward(float reward) {
    _cumulativeReward += reward - _reward;
    _reward = reward;
}

void Agent::EndEpisode() {
    NotifyDone(DoneReason::Finished);
}

void Agent::EpisodeInterrupted() {
    NotifyDone(DoneReason::Interrupted);
}

// Sets both flags because Step calls OnActionReceived on _requestAction alone. Repeated requests
// before one Step still give one decision.
void Agent::RequestDecision() {
    _requestDecision = true;
    _requestAction = true;
}

void Agent::RequestAction() {
    _requestAction = true;
}

// The checks precede LazyInitialize, so an inactive object is not initialised by this call either.
void Agent::RunFullDecisionFlow() {
    if (!GetGameObject() || !GetGameObject()->ActiveInHierarchy() || !IsAlive()) return;
    LazyInitialize();
    RequestDecision();
    Step();
}

void Agent::Step() {
    if (!_initialized) return;
    Register();  // again after an Academy was disposed and made anew
    SyncShape();
    ++_stepCount;
    ++_totalStepCount;
    if (_requestDecision) {
        Observe();
        Decide();
        // Cleared only after Decide, which sends it to the trainer. Rewards added in
        // OnActionReceived therefore count towards the next decision.
        _reward = 0.0f;
        _requestDecision = false;
    }
    if (_requestAction) {
        // Lowered before the hook, so a request made inside OnActionReceived survives until the
        // next Step.
        _requestAction = false;
        OnActionReceived(_actions);
    }
    // If the hook already ended the episode, _stepCount is 0 here and the limit does not end the
    // new episode too.
    if (_maxStep > 0 && _stepCount >= _maxStep) NotifyDone(DoneReason::Interrupted);
}

void Agent::Observe() {
    _sensor->BeginCollection();
    CollectObservations(*_sensor);
    _sensor->EndCollection();
}

// The order of the tests is the priority: HeuristicOnly wins over everything, a trainer is
// considered for Default alone, and a model serves both remaining types.
Agent::Decider Agent::ChooseDecider() {
    const BehaviorParameters* params = GetBehaviorParameters();
    if (!params) return Decider::Heuristic;  // removed after initialisation
    const BehaviorType type = params->behaviorType;
    if (type == BehaviorType::HeuristicOnly) return Decider::Heuristic;
    if (type == BehaviorType::Default && Academy::Instance().IsCommunicatorOn()) return Decider::Trainer;
    if (params->model) return Decider::Model;
    if (type == BehaviorType::InferenceOnly && !_warnedNoModel) {
        _warnedNoModel = true;
        Log::Error("Agent '" + OwnerName(*this) + "' is set to inference only but behaviour '" +
                   params->behaviorName + "' has no model; it acts by its heuristic");
    }
    return Decider::Heuristic;
}

// ChooseDecider answers Trainer or Model only when the parameters exist, so params is not null in
// those branches. A failed exchange leaves _actions as it was, and the same decision is then made
// locally.
void Agent::Decide() {
    const BehaviorParameters* params = GetBehaviorParameters();
    Decider decider = ChooseDecider();
    if (decider == Decider::Trainer) {
        Academy& academy = Academy::Instance();
        TrainerLink& link = *academy.Link();
        const TrainerStep step{
            _agentId, params->behaviorName, params->teamId, _sensor->Stacked(), _reward, false, false};
        const bool answered = link.AnnounceBehavior({params->behaviorName, _sensor->ObservationSize(),
                                                     _sensor->StackedVectors(), params->actionSpec}) &&
                              link.Exchange(step, _actions);
        academy.CheckTrainer();
        if (answered) return;
        decider = ChooseDecider();  // the link is down now: model or heuristic
    }
    if (decider == Decider::Model && RunModel()) return;
    // Zeroed first, so values of the previous decision do not show through where the heuristic
    // writes nothing.
    _actions.Clear();
    Heuristic(_actions);
}

// Expects parameters with a model, as ChooseDecider guarantees. False means nothing was written
// and the caller must use the heuristic.
bool Agent::RunModel() {
    const BehaviorParameters* params = GetBehaviorParameters();
    const auto& model = params->model;
    // The engine runs policies of one fixed shape; anything else would read
    // or write past the buffers.
    if (_sensor->StackedSize() != PolicyModel::kInputSize ||
        _actions.continuousActions.size() != PolicyModel::kOutputSize) {
        // Shares its flag with ChooseDecider, so an agent logs one of the two errors, once.
        if (!_warnedNoModel) {
            _warnedNoModel = true;
            Log::Error("Agent '" + OwnerName(*this) + "': model '" + model->Name() + "' takes " +
                       std::to_string(PolicyModel::kInputSize) + " observations and gives " +
                       std::to_string(PolicyModel::kOutputSize) + " actions, but behaviour '" +
                       params->behaviorName + "' stacks " + std::to_string(_sensor->StackedSize()) +
                       " and expects " + std::to_string(_actions.continuousActions.size()) +
                       "; it acts by its heuristic");
        }
        return false;
    }
    // The runner is kept between decisions and replaced when the parameters point to another model
    // object.
    if (!_runner || &_runner->Model() != model.get()) _runner = std::make_unique<PolicyRunner>(model);
    _runner->Run(_sensor->Stacked().data(), _actions.continuousActions.data());
    return true;
}

void Agent::NotifyDone(DoneReason reason) {
    // Observe calls the game's CollectObservations, which may itself end the episode;
    // _endingEpisode turns that nested call into nothing.
    if (!_initialized || _endingEpisode) return;
    _endingEpisode = true;
    const BehaviorParameters* params = GetBehaviorParameters();
    // A trainer learns from the episode's last observation and reward; without
    // one nothing reads them, so the agent's hooks are not called for nothing.
    if (params && params->behaviorType == BehaviorType::Default && Academy::IsInitialized() &&
        Academy::Instance().IsCommunicatorOn() && (_stepCount > 0 || reason != DoneReason::Released)) {
        Academy& academy = Academy::Instance();
        Observe();
        // The last step needs a buffer to pass, but its actions are not applied.
        ActionBuffers unused(_shapeActions);
        const TrainerStep step{
            _agentId, params->behaviorName,          params->teamId, _sensor->Stacked(), _reward,
            true,     reason != DoneReason::Finished};
        if (academy.Link()->AnnounceBehavior({params->behaviorName, _sensor->ObservationSize(),
                                              _sensor->StackedVectors(), params->actionSpec}))
            academy.Link()->Exchange(step, unused);
        academy.CheckTrainer();
    }
    // All of this is cleared before OnEpisodeBegin, so rewards and requests made in that hook
    // belong to the new episode.
    _reward = 0.0f;
    _cumulativeReward = 0.0f;
    _stepCount = 0;
    _requestDecision = false;
    _requestAction = false;
    _sensor->Reset();
    _actions.Clear();
    _endingEpisode = false;
    // A released agent starts no new episode, and the one cut short is not counted as completed.
    if (reason == DoneReason::Released) return;
    ++_completedEpisodes;
    OnEpisodeBegin();
}

}  // namespace Engine::ML
