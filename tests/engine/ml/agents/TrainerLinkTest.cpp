/*
 * Tests the link between agents and an external trainer, which MockTrainer plays on a local port.
 * A test starts the mock, points a new Academy at its port and then makes agents, whose decisions
 * are recorded as steps on the trainer's side. Three distinct values tell who decided: 9 comes
 * from the trainer, 3 from the heuristic, and 0.5 from the model given zeros. The later tests take
 * the trainer away, before the handshake or in the middle of a run, and expect the model to step
 * in.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

#include "tests/engine/ml/agents/AgentFixture.h"
#include "tests/support/MockTrainer.h"

namespace AgentTests {
namespace {

using Engine::LogType;
using Engine::ML::Academy;
using Engine::ML::BehaviorType;
using TestSupport::MockTrainer;

std::vector<float> Filled(std::size_t n, float v) {
    return std::vector<float>(n, v);
}

// A loopback port with nothing listening: bound, then released.
std::uint16_t UnusedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, which asks the system to choose a free one. getsockname then writes the
    // chosen port back into this struct.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    // The socket API keeps the port in network byte order, while UseTrainer takes a plain number.
    return ntohs(address.sin_port);
}

TEST_F(AgentTest, TrainerGetsTheHandshakeStepsAndRewardsAndItsActionsAreApplied) {
    MockTrainer trainer;
    trainer.SetScriptedActions({Filled(28, 9.0f), Filled(28, -1.0f)});
    // UseTrainer disposes of the current Academy, so it has to come before the agent that is to
    // join the new one.
    UseTrainer(trainer.Port());
    ProbeAgent* agent = MakeAgent("Striker", {.model = NewestVectorPolicy()});
    // Set after the agent was added and still expected in the first step, so the team may not be
    // fixed when the agent is created.
    agent->GetBehaviorParameters()->teamId = 1;
    ASSERT_TRUE(Academy::Instance().IsCommunicatorOn());

    for (std::size_t i = 0; i < 62; ++i) agent->observation[i] = 0.5f * static_cast<float>(i);
    agent->AddReward(0.25f);
    agent->AddReward(0.5f);
    agent->RunFullDecisionFlow();
    agent->RunFullDecisionFlow();
    // This reward comes after the last decision, so it can reach the trainer just through the
    // closing record that EndEpisode sends.
    agent->AddReward(-1.0f);
    agent->EndEpisode();

    EXPECT_EQ(trainer.HelloVersion(), 1);
    const auto behaviors = trainer.Behaviors();
    ASSERT_EQ(behaviors.size(), 1u);  // announced once
    EXPECT_EQ(behaviors[0]["name"], "Striker");
    EXPECT_EQ(behaviors[0]["observationSize"], 62);
    EXPECT_EQ(behaviors[0]["stackedVectors"], 3);
    EXPECT_EQ(behaviors[0]["continuousActions"], 28);
    EXPECT_TRUE(behaviors[0]["discreteBranches"].empty());

    const auto steps = trainer.Steps();
    // Two decisions and one closing record. The closing one asks for no action, so the agent
    // receives two actions and not three.
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].agent, agent->AgentId());
    EXPECT_EQ(steps[0].behavior, "Striker");
    EXPECT_EQ(steps[0].team, 1);
    ASSERT_EQ(steps[0].observations.size(), 186u);
    // The last slot was set to 0.5 * 61 = 30.5. In the first step it is at 124 + 61 = 185, the end
    // of the stack, and one decision later it has moved a vector back, to 62 + 61 = 123.
    EXPECT_EQ(steps[0].observations[124 + 61], 30.5f);  // newest vector last
    EXPECT_EQ(steps[0].observations[61], 0.0f);
    EXPECT_EQ(steps[1].observations[62 + 61], 30.5f);
    // The two rewards given before the first decision arrive as one sum, 0.25 + 0.5.
    EXPECT_FLOAT_EQ(steps[0].reward, 0.75f);
    EXPECT_FLOAT_EQ(steps[1].reward, 0.0f);  // cleared by the decision
    EXPECT_FALSE(steps[0].done);
    EXPECT_FLOAT_EQ(steps[2].reward, -1.0f);
    EXPECT_TRUE(steps[2].done);
    EXPECT_FALSE(steps[2].maxStepReached);

    // The trainer's actions, not the model's, reached the agent.
    ASSERT_EQ(agent->received.size(), 2u);
    EXPECT_EQ(agent->received[0], Filled(28, 9.0f));
    EXPECT_EQ(agent->received[1], Filled(28, -1.0f));
}

TEST_F(AgentTest, StepLimitReachesTheTrainerAsInterrupted) {
    MockTrainer trainer;
    UseTrainer(trainer.Port());
    ProbeAgent* agent = MakeAgent("Keeper", {.observationSize = 2, .stacked = 1, .actions = 1});
    agent->SetMaxStep(2);
    agent->RunFullDecisionFlow();
    agent->RunFullDecisionFlow();
    const auto steps = trainer.Steps();
    // With a limit of 2, the second decision also ends the episode, so a closing record follows
    // the two ordinary ones. Its maxStepReached flag sets it apart from an episode ended by
    // EndEpisode, where the flag is false.
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_TRUE(steps[2].done);
    EXPECT_TRUE(steps[2].maxStepReached);
    EXPECT_EQ(agent->CompletedEpisodes(), 1);
}

// A heuristic-only agent never asks the trainer; inference-only plays its
// model even while a trainer is connected.
TEST_F(AgentTest, BehaviourTypeCanKeepAnAgentAwayFromTheTrainer) {
    MockTrainer trainer;
    trainer.SetScriptedActions({Filled(28, 9.0f)});
    UseTrainer(trainer.Port());
    ProbeAgent* heuristic =
        MakeAgent("H", {.model = NewestVectorPolicy(), .type = BehaviorType::HeuristicOnly});
    ProbeAgent* inference =
        MakeAgent("I", {.model = NewestVectorPolicy(), .type = BehaviorType::InferenceOnly});
    heuristic->RunFullDecisionFlow();
    inference->RunFullDecisionFlow();
    // Neither agent may send a step although the trainer is connected and has an answer ready.
    EXPECT_TRUE(trainer.Steps().empty());
    EXPECT_EQ(heuristic->received[0], Filled(28, 3.0f));
    // The observation is all zeros, so the model returns its bias of 0.5.
    EXPECT_EQ(inference->received[0], Filled(28, 0.5f));
}

TEST_F(AgentTest, WithoutATrainerTheRunIsOfflineWithoutComplaint) {
    struct Case {
        const char* name;
        bool listening;
    };
    for (const Case c : {Case{"nothing on the port", false}, Case{"a listener that never answers", true}}) {
        SCOPED_TRACE(c.name);
        // Declared outside the if, so that the silent listener stays open until the end of the
        // case.
        std::unique_ptr<MockTrainer> silent;
        if (c.listening)
            silent = std::make_unique<MockTrainer>(MockTrainer::Options{.answerHandshake = false});
        // The listener never answers the handshake, so the Academy has to give up by itself. The
        // short timeout keeps that wait to about 100 ms.
        UseTrainer(c.listening ? silent->Port() : UnusedPort(), std::chrono::milliseconds(100));
        LogRecorder caseLog;
        ProbeAgent* agent = MakeAgent(c.name, {.model = NewestVectorPolicy()});
        agent->RunFullDecisionFlow();
        EXPECT_FALSE(Academy::Instance().IsCommunicatorOn());
        EXPECT_EQ(agent->received[0], Filled(28, 0.5f));
        EXPECT_EQ(caseLog.Count(LogType::Warning) + caseLog.Count(LogType::Error), 0);
        // Removes the agent before the next case replaces the Academy it belongs to.
        Engine::DestroyImmediate(agent->GetGameObject());
    }
}

TEST_F(AgentTest, ALostTrainerIsWarnedAboutOnceAndTheModelTakesOver) {
    struct Case {
        const char* name;
        MockTrainer::Options options;
        bool wrongActionCount;  // after the first answer
    };
    // In both cases the first step is answered properly and the second one fails. dropAtStep
    // counts from zero, so 1 means the second step.
    const Case cases[] = {
        {"connection closed", {.dropAtStep = 1}, false},
        {"wrong number of actions", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MockTrainer trainer(c.options);
        int answered = 0;
        trainer.SetPolicy([&answered, wrong = c.wrongActionCount](const TestSupport::TrainerStepRecord&) {
            // From the second answer on, the faulty trainer returns 5 values where the agent has
            // 28 actions. The values stay 9, so any that got through would be noticed.
            return Filled(++answered > 1 && wrong ? 5 : 28, 9.0f);
        });
        UseTrainer(trainer.Port());
        int lost = 0;
        // Added after UseTrainer, because the handler has to sit on the new Academy and not on the
        // one just disposed of.
        Academy::Instance().TrainerLost.Add([&] { ++lost; });
        LogRecorder caseLog;
        ProbeAgent* agent = MakeAgent(c.name, {.model = NewestVectorPolicy()});
        // The first decision is answered, the second loses the trainer, and the third shows that
        // the loss is final and is not reported again.
        for (int i = 0; i < 3; ++i) agent->RunFullDecisionFlow();

        EXPECT_FALSE(Academy::Instance().IsCommunicatorOn());
        EXPECT_EQ(lost, 1);
        // Counts the warnings that mention the trainer, so unrelated ones do not matter.
        EXPECT_EQ(caseLog.Count(LogType::Warning, "trainer"), 1);
        ASSERT_EQ(agent->received.size(), 3u);
        EXPECT_EQ(agent->received[0], Filled(28, 9.0f));
        EXPECT_EQ(agent->received[1],
                  Filled(28, 0.5f));  // the failed exchange's decision comes from the model
        EXPECT_EQ(agent->received[2], Filled(28, 0.5f));
        // The step whose exchange failed was still recorded by the trainer, so the total is 2 for
        // three decisions.
        EXPECT_EQ(trainer.Steps().size(), 2u);  // nothing sent after the loss
        Engine::DestroyImmediate(agent->GetGameObject());
    }
}

}  // namespace
}  // namespace AgentTests
