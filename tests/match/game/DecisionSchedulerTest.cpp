// Decision turns: at most one agent a physics step, round-robin, due by its
// timer or by a mark.
#include <gtest/gtest.h>

#include <vector>

#include "match/game/DecisionScheduler.h"

namespace {

using TARN::Game::DecisionScheduler;
using TARN::Game::IScheduledAgent;

class CountingAgent : public IScheduledAgent {
public:
    float DecisionInterval() const override { return 0.25f; }
    bool IsReadyToDecide() const override { return ready; }
    void RunFullDecisionFlow() override { ++decisions; }

    bool ready = true;
    int decisions = 0;
};

struct Pool {
    explicit Pool(int count) : agents(count) {
        std::vector<IScheduledAgent*> list;
        for (auto& agent : agents) list.push_back(&agent);
        scheduler.SetAgents(list);
    }
    int IndexOf(IScheduledAgent* agent) const {
        for (std::size_t i = 0; i < agents.size(); ++i)
            if (&agents[i] == agent) return static_cast<int>(i);
        return -1;
    }
    std::vector<CountingAgent> agents;
    DecisionScheduler scheduler;
};

TEST(DecisionSchedulerTest, AllDueDecideInListOrderOnePerStepThenTheCursorWraps) {
    Pool pool(16);  // a player's match: two agents for each of eight pawns
    pool.scheduler.AddFrameTime(0.3f);
    for (int step = 0; step < 16; ++step) {
        EXPECT_EQ(pool.IndexOf(pool.scheduler.Step()), step);
        EXPECT_EQ(pool.agents[step].decisionDelta, 0.0f);
    }
    EXPECT_EQ(pool.scheduler.Cursor(), 0u);
    // Nobody is due any more: a whole scan decides nothing.
    EXPECT_EQ(pool.scheduler.Step(), nullptr);
    for (const auto& agent : pool.agents) EXPECT_EQ(agent.decisions, 1);
}

TEST(DecisionSchedulerTest, DueOnlyPastTheIntervalOrWhenMarked) {
    Pool pool(3);
    pool.scheduler.AddFrameTime(0.25f);  // equal to the interval: not yet due
    pool.agents[2].markedToForceDecision = true;
    EXPECT_EQ(pool.IndexOf(pool.scheduler.Step()), 2);
    EXPECT_FALSE(pool.agents[2].markedToForceDecision);
    EXPECT_EQ(pool.scheduler.Cursor(), 0u);
    pool.scheduler.AddFrameTime(0.01f);
    EXPECT_EQ(pool.IndexOf(pool.scheduler.Step()), 0);
}

TEST(DecisionSchedulerTest, TheScanNeverWrapsWithinOneStep) {
    Pool pool(3);
    pool.agents[1].markedToForceDecision = true;
    EXPECT_EQ(pool.IndexOf(pool.scheduler.Step()), 1);  // cursor now at 2
    pool.agents[0].markedToForceDecision = true;
    EXPECT_EQ(pool.scheduler.Step(), nullptr);  // looks at 2 only, then rewinds
    EXPECT_EQ(pool.IndexOf(pool.scheduler.Step()), 0);
}

TEST(DecisionSchedulerTest, AnAgentNotReadyLosesItsTurnButKeepsItsMark) {
    Pool pool(2);
    pool.agents[0].ready = false;
    pool.agents[0].markedToForceDecision = true;
    pool.scheduler.AddFrameTime(0.1f);
    EXPECT_EQ(pool.scheduler.Step(), nullptr);
    EXPECT_TRUE(pool.agents[0].markedToForceDecision);
    EXPECT_FLOAT_EQ(pool.agents[0].decisionDelta, 0.1f);
    pool.agents[0].ready = true;
    pool.scheduler.Step();  // agent 1 is not due: the scan reaches the end
    EXPECT_EQ(pool.IndexOf(pool.scheduler.Step()), 0);
}

}  // namespace
