#pragma once
// A fresh Application with one loaded scene per test, an Academy that is
// made anew for each test (offline unless the test points it at a trainer),
// a log recorder, and a probe agent that records what the framework does
// to it.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tests/support/LogCapture.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/World.h"
#include "engine/ml/agents/Academy.h"
#include "engine/ml/agents/Agent.h"
#include "engine/ml/agents/BehaviorParameters.h"
#include "engine/ml/onnx/PolicyModel.h"

namespace AgentTests {

using LogRecorder = TestSupport::LogCapture;

// Observes `observation` (all of it, each decision), acts by writing
// `heuristicValue` into every action, and records every call.
class ProbeAgent : public Engine::ML::Agent {
public:
    std::vector<float> observation;
    float heuristicValue = 3.0f;
    int initializeCalls = 0;
    int episodeBegins = 0;
    int heuristicCalls = 0;
    std::vector<std::vector<float>> received;  // continuous actions of each OnActionReceived
    std::function<void()> onAction;            // runs inside OnActionReceived

    void Initialize() override { ++initializeCalls; }
    void OnEpisodeBegin() override { ++episodeBegins; }
    void CollectObservations(Engine::ML::VectorSensor& sensor) override {
        sensor.AddObservation(observation);
    }
    void OnActionReceived(const Engine::ML::ActionBuffers& actions) override {
        received.push_back(actions.continuousActions);
        if (onAction) onAction();
    }
    void Heuristic(Engine::ML::ActionBuffers& out) override {
        ++heuristicCalls;
        for (float& v : out.continuousActions) v = heuristicValue;
    }
};

struct AgentShape {
    int observationSize = 62;
    int stacked = 3;
    int actions = 28;
    std::shared_ptr<const Engine::ML::PolicyModel> model = nullptr;
    Engine::ML::BehaviorType type = Engine::ML::BehaviorType::Default;
};

class AgentTest : public ::testing::Test {
protected:
    AgentTest() : app(Settings()) {
        Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
        Engine::ML::Academy::Dispose();
        Engine::ML::AcademySettings offline;
        offline.connectTrainer = false;
        Engine::ML::Academy::Configure(offline);
        app.Startup();
        Engine::SceneManager::CreateScene("Test");
    }
    ~AgentTest() override {
        Engine::ML::Academy::Dispose();
        Engine::ML::Academy::Configure(Engine::ML::AcademySettings{});
        Engine::Log::SetConsoleLevel(Engine::LogType::Info);
    }

    static Engine::ApplicationSettings Settings() {
        Engine::ApplicationSettings s;
        s.batchmode = true;
        s.firstScene = -1;
        return s;
    }

    // The Academy of this test looks for a trainer on `port`.
    static void UseTrainer(std::uint16_t port,
                           std::chrono::milliseconds handshake = std::chrono::milliseconds(2000)) {
        Engine::ML::Academy::Dispose();
        Engine::ML::AcademySettings s;
        s.trainer.port = port;
        s.trainer.handshakeTimeout = handshake;
        Engine::ML::Academy::Configure(s);
    }

    // An object with behaviour parameters of `shape` and a probe agent,
    // which initialises as it is added.
    static ProbeAgent* MakeAgent(const std::string& name, const AgentShape& shape = {}) {
        auto* go = Engine::GameObject::Create(name);
        auto* params = go->AddComponent<Engine::ML::BehaviorParameters>();
        params->behaviorName = name;
        params->vectorObservationSize = shape.observationSize;
        params->numStackedVectorObservations = shape.stacked;
        params->actionSpec = Engine::ML::ActionSpec::MakeContinuous(shape.actions);
        params->model = shape.model;
        params->behaviorType = shape.type;
        auto* agent = go->AddComponent<ProbeAgent>();
        agent->observation.assign(static_cast<std::size_t>(shape.observationSize), 0.0f);
        return agent;
    }

    Engine::Application app;
    LogRecorder log;
};

// A policy of the engine's shape (186 in, 28 out) whose score i is slot i
// of the newest stacked vector plus 0.5, so a test can see both that the
// model ran and what it was given.
std::shared_ptr<const Engine::ML::PolicyModel> NewestVectorPolicy();

}  // namespace AgentTests
