/*
 * Checks a wait that tests a condition as frames pass and runs its action once when the condition
 * turns true. The wait runs on an owner behaviour, so the tests also cover owners that are
 * disabled, inactive, missing or destroyed. Start reports by its result whether a wait began, and
 * Cancel ends one that is pending.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/timers/DelayUntil.h"
#include "tests/core/SceneFixture.h"

using TARN::Util::DelayUntil;

namespace {

class DelayUntilTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        owner = Engine::GameObject::Create("Owner")->AddComponent<Engine::Behaviour>();
    }
    Engine::Behaviour* owner = nullptr;
};

TEST_F(DelayUntilTest, CallsOnceWhenTheConditionHolds) {
    bool ready = false;
    int calls = 0;
    DelayUntil delay;
    EXPECT_TRUE(delay.Start([&] { return ready; }, [&] { ++calls; }, owner));
    Frames(5);
    EXPECT_EQ(calls, 0);
    ready = true;
    // One frame would do for the call; the further frames would expose a second one.
    Frames(3);
    EXPECT_EQ(calls, 1);
}

// What the condition holds is released exactly once, when the wait ends.
TEST_F(DelayUntilTest, TheConditionsCapturesAreReleasedOnceWhenTheWaitEnds) {
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> watch = held;
    int calls = 0;
    DelayUntil delay;
    EXPECT_TRUE(delay.Start([held] { return *held > 0; }, [&] { ++calls; }, owner));
    *held = 1;
    // From here the lambda's copy is the sole owner of the int, so the weak pointer shows when the
    // condition is destroyed.
    held.reset();
    EXPECT_FALSE(watch.expired()) << "the waiting condition keeps what it captured";
    Frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(watch.expired());
}

TEST_F(DelayUntilTest, ParameterFormAndSceneObjectForm) {
    bool ready = false;
    std::string got;
    DelayUntil withParameter;
    withParameter.Start<std::string>([&] { return ready; }, "kick-off", [&](std::string s) { got = s; },
                                     owner->GetGameObject());
    ready = true;
    Frames(1);
    EXPECT_EQ(got, "kick-off");

    // An object without a behaviour to run on starts nothing.
    DelayUntil none;
    EXPECT_FALSE(none.Start([] { return true; }, [] {}, Engine::GameObject::Create("Bare")));
}

TEST_F(DelayUntilTest, InactiveOrDisabledOwnerStartsNothing) {
    int calls = 0;
    owner->SetEnabled(false);
    DelayUntil onDisabled;
    EXPECT_FALSE(onDisabled.Start([] { return true; }, [&] { ++calls; }, owner));

    auto* other = Engine::GameObject::Create("Inactive")->AddComponent<Engine::Behaviour>();
    other->GetGameObject()->SetActive(false);
    DelayUntil onInactive;
    EXPECT_FALSE(onInactive.Start([] { return true; }, [&] { ++calls; }, other));

    // Making both owners usable again shows that a refused start is dropped for good and not
    // merely postponed.
    owner->SetEnabled(true);
    other->GetGameObject()->SetActive(true);
    Frames(3);
    EXPECT_EQ(calls, 0);
}

TEST_F(DelayUntilTest, CancelStopsTheWaitAndIsHarmlessAfterTheOwnerIsGone) {
    bool ready = false;
    int calls = 0;
    DelayUntil delay;
    delay.Start([&] { return ready; }, [&] { ++calls; }, owner);
    Frames(1);
    delay.Cancel();
    ready = true;
    Frames(2);
    EXPECT_EQ(calls, 0);

    ready = false;
    // The same object can start a new wait after Cancel.
    delay.Start([&] { return ready; }, [&] { ++calls; }, owner);
    Engine::DestroyImmediate(owner->GetGameObject());
    Frames(1);
    // The handle outlives the owner, so cancelling has to cope with a wait whose owner no longer
    // exists.
    delay.Cancel();
    ready = true;
    Frames(2);
    EXPECT_EQ(calls, 0);
}

}  // namespace
