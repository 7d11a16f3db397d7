// The battle-pass countdown on a real worker timer and real frames: what the
// owner's callbacks get and when, the log lines, the lifecycle rules, and a
// completion that disposes the timer while its next tick is in flight.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "battlepass/date/BattlePassRemainingTime.h"
#include "tests/core/SceneFixture.h"

namespace {

using TARN::BattlePass::Date::BattlePassRemainingTime;
using namespace std::chrono_literals;
using Clock = BattlePassRemainingTime::Clock;
using Span = BattlePassRemainingTime::Span;

class BattlePassRemainingTimeTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        owner = Engine::GameObject::Create("Owner")->AddComponent<Engine::Behaviour>();
    }
    // Frames in real time (the timer runs on the wall clock), until `done` or the limit.
    template <typename F>
    bool RealFramesUntil(F done, std::chrono::milliseconds limit = 5000ms) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            app->Frame();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    void RealFrames(std::chrono::milliseconds span) {
        RealFramesUntil([] { return false; }, span);
    }
    Engine::Behaviour* owner = nullptr;
};

TEST(BattlePassRemainingTimeSplit, DaysHoursMinutesTruncateTowardZero) {
    struct Case {
        Span span;
        BattlePassRemainingTime::Parts parts;
    };
    const std::vector<Case> cases = {
        {72h + 4h + 4min + 59s, {3, 4, 4}},
        {59s, {0, 0, 0}},
        {24h, {1, 0, 0}},
        {-(24h + 2h + 3min + 30s), {-1, -2, -3}},
    };
    for (const Case& c : cases) {
        const auto got = BattlePassRemainingTime::Split(c.span);
        EXPECT_EQ(got.days, c.parts.days) << c.span.count();
        EXPECT_EQ(got.hours, c.parts.hours) << c.span.count();
        EXPECT_EQ(got.minutes, c.parts.minutes) << c.span.count();
    }
}

TEST_F(BattlePassRemainingTimeTest, ATickReportsTheTimeLeftOnTheMainThreadAndLogsIt) {
    BattlePassRemainingTime countdown(0.05);
    const auto end = Clock::now() + 72h + 4h + 5min;
    std::vector<Span> ticks;
    std::vector<std::thread::id> threads;
    int completed = 0;
    const Span first = countdown.Init(
        end,
        [&](Span left) {
            ticks.push_back(left);
            threads.push_back(std::this_thread::get_id());
        },
        [&] { ++completed; }, owner);
    EXPECT_NEAR(std::chrono::duration<double>(first).count(),
                std::chrono::duration<double>(72h + 4h + 5min).count(), 1.0);
    countdown.Start();
    ASSERT_TRUE(RealFramesUntil([&] { return !ticks.empty(); }));

    const auto parts = BattlePassRemainingTime::Split(ticks[0]);
    EXPECT_EQ(parts.days, 3);
    EXPECT_EQ(parts.hours, 4);
    EXPECT_EQ(parts.minutes, 4);  // an interval has passed: 4 min and nearly 60 s
    EXPECT_EQ(threads[0], std::this_thread::get_id());
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(countdown.HasTimer());
    EXPECT_GE(CountLog(Engine::LogType::Info,
                       "<color=yellow>BattlePassRemainingTime :: 03 days 04 hours 04 minutes</color>"),
              1u);
    countdown.Stop();
    EXPECT_EQ(CountLog(Engine::LogType::Info, "<color=yellow>BattlePassRemainingTime is stopped</color>"), 1u);
}

