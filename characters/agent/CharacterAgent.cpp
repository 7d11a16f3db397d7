/*
 * Forwards the learning framework's callbacks as events dispatched from the agent itself, while
 * counting the decisions of the current episode and gating observations with a flag.
 */
#include "characters/agent/CharacterAgent.h"

#include "core/events/EventManager.h"
#include "engine/base/Log.h"

namespace Corvane::AI::Agent {

using QEL::Core::Events::EventManager;

void CharacterAgent::Initialize() {
    Engine::ML::Agent::Initialize();
    if (MaxStep() > 0 && MaxStep() < 100)
        Engine::Log::Warning("MaxStep: " + std::to_string(MaxStep()) +
                             " is very small; episodes will end often and training may suffer");
}

void CharacterAgent::OnEpisodeBegin() {
    // Reset before the base call and the event, so listeners of EpisodeStarted already see a count
    // of 0 and observations on.
    EpisodeDecisionCount = 0;
    ObservationsEnabled = true;
    Engine::ML::Agent::OnEpisodeBegin();
    EventManager::Dispatch(this, EpisodeStarted);
}

void CharacterAgent::OnActionReceived(const Engine::ML::ActionBuffers& actions) {
    ++EpisodeDecisionCount;
    EventManager::Dispatch(this, ActionsReceived, actions);
}

void CharacterAgent::CollectObservations(Engine::ML::VectorSensor& sensor) {
    if (ObservationsEnabled) EventManager::Dispatch(this, Observations, &sensor);
}

// Passes a pointer, so listeners fill the framework's own buffer in place.
void CharacterAgent::Heuristic(Engine::ML::ActionBuffers& actionsOut) {
    EventManager::Dispatch(this, HeuristicInput, &actionsOut);
}

}  // namespace Corvane::AI::Agent
