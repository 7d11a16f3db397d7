/*
 * Checks work put off to a later frame: functions posted from other threads, coroutines suspended
 * on a delay, and delayed calls. The fixture's application advances a virtual clock by 20 ms a
 * frame, so a wait becomes a known number of frames and no test has to sleep. A delay can end by
 * coming due, by being cancelled, by the death of its guard object or by shutdown, and the tests
 * check what becomes of the waiting code in each case.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "KernelFixture.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/kernel/Delay.h"

using namespace Engine;

namespace {

class DelayTest : public KernelTests::KernelTest {};

TEST_F(DelayTest, PostedWorkRunsOnTheMainThreadInTheNextFrame) {
    const auto mainThread = std::this_thread::get_id();
    std::atomic<int> ran{0};
    std::vector<std::thread::id> ranOn;
    std::vector<std::thread> posters;
    for (int t = 0; t < 4; ++t) {
        posters.emplace_back([&] {
            for (int i = 0; i < 100; ++i)
                MainThreadQueue::Post([&] {
                    ranOn.push_back(std::this_thread::get_id());  // only the main thread touches this
                    ++ran;
                });
        });
    }
    // Joining first puts all 400 posts before the frame that drains them, so the count is exact
    // and the plain vector needs no lock.
    for (auto& p : posters) p.join();
    EXPECT_EQ(ran, 0) << "nothing runs on the posting threads";
    app.Frame();
    EXPECT_EQ(ran, 400);
    for (auto id : ranOn) ASSERT_EQ(id, mainThread);

    // Work posted while draining waits for the next frame.
    MainThreadQueue::Post([&] { MainThreadQueue::Post([&] { ++ran; }); });
    app.Frame();
    EXPECT_EQ(ran, 400);
    app.Frame();
    EXPECT_EQ(ran, 401);
}

// The condition and the output are references, so both must outlive the coroutine. The condition
// is looked at again only when a delay ends.
AsyncTask PollUntil(const bool& condition, std::vector<std::int64_t>& resumedAt, const Object* guard) {
    while (!condition) {
        co_await Delay(100, guard);
        resumedAt.push_back(Time::frameCount());
    }
}

TEST_F(DelayTest, DelayResumesInTheFirstFrameAfterItsTime) {
    // 100 ms on the 20 ms virtual clock: five frames.
    bool ready = false;
    std::vector<std::int64_t> resumedAt;
    PollUntil(ready, resumedAt, nullptr);
    app.RunFrames(10);
    EXPECT_EQ(resumedAt, (std::vector<std::int64_t>{5, 10}));
    ready = true;
    // The delay begun in frame 10 is still waiting, so the loop resumes once more in frame 15,
    // records a third entry and then sees the condition.
    app.RunFrames(5);
    EXPECT_EQ(resumedAt.size(), 3u);
    EXPECT_EQ(DelayQueue::Pending(), 0u);
}

TEST_F(DelayTest, DelayIgnoresTheTimeScale) {
    Time::SetTimeScale(0.0);
    int calls = 0;
    DelayCall(100, [&] { ++calls; });
    app.RunFrames(5);
    EXPECT_EQ(calls, 1);
}

struct Counter {
    static inline int live = 0;
    Counter() { ++live; }
    // Copies are counted too, or their destructors would pull the total below the number alive.
    Counter(const Counter&) { ++live; }
    ~Counter() { --live; }
};

AsyncTask GuardedStep(const Object* guard, bool& resumed) {
    // Lives in the coroutine's own state, so the live count falls when that state is destroyed,
    // whether or not the step finished.
    Counter local;
    co_await Delay(100, guard);
    resumed = true;
}

TEST_F(DelayTest, AGuardedDelayNeverResumesIntoADestroyedObject) {
    GameObject* owner = GameObject::Create("Owner");
    bool resumed = false;
    GuardedStep(owner, resumed);
    EXPECT_EQ(Counter::live, 1);
    app.Frame();
    // The guard dies after frame 1, well before the delay comes due in frame 5.
    DestroyImmediate(owner);
    app.RunFrames(10);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(Counter::live, 0) << "the suspended step is destroyed, not leaked";

    bool called = false;
    GameObject* other = GameObject::Create("Other");
    DelayHandle h = DelayCall(
        100, [&] { called = true; }, other);
    Destroy(other);
    app.RunFrames(10);
    EXPECT_FALSE(called);
    EXPECT_FALSE(h.IsPending());
}

TEST_F(DelayTest, CancelDropsTheContinuation) {
    bool called = false;
    DelayHandle h = DelayCall(40, [&] { called = true; });
    EXPECT_TRUE(h.IsPending());
    h.Cancel();
    app.RunFrames(5);
    EXPECT_FALSE(called);
    h.Cancel();  // harmless again
}

TEST_F(DelayTest, ShutdownDestroysSuspendedSteps) {
    bool resumed = false;
    // With no guard and no frame run, shutdown is what has to end this step.
    GuardedStep(nullptr, resumed);
    EXPECT_EQ(Counter::live, 1);
    app.Shutdown();
    EXPECT_EQ(Counter::live, 0);
    EXPECT_FALSE(resumed);
}

}  // namespace
