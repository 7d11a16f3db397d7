/*
 * Binds one agent to its player, settings and policy model, and carries data both ways between
 * them. When the agent asks for observations, UpdateObservations refreshes _floatObservables and
 * the buffer goes to the sensor; when actions come back, they are stored before onActionRequested
 * is raised. The reward calls look up a value in agentConfig and meet in GiveReward, which feeds
 * the agent, the running logs and stepIncentives. Init has to come before observations and
 * rewards, since it sets the player, the buffer size, the settings and the log keys.
 */
#include "match/brains/QELBrain.h"

#include <stdexcept>

#include "core/config/Configs.h"
#include "core/events/EventManager.h"
#include "core/util/FileUtil.h"
#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/kernel/World.h"
#include "engine/ml/agents/BehaviorParameters.h"
#include "engine/ml/agents/DecisionRequester.h"
#include "engine/ml/agents/VectorSensor.h"
#include "match/brains/QELAgent.h"
#include "match/brains/QELPlayer.h"
#include "match/config/ConfigTraining.h"
#include "match/data/NNModel.h"
#include "match/game/BaseGame.h"
#include "match/training/GameTrainingManager.h"

TARN_REGISTER_TYPE(QEL::AI::Brain::QELBrain, "QELBrain")

namespace QEL::AI::Brain {

using QEL::AI::Player::QELAgent;
using QEL::AI::Training::GameTrainingManager;
using QEL::AI::Training::Config::ConfigTraining;
using QEL::AI::Training::Config::Incentives;

namespace {

// Reuses a component that is already there, so that set-up and Init can both ask for the agent
// without putting a second one on the object.
template <typename T>
T* GetOrAdd(Engine::GameObject& object) {
    if (T* found = object.GetComponent<T>()) return found;
    return object.AddComponent<T>();
}

// The shape every policy of the game is trained with; the parameters' own
// stacking is designer data and stays.
void SetAgentInputLengths(const QEL::AI::Game::BaseGame* game, Engine::ML::BehaviorParameters& parameters) {
    if (!game) Engine::Log::Error("null Game passed to SetAgentInputLengths");
    parameters.actionSpec = Engine::ML::ActionSpec::MakeContinuous(QELBrain::ACTIONS_COUNT);
}

}  // namespace

std::filesystem::path QELBrain::LogsFolder() {
    return GameTrainingManager::LogsPath();
}

void QELBrain::InitializeDependencies() {
    Engine::GameObject& object = *GetGameObject();
    _agent = GetOrAdd<QELAgent>(object);
    _debugContinuousInputs.clear();
    _debugDiscreteInputs.clear();
    // The defaults are written only while the reference is empty. A requester assigned by the
    // designer keeps its own period, but one merely present on the object is set to 5.
    if (!_decisionRequester) {
        Engine::ML::DecisionRequester* requester = GetOrAdd<Engine::ML::DecisionRequester>(object);
        requester->decisionPeriod = DEFAULT_DECISION_PERIOD;
        requester->takeActionsBetweenDecisions = true;
        _decisionRequester = requester;
    }
    if (!_behaviourParameters) {
        Engine::ML::BehaviorParameters* parameters = GetOrAdd<Engine::ML::BehaviorParameters>(object);
        parameters->numStackedVectorObservations = STACKED_VECTORS;
        _behaviourParameters = parameters;
    }
    // Outside the block above on purpose: parameters assigned by the designer keep their stacking
    // but still get the game's action space.
    SetAgentInputLengths(Engine::FindObjectOfType<QEL::AI::Game::BaseGame>(), *_behaviourParameters);
}

void QELBrain::OnAwake() {
    // Relies on InitializeDependencies having filled _agent; without an agent no listener is added
    // and episode starts would not fold the episode log.
    if (QELAgent* agent = _agent.Get())
        QEL::Core::Events::EventManager::AddListener<QELAgent>(
            this, agent, QELAgent::EpisodeStarted,
            [this](const QEL::Core::Events::Event<QELAgent>&) { OnAgentEpisodeStarted(); });
}

void QELBrain::OnDestroyed() {
    // The listener's lambda captures this, so it must not outlive the brain.
    QEL::Core::Events::EventManager::RemoveListener(this, QELAgent::EpisodeStarted);
}

void QELBrain::Init(QEL::AI::Player::QELPlayer* player, const QEL::AI::Training::Config::AgentConfig& config,
                    BrainMode mode, std::shared_ptr<QEL::AI::Data::NNModel> model) {
    // Checked before any member changes, so a throw leaves an earlier binding as it was.
    if (!player)
        throw std::invalid_argument(GetGameObject()->GetName() + " Cannot initialize with null QELPlayer");
    _player = player;
    QELAgent* agent = GetOrAdd<QELAgent>(*GetGameObject());
    _agent = agent;
    agentConfig = config;

    if (!_behaviourParameters)
        _behaviourParameters = GetOrAdd<Engine::ML::BehaviorParameters>(*GetGameObject());
    Engine::ML::BehaviorParameters& parameters = *_behaviourParameters;
    parameters.behaviorName = agentConfig.modelId;
    parameters.teamId = static_cast<int>(player->TeamID);
    // A missing model does not stop the binding; the parameters then hold null.
    parameters.model = model ? model->modelData : nullptr;
    parameters.behaviorType = Engine::ML::BehaviorType::Default;
    brainId = agentConfig.modelId;
    Mode = mode;

    // The step limit from the training settings applies only where a GameTrainingManager exists.
    // If those settings are not registered, the std::out_of_range is swallowed and the agent keeps
    // the limit it had.
    if (Engine::FindObjectOfType<GameTrainingManager>()) {
        std::shared_ptr<ConfigTraining> training;
        try {
            training = QEL::AI::Training::Config::Configs::Get<ConfigTraining>();
        } catch (const std::out_of_range&) {
        }
        if (training) agent->SetMaxStep(training->agentMaxSteps);
    }

    // The declared size and the buffer length come from the same virtual call, so a subclass that
    // overrides GetObservationCount changes both together and the size check in
    // CollectObservations still holds.
    parameters.vectorObservationSize = GetObservationCount();
    _floatObservables.assign(static_cast<std::size_t>(GetObservationCount()), 0.0f);

    // Pending step rewards and the period timer are cleared along with the logs, so nothing earned
    // under earlier settings counts towards the new ones.
    const std::vector<std::string> keys = Incentives::RewardKeys();
    _episodeLog.Reset(keys);
    _periodLog.Reset(keys);
    stepIncentives.clear();
    _timerLogPeriods = 0.0f;

    // Only the mode passed to Init decides the logging; changing Mode later leaves both flags
    // alone. A log period of 29 s turns period logging off, 30 s allows it.
    _isLoggingIncentiveEpisodes = mode == BrainMode::Learn && agentConfig.logIncentiveEpisodes;
    _isLoggingIncentivePeriods = mode == BrainMode::Learn && agentConfig.logIncentivePeriods &&
                                 agentConfig.incentiveLogPeriod >= MIN_INCENTIVE_LOG_PERIOD;

    // Comes last because the agent is initialised from the behaviour parameters and step limit set
    // above.
    agent->LazyInitialize();
}

void QELBrain::OnUpdate() {
    // Placed ahead of the early return because observations are needed outside training too.
    if (QELAgent* agent = _agent.Get()) agent->ObservationsEnabled = true;
    if (!_isLoggingIncentivePeriods || !GameTrainingManager::IsTraining()) return;
    _timerLogPeriods += static_cast<float>(Engine::Time::deltaTime());
    if (_timerLogPeriods >= static_cast<float>(agentConfig.incentiveLogPeriod)) {
        FoldPeriodLog();
        // Restarts at zero instead of subtracting the period. With a 30 s period, a timer at 30.4
        // s folds once and the extra 0.4 s is dropped, so one long frame cannot lead to several
        // folds.
        _timerLogPeriods = 0.0f;
    }
}

void QELBrain::FoldPeriodLog() {
    QELAgent* agent = _agent.Get();
    _periodLog.Fold(agent ? agent->TotalStepCount() : 0);
}

// The event marks the start of a new episode, so the rewards folded here belong to the one before
// it.
void QELBrain::OnAgentEpisodeStarted() {
    if (!_isLoggingIncentiveEpisodes || !GameTrainingManager::IsTraining()) return;
    QELAgent* agent = _agent.Get();
    _episodeLog.Fold(agent ? agent->TotalStepCount() : 0);
}

// --- the agent's side ---

void QELBrain::CollectObservations(Engine::ML::VectorSensor& sensor) {
    QEL::AI::Player::QELPlayer* player = _player.Get();
    if (!player || !player->isInitialized) return;
    UpdateObservations();
    // The buffer was refreshed first, so this compares the length about to be sent with the size
    // declared in Init, normally 62 and 62. A mismatch is logged and the buffer is still handed
    // over.
    const int configured = _behaviourParameters ? _behaviourParameters->vectorObservationSize : 0;
    if (static_cast<int>(_floatObservables.size()) != configured)
        Engine::Log::Error("Observation buffer of " + player->vidAdurId +
                           " does not match: configured size " + std::to_string(configured) +
                           ", buffer length " + std::to_string(_floatObservables.size()));
    sensor.AddObservation(std::span<const float>(_floatObservables));
}

void QELBrain::OnAgentActionReceived(const Engine::ML::ActionBuffers& actions) {
    // Returning before the copies means a paused brain keeps the scores of its last decision
    // before the pause.
    if (Mode == BrainMode::Pause) return;
    _debugDiscreteInputs = actions.discreteActions;
    _debugContinuousInputs.assign(actions.continuousActions.begin(), actions.continuousActions.end());
    // Raised after both copies, so a handler that reads debugContinuousInputs sees this decision's
    // scores.
    onActionRequested.Raise(this);
}

// --- rewards ---

void QELBrain::GiveReward(const std::string& key, float value) {
    if (QELAgent* agent = _agent.Get()) agent->AddReward(value);
    _episodeLog.Append(key, value);
    _periodLog.Append(key, value);
    // A key not yet in the map starts at 0 and repeats add up: two rewards of 0.5 under one key
    // read as 1.0.
    stepIncentives[key] += value;
}

void QELBrain::ApplyIncentive(const std::string& id) {
    if (!GameTrainingManager::IsTraining()) return;
    // The pointer separates an unknown name (null) from a reward configured as 0, which is still
    // passed on and logged.
    const float* value = agentConfig.incentives.FindReward(id);
    if (!value) {
        Engine::Log::Error("null incentive name: " + id);
        return;
    }
    GiveReward(id, *value);
}

void QELBrain::ApplyActionTriggerIncentive(const std::string& actionId) {
    if (!GameTrainingManager::IsTraining()) return;
    const auto* incentive = agentConfig.incentives.FindActionIncentive(actionId);
    if (!incentive) {
        Engine::Log::Error("null incentive name: " + actionId);
        return;
    }
    // The suffix keeps an action's outcomes apart in the logs: an action "shoot" is counted under
    // "shoot.trigger", "shoot.discarded", "shoot.success" and "shoot.fail".
    GiveReward(actionId + ".trigger", incentive->trigger);
}

void QELBrain::ApplyActionDiscardedIncentive(const std::string& actionId) {
    if (!GameTrainingManager::IsTraining()) return;
    const auto* incentive = agentConfig.incentives.FindActionIncentive(actionId);
    if (!incentive) {
        Engine::Log::Error("null incentive name: " + actionId);
        return;
    }
    GiveReward(actionId + ".discarded", incentive->discarded);
}

void QELBrain::ApplyActionEvaluationIncentive(const std::string& actionId, bool success) {
    if (!GameTrainingManager::IsTraining()) return;
    const auto* incentive = agentConfig.incentives.FindActionIncentive(actionId);
    if (!incentive) {
        Engine::Log::Error("null incentive name: " + actionId + " for action id: " + actionId);
        return;
    }
    if (success)
        GiveReward(actionId + ".success", incentive->success);
    else
        GiveReward(actionId + ".fail", incentive->fail);
}

void QELBrain::EndTrainingEpisode() {
    if (!GameTrainingManager::IsTraining()) return;
    // Ending the episode leads to the agent's next OnEpisodeBegin, whose event comes back to
    // OnAgentEpisodeStarted and folds the log.
    if (QELAgent* agent = _agent.Get()) agent->EndEpisode();
}

void QELBrain::SetDecisionPeriod(int value, bool takeActionsBetweenDecisions) {
    if (!_decisionRequester) return;
    _decisionRequester->decisionPeriod = value;
    _decisionRequester->takeActionsBetweenDecisions = takeActionsBetweenDecisions;
}

// --- logs ---

void QELBrain::OnApplicationQuit() {
    SaveIncentiveLogs();
}

void QELBrain::SaveIncentiveLogs() const {
    if (!_isLoggingIncentiveEpisodes && !_isLoggingIncentivePeriods) return;
    // Asked again at save time: if the trainer is no longer connected, nothing is written even
    // with the logging flags on.
    if (!GameTrainingManager::IsTraining()) return;
    const std::filesystem::path folder = LogsFolder();
    std::error_code error;
    // The error_code overload reports a failure here instead of throwing while the application
    // quits; a folder that already exists is no error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        Engine::Log::Error("Could not create the reward log folder " + folder.string() + ": " +
                           error.message());
        return;
    }
    // The model id comes from the run's settings; it only names a file
    // inside the folder.
    auto file = [&](const char* suffix) {
        return QEL::Core::Util::FileUtil::SafeJoin(folder, brainId + suffix);
    };
    const auto episodeSum = file("_incentives_episodes_sum.txt");
    const auto episodeAverage = file("_incentives_episodes_ave.txt");
    const auto periodSum = file("_incentives_period_sum.txt");
    const auto periodAverage = file("_incentives_period_ave.txt");
    // All four names are checked before the first write, so an unusable model id leaves no partial
    // set of files.
    if (!episodeSum || !episodeAverage || !periodSum || !periodAverage) {
        Engine::Log::Error("Reward logs not written: the model id '" + brainId + "' cannot name a file");
        return;
    }
    if (_isLoggingIncentiveEpisodes) _episodeLog.Write(*episodeSum, *episodeAverage);
    if (_isLoggingIncentivePeriods) _periodLog.Write(*periodSum, *periodAverage);
}

}  // namespace QEL::AI::Brain
