#pragma once
// The agent of one brain: the agent framework's agent, scheduled by the
// match (one decision per physics step for the whole match) and handing
// every framework hook to its brain on the same object.
//
// The framework's own set-up and release are not tied to enable and disable
// here: the brain initialises the agent when it is bound (QELBrain::Init),
// and the player releases both agents when it is destroyed. So a brain whose
// object is switched off (Brain2 in training and evaluation runs) keeps its
// agent registered and simply never decides.
//
// Main thread only.
#include "core/events/EventID.h"
#include "core/events/IEventDispatcher.h"
#include "engine/base/Object.h"
#include "engine/ml/agents/Agent.h"
#include "match/game/DecisionScheduler.h"

namespace QEL::AI::Training::Config {
struct AgentConfig;
}
namespace QEL::AI::Brain {
class QELBrain;
}

namespace QEL::AI::Player {

class QELAgent : public Engine::ML::Agent,
                 public TARN::Game::IScheduledAgent,
                 public QEL::Core::Events::IEventDispatcher {
public:
    static constexpr int SMALL_MAX_STEP = 100;  // limits below this end episodes very often

    // Dispatched by the agent on the event bus at the start of every episode.
    static inline QEL_EVENT_ID(EpisodeStarted);

    bool ObservationsEnabled = false;  // set by the brain every frame
    bool pauseObservations = true;     // set by the pawn: kick-off unpauses, a stop pauses

    // The brain's settings; null before the brain is bound.
    const QEL::AI::Training::Config::AgentConfig* config() const;
    QEL::AI::Brain::QELBrain* brain() const { return _brain.Get(); }

    // --- the match's schedule ---
    float DecisionInterval() const override;
    bool IsReadyToDecide() const override { return IsInitialized(); }
    // The synchronous collect-decide-act step; nothing while the agent's
    // object is inactive.
    void RunFullDecisionFlow() override { Engine::ML::Agent::RunFullDecisionFlow(); }

    // --- framework hooks ---
    void Awake() override;
    void OnEnable() override;  // only finds the brain
    void OnDisable() override {}
    void CollectObservations(Engine::ML::VectorSensor& sensor) override;
    void OnActionReceived(const Engine::ML::ActionBuffers& actions) override;
    void OnEpisodeBegin() override;
    void Heuristic(Engine::ML::ActionBuffers&) override {}

private:
    void FindBrain();

    Engine::Ref<QEL::AI::Brain::QELBrain> _brain;  // on the same object
};

}  // namespace QEL::AI::Player
