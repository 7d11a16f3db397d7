/*
 * Passes the agent framework's hooks on to the brain on the same object: the brain fills the
 * sensor with observations and receives the policy's actions. The brain reference is looked up
 * when needed and cached, and a hook that finds no brain does nothing. Episode starts go out on
 * the event bus instead, where the brain listens for them.
 */
#include "match/brains/QELAgent.h"

#include "core/events/EventManager.h"
#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/TypeRegistry.h"
#include "match/brains/QELBrain.h"

TARN_REGISTER_TYPE(QEL::AI::Player::QELAgent, "QELAgent")

namespace QEL::AI::Player {

const QEL::AI::Training::Config::AgentConfig* QELAgent::config() const {
    const QEL::AI::Brain::QELBrain* brain = _brain.Get();
    return brain ? &brain->agentConfig : nullptr;
}

// Without a brain the interval comes from a default-constructed AgentConfig, so the scheduler gets
// a value either way.
float QELAgent::DecisionInterval() const {
    const auto* settings = config();
    return settings ? settings->decisionDeltaTime
                    : QEL::AI::Training::Config::AgentConfig().decisionDeltaTime;
}

void QELAgent::Awake() {
    // A limit of 0 is exempt; 99 warns, 100 does not.
    if (MaxStep() > 0 && MaxStep() < SMALL_MAX_STEP)
        Engine::Log::Warning("The maximum step count of agent " + GetGameObject()->GetName() +
                             " is very small (" + std::to_string(MaxStep()) +
                             "): its episodes will end often");
}

void QELAgent::OnEnable() {
    FindBrain();
}

void QELAgent::FindBrain() {
    if (!_brain) _brain = GetGameObject()->GetComponent<QEL::AI::Brain::QELBrain>();
}

void QELAgent::CollectObservations(Engine::ML::VectorSensor& sensor) {
    // The flag starts false and the brain's OnUpdate sets it, so the sensor gets nothing before
    // that first update.
    if (!ObservationsEnabled) return;
    FindBrain();
    if (QEL::AI::Brain::QELBrain* brain = _brain.Get()) brain->CollectObservations(sensor);
}

void QELAgent::OnActionReceived(const Engine::ML::ActionBuffers& actions) {
    FindBrain();
    if (QEL::AI::Brain::QELBrain* brain = _brain.Get()) brain->OnAgentActionReceived(actions);
}

void QELAgent::OnEpisodeBegin() {
    Engine::ML::Agent::OnEpisodeBegin();
    QEL::Core::Events::EventManager::Dispatch(this, EpisodeStarted);
}

}  // namespace QEL::AI::Player
