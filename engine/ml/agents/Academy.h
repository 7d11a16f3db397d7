#pragma once
// The one coordinator of every agent of the process: it owns the trainer
// link, steps the agents and tells the decision requesters when.
//
// Created on first use (Instance), which is when it looks for a trainer:
// a trainer must already be listening on 127.0.0.1 at the configured port
// when the first agent initialises, or the whole run is offline. A trainer
// that drops later is not looked for again.
//
// Stepping: with automatic stepping on (the default), every fixed step of
// the running Application begins with an EnvironmentStep (before any
// FixedUpdate), which lets the decision requesters ask and then steps every
// agent. A match switches it off and drives its agents one at a time with
// Agent::RunFullDecisionFlow; EnvironmentStep may still be called by hand.
//
// Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Object.h"
#include "engine/ml/agents/Signal.h"
#include "engine/ml/agents/TrainerLink.h"

namespace Engine {
class Application;
}

namespace Engine::ML {

class Agent;

struct AcademySettings {
    bool connectTrainer = true;  // false: never look for a trainer
    TrainerLinkSettings trainer;

    // The defaults, with the trainer port taken from TARN_TRAINER_PORT when
    // that holds a port number.
    static AcademySettings FromEnvironment();
};

class Academy {
public:
    // The Academy, created (and a trainer looked for) on the first call.
    static Academy& Instance();
    static bool IsInitialized();
    // Settings for the next creation; an existing Academy keeps its own.
    static void Configure(const AcademySettings& settings);
    // Says goodbye to the trainer, forgets every agent and listener, and
    // stops automatic stepping. The next Instance() starts afresh; agents
    // still alive register again at their next decision.
    static void Dispose();

    bool AutomaticSteppingEnabled() const { return _automaticStepping; }
    void SetAutomaticSteppingEnabled(bool enabled);

    // One step of every registered agent: PreStep (requesters ask), then
    // each active agent steps (decides if it asked to, acts if it asked to,
    // counts the step, ends its episode at its step limit), then PostStep.
    // A call from inside a step is ignored.
    void EnvironmentStep();
    // Environment steps taken since creation.
    std::int64_t StepCount() const { return _stepCount; }

    // A trainer answered at creation and has not dropped since.
    bool IsCommunicatorOn() const { return _link && _link->IsConnected(); }
    // Null when no trainer was looked for.
    TrainerLink* Link() const { return _link.get(); }

    // Raised at the start of each EnvironmentStep with the step count
    // (DecisionRequester listens here).
    Signal<std::int64_t> PreStep;
    // Raised after every agent of an EnvironmentStep has stepped.
    Signal<std::int64_t> PostStep;
    // Raised once when a connected trainer is lost.
    Signal<> TrainerLost;

    // --- the agents' side ---
    void Register(Agent* agent);
    void Unregister(Agent* agent);
    std::size_t AgentCount() const;
    // Called by agents after every exchange with the trainer, to notice a drop.
    void CheckTrainer();

    ~Academy();

private:
    class Stepper;

    explicit Academy(const AcademySettings& settings);
    // Keeps the automatic stepper hooked into the running Application.
    void SyncStepper();

    AcademySettings _settings;
    std::unique_ptr<TrainerLink> _link;
    bool _trainerWasOn = false;
    bool _automaticStepping = true;
    bool _stepping = false;
    std::int64_t _stepCount = 0;
    std::vector<Ref<Agent>> _agents;  // in registration order
    std::unique_ptr<Stepper> _stepper;
};

}  // namespace Engine::ML
