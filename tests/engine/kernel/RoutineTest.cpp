/*
 * Runs coroutines on a component, drives them frame by frame, and checks when each kind of wait
 * resumes and what ends a routine. The coroutine lambdas write their progress into locals captured
 * by reference, which the test reads between frames. A coroutine reaches its captures through the
 * lambda object even after a suspension, so each capturing lambda is kept in a named local that
 * outlives the frames run for it.
 */
#include <gtest/gtest.h>

#include "KernelFixture.h"

using namespace Engine;

namespace {

struct Host : Behaviour {};

// A transfer-like object: routines wait on anything with IsDone().
struct FakeTransfer {
    bool done = false;
    bool IsDone() const { return done; }
};

class RoutineTest : public KernelTests::KernelTest {
protected:
    // Created after the KernelTest base is constructed, as member initialisers run after base
    // constructors.
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
    // Runs frames until `pred` or a limit; returns the frames run.
    int FramesUntil(const std::function<bool()>& pred, int limit = 500) {
        // The condition is tested before each frame, so one that already holds gives 0. Reaching
        // the limit is not reported separately; callers must compare the count or check their own
        // flag.
        int n = 0;
        while (!pred() && n < limit) {
            app.Frame();
            ++n;
        }
        return n;
    }
};

TEST_F(RoutineTest, ScaledSecondsFollowTheTimeScale) {
    struct Case {
        double timeScale;
        int expectedFrames;  // 1 s at 0.02 s per frame
    };
    // A frame adds 0.02 s times the scale. At 3.0 that is 0.06 s, so 16 frames reach 0.96 s and
    // the 17th passes 1 s; at 0.5 it is 0.01 s, hence 100 frames.
    for (Case c : {Case{1.0, 50}, Case{3.0, 17}, Case{0.5, 100}}) {
        SCOPED_TRACE(c.timeScale);
        Time::SetTimeScale(c.timeScale);
        bool done = false;
        auto r = [&]() -> Routine {
            co_await WaitForSeconds{1.0};
            done = true;
        };
        host->StartCoroutine(r());
        EXPECT_EQ(FramesUntil([&] { return done; }), c.expectedFrames);
    }
}

TEST_F(RoutineTest, ScaledWaitNeverEndsAtTimeScaleZeroButRealtimeDoes) {
    Time::SetTimeScale(0.0);
    bool scaledDone = false, realDone = false;
    auto scaled = [&]() -> Routine {
        co_await WaitForSeconds{0.1};
        scaledDone = true;
    };
    auto real = [&]() -> Routine {
        co_await WaitForSecondsRealtime{0.1};
        realDone = true;
    };
    host->StartCoroutine(scaled());
    host->StartCoroutine(real());
    EXPECT_EQ(FramesUntil([&] { return realDone; }), 5);
    app.RunFrames(100);
    EXPECT_FALSE(scaledDone);
    Time::SetTimeScale(1.0);
    // The wait gathered nothing in the 105 frames at scale zero, so it still needs its full 0.1 s:
    // 5 frames of 0.02 s.
    EXPECT_EQ(FramesUntil([&] { return scaledDone; }), 5);
}

TEST_F(RoutineTest, FrameConditionAndNestedWaits) {
    std::vector<std::string> steps;
    FakeTransfer transferState;
    // The deleter does nothing because transferState lives on the stack; the pointer must not free
    // it.
    auto transfer = std::shared_ptr<FakeTransfer>(&transferState, [](FakeTransfer*) {});
    bool flag = false;
    auto child = [&]() -> Routine {
        steps.push_back("child:" + std::to_string(Time::frameCount()));
        co_yield nullptr;
        steps.push_back("child-end:" + std::to_string(Time::frameCount()));
    };
    auto parent = [&]() -> Routine {
        steps.push_back("start:" + std::to_string(Time::frameCount()));
        co_await WaitForNextFrame{};
        steps.push_back("frame:" + std::to_string(Time::frameCount()));
        co_await WaitUntil{[&] { return flag; }};
        steps.push_back("until:" + std::to_string(Time::frameCount()));
        // The child starts within the parent's own step, so both log frame 4, and the parent
        // continues in the very frame the child ends, 5.
        co_await child();
        steps.push_back("after-child:" + std::to_string(Time::frameCount()));
        co_await transfer;
        steps.push_back("transfer:" + std::to_string(Time::frameCount()));
        co_await WaitForEndOfFrame{};
        co_await WaitForFixedUpdate{};
        steps.push_back("fixed:" + std::to_string(Time::frameCount()) + (Time::inFixedTimeStep() ? "F" : ""));
    };
    // Starting runs the body at once up to its first wait, which is why "start" is logged with
    // frame 0.
    host->StartCoroutine(parent());  // before the first frame
    app.RunFrames(3);
    flag = true;       // seen in frame 4
    app.RunFrames(2);  // child yields in 4, ends in 5
    // Set after frame 5, so the transfer wait ends in 6. The end-of-frame wait finishes in that
    // same frame, and the fixed-update wait resumes in 7, inside a fixed step as the trailing F
    // shows.
    transferState.done = true;
    app.RunFrames(3);
    EXPECT_EQ(steps, (std::vector<std::string>{"start:0", "frame:1", "until:4", "child:4", "child-end:5",
                                               "after-child:5", "transfer:6", "fixed:7F"}));
}

TEST_F(RoutineTest, AwaitingAnotherRunningRoutine) {
    bool first = false, second = false;
    auto a = [&]() -> Routine {
        co_await WaitForSeconds{0.1};
        first = true;
    };
    RoutineHandle ha = host->StartCoroutine(a());
    auto b = [&, ha]() -> Routine {
        co_await ha;
        // Copies first instead of storing true, so second becomes true only if this routine
        // resumed after the awaited one had finished.
        second = first;
    };
    host->StartCoroutine(b());
    FramesUntil([&] { return second; }, 20);
    EXPECT_TRUE(second);
    EXPECT_FALSE(ha.IsRunning());
    ha.Stop();  // stopping a finished routine is harmless
}

// Counts through a pointer to a local of the test, so the count can still be read once the
// coroutine frame that held the guard is gone.
struct Guard {
    int* destroyed;
    ~Guard() { ++*destroyed; }
};

TEST_F(RoutineTest, StopsWithItsOwnerAndDestroysItsFrame) {
    enum class How { Disable, Deactivate, DestroyDeferred, DestroyImmediate, StopAll, StopHandle };
    for (How how : {How::Disable, How::Deactivate, How::DestroyDeferred, How::DestroyImmediate, How::StopAll,
                    How::StopHandle}) {
        SCOPED_TRACE(static_cast<int>(how));
        auto* owner = GameObject::Create("Owner")->AddComponent<Host>();
        // Some cases destroy the owner, after which the raw pointer must not be followed; the
        // cleanup at the end of the loop goes through this reference instead.
        Ref<GameObject> ownerObject(owner->GetGameObject());
        int resumed = 0, destroyed = 0;
        auto r = [&]() -> Routine {
            Guard g{&destroyed};
            for (;;) {
                co_yield nullptr;
                ++resumed;
            }
        };
        RoutineHandle h = owner->StartCoroutine(r());
        // Takes the routine past its first yield and on to the second, so every case stops it
        // while it is suspended with g alive.
        app.Frame();
        EXPECT_EQ(resumed, 1);
        switch (how) {
            case How::Disable:
                owner->SetEnabled(false);
                break;
            case How::Deactivate:
                owner->GetGameObject()->SetActive(false);
                break;
            case How::DestroyDeferred:
                Destroy(owner->GetGameObject());
                break;
            case How::DestroyImmediate:
                DestroyImmediate(owner);
                break;
            case How::StopAll:
                owner->StopAllCoroutines();
                break;
            case How::StopHandle:
                owner->StopCoroutine(h);
                break;
        }
        // A routine still running would bring resumed to 4 here; the frames also give the deferred
        // destruction time to happen.
        app.RunFrames(3);
        EXPECT_EQ(resumed, 1) << "never resumed after the stop";
        EXPECT_EQ(destroyed, 1) << "locals destructed";
        EXPECT_FALSE(h.IsRunning());
        DestroyImmediate(ownerObject.Get());
    }
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnObject) {
    bool after = false;
    auto r = [&]() -> Routine {
        co_yield nullptr;
        // The routine is executing in its own frame at this point, so that frame has to outlast
        // the call. It runs on to the next yield and is not resumed from there.
        DestroyImmediate(host->GetGameObject());
        co_yield nullptr;
        after = true;
    };
    host->StartCoroutine(r());
    app.RunFrames(4);
    EXPECT_FALSE(after);
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineAndIsLogged) {
    int after = 0;
    auto inner = [&]() -> Routine {
        co_yield nullptr;
        throw std::runtime_error("transfer broke");
    };
    auto outer = [&]() -> Routine {
        co_await inner();
        ++after;
    };
    auto catching = [&]() -> Routine {
        try {
            co_await inner();
        } catch (const std::runtime_error&) {
            ++after;  // a nested routine's exception reaches its caller
        }
    };
    RoutineHandle h = host->StartCoroutine(outer());
    host->StartCoroutine(catching());
    app.RunFrames(3);
    // Only the catching routine adds to the count: in outer the exception leaves the co_await and
    // skips the increment.
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(h.IsRunning());
    // inner throws twice, once for each caller, but the exception that was caught is not logged.
    EXPECT_EQ(log.Count(LogType::Exception, "transfer broke"), 1) << "logged once, by the routine it ended";
}

TEST_F(RoutineTest, CannotStartOnAnInactiveBehaviour) {
    host->SetEnabled(false);
    auto r = []() -> Routine { co_return; };
    // A refused start still returns a handle, one that reports not running, so callers can use it
    // without a separate check.
    EXPECT_FALSE(host->StartCoroutine(r()).IsRunning());
    EXPECT_EQ(log.Count(LogType::Error, "Coroutine couldn't be started"), 1);
}

}  // namespace