TEST_F(BattlePassRemainingTimeTest, AMinuteOrLessLeftCompletesAndDisposesTheTimer) {
    for (const Span left : {Span(60s), Span(-5min)}) {
        BattlePassRemainingTime countdown(0.02);
        std::vector<std::string> calls;
        const Span first = countdown.Init(
            Clock::now() + left, [&](Span) { calls.push_back("tick"); }, [&] { calls.push_back("complete"); },
            owner);
        EXPECT_LE(first, left);
        countdown.Start();
        ASSERT_TRUE(RealFramesUntil([&] { return !countdown.HasTimer(); }));
        RealFrames(150ms);  // no tick after the end
        EXPECT_EQ(calls, (std::vector<std::string>{"tick", "complete"})) << left.count();
        EXPECT_FALSE(countdown.IsPolling());
    }
    EXPECT_EQ(CountLog(Engine::LogType::Info,
                       "<color=yellow>BattlePassRemainingTime is stopped and disposed</color>"),
              2u);
}

TEST_F(BattlePassRemainingTimeTest, StopDropsTheTickSoStartAloneCountsNoMore) {
    BattlePassRemainingTime countdown(0.02);
    int ticks = 0;
    countdown.Init(Clock::now() + 1h, [&](Span) { ++ticks; }, {}, owner);
    countdown.Start();
    ASSERT_TRUE(RealFramesUntil([&] { return ticks > 0; }));
    countdown.Stop();
    const int before = ticks;
    countdown.Start();
    RealFrames(200ms);
    EXPECT_EQ(ticks, before);

    // A new Init brings the ticks back.
    countdown.Stop();
    countdown.Init(Clock::now() + 1h, [&](Span) { ++ticks; }, {}, owner);
    countdown.Start();
    EXPECT_TRUE(RealFramesUntil([&] { return ticks > before; }));
}

TEST_F(BattlePassRemainingTimeTest, TwoInitsQueueTwoActionsPerTickHandledOnePerFrame) {
    BattlePassRemainingTime countdown(0.3);
    std::vector<std::pair<char, int>> calls;  // which handler, at which frame
    int frame = 0;
    countdown.Init(Clock::now() + 1h, [&](Span) { calls.emplace_back('a', frame); }, {}, owner);
    countdown.Init(Clock::now() + 1h, [&](Span) { calls.emplace_back('b', frame); }, {}, owner);
    countdown.Start();
    // Wait for the tick to queue both, then run frames one by one.
    std::this_thread::sleep_for(450ms);
    for (frame = 1; frame <= 3; ++frame) app->Frame();
    countdown.Stop();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].first, 'a');
    EXPECT_EQ(calls[1].first, 'b');
    EXPECT_EQ(calls[1].second, calls[0].second + 1);
}

TEST_F(BattlePassRemainingTimeTest, StartBeforeInitLogsAndRunsNothing) {
    BattlePassRemainingTime countdown(0.02);
    countdown.Start();
    EXPECT_EQ(CountLog(Engine::LogType::Error, "BattlePassRemainingTime Initialization from method Init is missing"),
              1u);
    EXPECT_FALSE(countdown.IsPolling());
}

// The completion disposes the timer from inside the main-thread action while
// the worker's next tick waits for the queue's lock; the timer's stop waits
// for that tick. Holding the lock across the action would hang here.
TEST_F(BattlePassRemainingTimeTest, CompletingWhileATickIsInFlightDoesNotDeadlock) {
    std::atomic<bool> finished{false};
    std::thread watchdog([&] {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!finished && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(10ms);
        if (!finished) {
            std::fprintf(stderr, "deadlock: the countdown's completion never returned\n");
            std::_Exit(1);
        }
    });
    for (int round = 0; round < 5; ++round) {
        BattlePassRemainingTime countdown(0.001);
        int completed = 0;
        countdown.Init(
            Clock::now() + 30s,
            // Slow enough that the next tick is always waiting when the completion follows.
            [](Span) { std::this_thread::sleep_for(15ms); }, [&] { ++completed; }, owner);
        countdown.Start();
        EXPECT_TRUE(RealFramesUntil([&] { return !countdown.HasTimer(); }));
        EXPECT_EQ(completed, 1);
    }
    finished = true;
    watchdog.join();
}

}  // namespace
