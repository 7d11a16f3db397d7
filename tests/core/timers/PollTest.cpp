/*
 * Checks a repeating callback that runs on an owner behaviour, either once per frame or at a rate
 * in calls per second of scaled time. The tests record the clock or frame number at each call and
 * compare the gaps with the expected period. They also cover the ways polling ends: Stop,
 * destroying the Poll, and disabling the owner.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/timers/Poll.h"
#include "tests/core/SceneFixture.h"

using TARN::Util::Poll;

namespace {

class PollTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        owner = Engine::GameObject::Create("Owner")->AddComponent<Engine::Behaviour>();
    }
    Engine::Behaviour* owner = nullptr;
};

struct RateCase {
    float rate;
    double timeScale;
};

class PollRateTest : public PollTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(PollRateTest, CallsEveryPeriodOfScaledTime) {
    const RateCase c = GetParam();
    Engine::Time::SetTimeScale(c.timeScale);
    std::vector<double> calls;  // scaled clock at each call
    Poll poll(c.rate, owner);
    const double startedAt = Engine::Time::time();
    poll.Start([&] { calls.push_back(Engine::Time::time()); });
    Frames(150);  // 3 s of unscaled time

    const double scaledFrame = kFrame * c.timeScale;
    // The sign of the rate does not matter: 2 and -2 both give a period of 0.5 s.
    const double period = 1.0 / std::abs(c.rate);
    // With a time scale of 0 the scaled clock stands still, so no period ever completes, yet the
    // poll still counts as running.
    if (c.timeScale == 0.0) {
        EXPECT_TRUE(calls.empty());
    } else {
        // Each gap may overrun by up to one frame, which sets the lowest count. At time scale 3 a
        // frame is 0.06 s, so 9 / 0.56 gives at least 16 calls.
        ASSERT_GE(calls.size(), static_cast<std::size_t>(3.0 * c.timeScale / (period + scaledFrame)));
        double previous = startedAt;
        for (double t : calls) {
            // Calls land on frames, so a gap is never shorter than the period and less than one
            // scaled frame longer. The 1e-9 absorbs rounding.
            EXPECT_GE(t - previous, period - 1e-9);
            EXPECT_LT(t - previous, period + scaledFrame + 1e-9);
            previous = t;
        }
    }
    EXPECT_TRUE(poll.IsRunning());
}

INSTANTIATE_TEST_SUITE_P(Rates, PollRateTest,
                         ::testing::Values(RateCase{2.0f, 1.0}, RateCase{2.0f, 3.0}, RateCase{2.0f, 0.0},
                                           RateCase{-2.0f, 1.0}, RateCase{-2.0f, 3.0}, RateCase{-2.0f, 0.0}),
                         [](const auto& info) {
                             // Test names cannot contain a minus sign, so it is spelled out, as in
                             // "RateMinus2_TimeScale3".
                             const RateCase& c = info.param;
                             return std::string(c.rate < 0 ? "RateMinus" : "Rate") +
                                    std::to_string(int(std::abs(c.rate))) + "_TimeScale" +
                                    std::to_string(int(c.timeScale));
                         });

TEST_F(PollTest, WithoutARateOrRateZeroItCallsOncePerFrameFromTheNextFrame) {
    for (Poll* poll : {new Poll(owner), new Poll(0.0f, owner)}) {
        std::unique_ptr<Poll> own(poll);
        std::vector<std::int64_t> frames;
        Engine::Time::SetTimeScale(0.0);  // frame polling ignores the time scale
        const std::int64_t startFrame = Engine::Time::frameCount();
        poll->Start([&] { frames.push_back(Engine::Time::frameCount()); });
        EXPECT_TRUE(frames.empty());
        Frames(4);
        EXPECT_EQ(frames, (std::vector<std::int64_t>{startFrame + 1, startFrame + 2, startFrame + 3,
                                                     startFrame + 4}));
        // The vector is declared after the owning pointer and so is destroyed first; stopping here
        // ends the callback that writes to it.
        poll->Stop();
    }
}

TEST_F(PollTest, StopInsideUpdateEndsWithoutAnotherCall) {
    Poll poll(owner);
    int calls = 0;
    poll.Start([&] {
        if (++calls == 3) poll.Stop();
    });
    Frames(10);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(poll.IsRunning());
}

TEST_F(PollTest, TwoStartsCallTwiceAndOneStopEndsBoth) {
    Poll poll(owner);
    int calls = 0;
    poll.Start([&] { ++calls; });
    poll.Start([&] { ++calls; });
    Frames(3);
    // Two routines over three frames make six calls.
    EXPECT_EQ(calls, 6);
    poll.Stop();
    Frames(3);
    EXPECT_EQ(calls, 6);
}

TEST_F(PollTest, EndsWithItsOwnerAndWhenThePollIsDestroyed) {
    int ownerCalls = 0;
    Poll onOwner(owner);
    onOwner.Start([&] { ++ownerCalls; });
    int pollCalls = 0;
    auto dropped = std::make_unique<Poll>(owner);
    dropped->Start([&] { ++pollCalls; });
    Frames(2);
    dropped.reset();
    Frames(2);
    EXPECT_EQ(pollCalls, 2);

    owner->SetEnabled(false);
    Frames(2);
    // Two frames before the other poll was dropped and two after give 4; the disabled frames add
    // none.
    EXPECT_EQ(ownerCalls, 4);
    EXPECT_TRUE(onOwner.IsRunning());  // the owner ended the routine, not Stop
}

}  // namespace
