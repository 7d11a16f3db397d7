/*
 * Tests how an agent goes through decisions, rewards and episodes while no trainer is connected.
 * The fixture supplies an offline Academy and a probe agent that records its callbacks, and the
 * tests compare those records with the agent's own counters. Agents are stepped in two ways:
 * RunFullDecisionFlow drives one agent directly, while RunFrames and EnvironmentStep go through
 * the Academy. The last tests cover the choice between model and heuristic, and the copying of an
 * agent's settings.
 */
#include <algorithm>
#include <vector>

#include "engine/kernel/World.h"
#include "engine/ml/agents/DecisionRequester.h"
#include "tests/engine/ml/agents/AgentFixture.h"

namespace AgentTests {
namespace {

using Engine::ML::Academy;
using Engine::ML::BehaviorType;

// Copies the stacked observations into a vector, so that they can be compared with a literal and
// do not change with the next decision.
std::vector<float> Stacked(const ProbeAgent& a) {
    return {a.Sensor().Stacked().begin(), a.Sensor().Stacked().end()};
}

TEST_F(AgentTest, EachAgentStacksItsOwnHistory) {
    ProbeAgent* a = MakeAgent("A", {.observationSize = 2, .stacked = 3, .actions = 1});
    ProbeAgent* b = MakeAgent("B", {.observationSize = 2, .stacked = 3, .actions = 1});
    // The two agents take turns, so a history shared between them would mix the values of A with
    // the tenfold values of B.
    for (float t = 1; t <= 2; ++t) {
        a->observation = {t, t};
        b->observation = {10 * t, 10 * t};
        a->RunFullDecisionFlow();
        b->RunFullDecisionFlow();
    }
    a->observation = {3, 3};
    a->RunFullDecisionFlow();
    // The oldest vector comes first. A has made three decisions and filled its stack, while B has
    // made two and still has zeros in its oldest place.
    EXPECT_EQ(Stacked(*a), (std::vector<float>{1, 1, 2, 2, 3, 3}));
    EXPECT_EQ(Stacked(*b), (std::vector<float>{0, 0, 10, 10, 20, 20}));
}

TEST_F(AgentTest, StepLimitEndsTheEpisodeAndStartsAFreshOne) {
    ProbeAgent* agent = MakeAgent("A", {.observationSize = 1, .stacked = 2, .actions = 1});
    agent->SetMaxStep(3);
    agent->observation = {7};
    EXPECT_EQ(agent->initializeCalls, 1);
    // Adding the agent already begins the first episode, before any decision.
    EXPECT_EQ(agent->episodeBegins, 1);

    // Seven steps with a limit of 3 split into 3 + 3 + 1. That gives two completed episodes, three
    // begins counting the one at creation, and one step in the current episode.
    for (int i = 0; i < 7; ++i) {
        agent->AddReward(1.0f);
        agent->RunFullDecisionFlow();
    }
    EXPECT_EQ(agent->CompletedEpisodes(), 2);
    EXPECT_EQ(agent->episodeBegins, 3);
    EXPECT_EQ(agent->initializeCalls, 1);
    EXPECT_EQ(agent->StepCount(), 1);
    EXPECT_EQ(agent->TotalStepCount(), 7);
    EXPECT_EQ(agent->GetCumulativeReward(), 1.0f);           // only this episode's
    EXPECT_EQ(Stacked(*agent), (std::vector<float>{0, 7}));  // the new episode's history started from zeros
    EXPECT_EQ(agent->received.size(), 7u);  // the last action of an episode is still delivered

    // Ending by hand counts as a completed episode even though the limit was not reached, and it
    // clears the step count and the reward at once.
    agent->EndEpisode();
    EXPECT_EQ(agent->CompletedEpisodes(), 3);
    EXPECT_EQ(agent->StepCount(), 0);
    EXPECT_EQ(agent->GetCumulativeReward(), 0.0f);
}

TEST_F(AgentTest, RewardsAddUpAndSetRewardKeepsTheEpisodeTotal) {
    ProbeAgent* agent = MakeAgent("A", {.observationSize = 1, .stacked = 1, .actions = 1});
    agent->AddReward(0.5f);
    agent->AddReward(0.25f);
    // The episode total is corrected by the difference: 0.75 - 0.75 + 2.0 = 2.0.
    agent->SetReward(2.0f);  // replaces the 0.75 since the last decision
    EXPECT_FLOAT_EQ(agent->GetCumulativeReward(), 2.0f);
    agent->RunFullDecisionFlow();
    // The decision cleared the pending reward, so there is nothing to replace. The -1 is added to
    // the episode total: 2.0 - 1.0 = 1.0.
    agent->SetReward(-1.0f);
    EXPECT_FLOAT_EQ(agent->GetCumulativeReward(), 1.0f);
}

TEST_F(AgentTest, WithAutomaticSteppingOffOnlyTheSingleAgentStepDecides) {
    Academy::Instance().SetAutomaticSteppingEnabled(false);
    ProbeAgent* agent = MakeAgent("A", {.observationSize = 1, .stacked = 1, .actions = 1});
    agent->GetGameObject()->AddComponent<Engine::ML::DecisionRequester>()->decisionPeriod = 1;
    // There are two reasons to decide here, a requester with period 1 and an explicit request.
    // Neither may have an effect while frames run with automatic stepping off.
    agent->RequestDecision();
    app.RunFrames(5);
    EXPECT_TRUE(agent->received.empty());
    EXPECT_EQ(agent->StepCount(), 0);

    agent->RunFullDecisionFlow();
    EXPECT_EQ(agent->received.size(), 1u);
    EXPECT_EQ(agent->StepCount(), 1);

    agent->GetGameObject()->SetActive(false);
    agent->RunFullDecisionFlow();  // an inactive agent does nothing
    EXPECT_EQ(agent->received.size(), 1u);
}

TEST_F(AgentTest, AutomaticSteppingFollowsTheDecisionRequester) {
    ProbeAgent* agent = MakeAgent("A", {.observationSize = 1, .stacked = 1, .actions = 1});
    auto* requester = agent->GetGameObject()->AddComponent<Engine::ML::DecisionRequester>();
    requester->decisionPeriod = 3;
    app.RunFrames(6);  // one fixed step per batchmode frame
    ASSERT_EQ(Academy::Instance().StepCount(), 6);
    // With period 3, steps 0 to 5 contain two decisions. The four steps between them still deliver
    // an action without asking the heuristic again, which makes six.
    EXPECT_EQ(agent->heuristicCalls, 2);    // steps 0 and 3
    EXPECT_EQ(agent->received.size(), 6u);  // acted in between too
    EXPECT_EQ(agent->StepCount(), 6);

    requester->takeActionsBetweenDecisions = false;
    // Steps 6 to 11 decide at 6 and 9. With no actions in between, just two more arrive, so 6 + 2
    // = 8.
    app.RunFrames(6);
    EXPECT_EQ(agent->heuristicCalls, 4);
    EXPECT_EQ(agent->received.size(), 8u);
}

TEST_F(AgentTest, AnAgentDestroyedDuringAStepIsSkipped) {
    Academy::Instance().SetAutomaticSteppingEnabled(false);
    ProbeAgent* first = MakeAgent("First", {.observationSize = 1, .stacked = 1, .actions = 1});
    ProbeAgent* second = MakeAgent("Second", {.observationSize = 1, .stacked = 1, .actions = 1});
    // The raw pointer dangles once the object is destroyed, so the check after the step goes
    // through this Ref, which turns false.
    Engine::Ref<ProbeAgent> secondRef(second);
    // Runs inside the first agent's OnActionReceived, so the second one vanishes while the Academy
    // is in the middle of its step with a decision still requested for it.
    first->onAction = [&] { Engine::DestroyImmediate(second->GetGameObject()); };
    first->RequestDecision();
    second->RequestDecision();
    Academy::Instance().EnvironmentStep();
    EXPECT_EQ(first->received.size(), 1u);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(Academy::Instance().AgentCount(), 1u);
}

// Who decides, by behaviour type, model and the shape of the behaviour,
// without a trainer (the trainer's cases are in TrainerLinkTest).
TEST_F(AgentTest, TheModelDecidesWhenThereIsOneAndFitsElseTheHeuristic) {
    const auto model = NewestVectorPolicy();
    struct Case {
        const char* name;
        AgentShape shape;
        bool byModel;
        int errors;
    };
    // The default shape fits the model: 62 values in 3 stacked vectors make its 186 inputs, with
    // 28 actions. An observation size of 10 gives 30 inputs, so that agent must fall back to the
    // heuristic.
    const Case cases[] = {
        {"default with a model", {.model = model}, true, 0},
        {"default without a model", {}, false, 0},
        {"inference only", {.model = model, .type = BehaviorType::InferenceOnly}, true, 0},
        {"heuristic only", {.model = model, .type = BehaviorType::HeuristicOnly}, false, 0},
        {"inference only without a model", {.type = BehaviorType::InferenceOnly}, false, 1},
        {"observations that do not fit the model", {.observationSize = 10, .model = model}, false, 1},
        {"actions that do not fit the model", {.actions = 5, .model = model}, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A recorder per case keeps the errors of one case out of the count of the next.
        LogRecorder caseLog;
        ProbeAgent* agent = MakeAgent(c.name, c.shape);
        for (std::size_t i = 0; i < agent->observation.size(); ++i)
            agent->observation[i] = static_cast<float>(i);
        // Decides twice, so that an error logged per decision would be counted as 2 and fail the
        // check at the end.
        agent->RunFullDecisionFlow();
        agent->RunFullDecisionFlow();
        ASSERT_EQ(agent->received.size(), 2u);
        const auto& actions = agent->received.back();
        ASSERT_EQ(actions.size(), static_cast<std::size_t>(c.shape.actions));
        if (c.byModel) {
            // Observation slot i holds i and the model adds 0.5, so action 4 must be 4.5. This
            // shows that the model ran and that it read the newest vector.
            for (std::size_t i = 0; i < actions.size(); ++i)
                EXPECT_FLOAT_EQ(actions[i], static_cast<float>(i) + 0.5f);
            EXPECT_EQ(agent->heuristicCalls, 0);
        } else {
            // 3.0 is the probe's default heuristicValue, which the model's answers of i + 0.5 can
            // never equal.
            EXPECT_EQ(actions, std::vector<float>(actions.size(), 3.0f));
            EXPECT_EQ(agent->heuristicCalls, 2);
        }
        EXPECT_EQ(caseLog.Count(Engine::LogType::Error), c.errors);  // once, not per decision
    }
}

}  // namespace
}  // namespace AgentTests

namespace AgentTests {
namespace {

// A pawn template brings its own parameters and requester settings; a copy
// of it must keep them.
TEST_F(AgentTest, DesignerDataReadsAndSurvivesACopy) {
    auto* go = Engine::GameObject::Create("Pawn");
    auto* params = go->AddComponent<Engine::ML::BehaviorParameters>();
    // The behaviour type is written in lower case here and still has to read as InferenceOnly, as
    // checked on the copy below.
    Engine::FromJson(Engine::Json::parse(R"({"behaviorName": "Striker", "vectorObservationSize": 62,
        "numStackedVectorObservations": 3, "actionSpec": {"numContinuousActions": 28},
        "behaviorType": "inferenceonly", "inferenceDevice": "CPU"})"),
                     *params);
    auto* requester = go->AddComponent<Engine::ML::DecisionRequester>();
    // Acting between decisions is on by default, so false on the copy shows that the value was
    // carried over and not just left at its default.
    Engine::FromJson(Engine::Json::parse(R"({"decisionPeriod": 7, "takeActionsBetweenDecisions": false})"),
                     *requester);
    // The step limit is set by a call and not through JSON, so the copy has to keep values from
    // both sources.
    go->AddComponent<ProbeAgent>()->SetMaxStep(50);

    const auto* copy = Engine::Instantiate(go);
    const auto* copied = copy->GetComponent<Engine::ML::BehaviorParameters>();
    EXPECT_EQ(copied->behaviorName, "Striker");
    EXPECT_EQ(copied->vectorObservationSize, 62);
    EXPECT_EQ(copied->numStackedVectorObservations, 3);
    EXPECT_EQ(copied->actionSpec, Engine::ML::ActionSpec::MakeContinuous(28));
    EXPECT_EQ(copied->behaviorType, BehaviorType::InferenceOnly);
    EXPECT_EQ(copy->GetComponent<Engine::ML::DecisionRequester>()->decisionPeriod, 7);
    EXPECT_FALSE(copy->GetComponent<Engine::ML::DecisionRequester>()->takeActionsBetweenDecisions);
    EXPECT_EQ(copy->GetComponent<ProbeAgent>()->MaxStep(), 50);
}

}  // namespace
}  // namespace AgentTests
