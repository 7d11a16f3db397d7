#pragma once
// A learning agent for a character: it republishes the framework's callbacks
// on the event bus, with itself as the dispatcher, so an input or a training
// component can hear one agent without deriving from it.
#include <string>

#include "core/events/EventID.h"
#include "core/events/IEventDispatcher.h"
#include "engine/ml/agents/ActionBuffers.h"
#include "engine/ml/agents/Agent.h"
#include "engine/ml/agents/VectorSensor.h"

namespace Corvane::AI::Agent {

class CharacterAgent : public Engine::ML::Agent, public QEL::Core::Events::IEventDispatcher {
public:
    static inline const QEL::Core::Events::EventID<> EpisodeStarted{"EpisodeStarted"};
    static inline const QEL::Core::Events::EventID<Engine::ML::VectorSensor*> Observations{"Observations"};
    static inline const QEL::Core::Events::EventID<Engine::ML::ActionBuffers*> HeuristicInput{
        "HeuristicInput"};
    static inline const QEL::Core::Events::EventID<Engine::ML::ActionBuffers> ActionsReceived{
        "ActionsReceived"};

    int EpisodeDecisionCount = 0;
    bool ObservationsEnabled = true;

    void Initialize() override;
    void OnEpisodeBegin() override;
    void OnActionReceived(const Engine::ML::ActionBuffers& actions) override;
    void CollectObservations(Engine::ML::VectorSensor& sensor) override;
    void Heuristic(Engine::ML::ActionBuffers& actionsOut) override;
};

}  // namespace Corvane::AI::Agent
