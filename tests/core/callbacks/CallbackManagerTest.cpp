/*
 * Checks when the callback manager runs its registrations and when it drops them. Each test
 * registers actions under an owner's address, advances virtual frames of 20 ms and then compares
 * run counts, the clock at each run or the number of registrations left. The owners are mostly
 * locals while the manager is static, so a test removes what is still registered before its owner
 * goes out of scope.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/callbacks/CallbackManager.h"
#include "tests/core/SceneFixture.h"

using QEL::Core::Callbacks::Action;
using QEL::Core::Callbacks::CallbackManager;

namespace {

struct Owner {
    std::vector<double> runs;  // unscaled clock at each run
    void Record() { runs.push_back(Engine::Time::unscaledTime()); }
};

// The parameter is the time scale; a scale of 0 is a paused game, in which the intervals must
// still elapse.
class CallbackManagerTest : public SceneFixture, public ::testing::WithParamInterface<double> {};

// Timing follows real (here: virtual unscaled) time whatever the time scale.
TEST_P(CallbackManagerTest, IntervalRunsFollowUnscaledTime) {
    Engine::Time::SetTimeScale(GetParam());
    Owner owner;
    const double registeredAt = Engine::Time::unscaledTime();
    CallbackManager::Add(&owner, 2.0f, Action::Bind(&owner, &Owner::Record));
    // One interval is 100 frames, so 300 frames cover three of them and the last frame is spare.
    Frames(301);  // 6.02 s
    ASSERT_EQ(owner.runs.size(), 3u);
    double previous = registeredAt;
    for (double run : owner.runs) {
        EXPECT_GE(run - previous, 2.0 - 1e-9);           // never early
        // Lateness is measured from the previous run, not from a fixed grid, so each gap may be up
        // to one frame longer than the interval.
        EXPECT_LT(run - previous, 2.0 + kFrame + 1e-9);  // the first frame it is due
        previous = run;
    }
    CallbackManager::RemoveAll(&owner);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, CallbackManagerTest, ::testing::Values(0.0, 1.0, 3.0));

class CallbackManagerRulesTest : public SceneFixture {};

TEST_F(CallbackManagerRulesTest, ZeroIntervalRunsEveryFrameAndOnceRunsOnce) {
    Owner everyFrame;
    Owner once;
    CallbackManager::Add(&everyFrame, 0.0f, Action::Bind(&everyFrame, &Owner::Record));
    CallbackManager::Add(&once, 0.1f, Action::Bind(&once, &Owner::Record), true);
    // 20 frames are 0.4 s, long enough for the 0.1 s callback to run several times if it were not
    // dropped after its first run.
    Frames(20);
    EXPECT_EQ(everyFrame.runs.size(), 20u);
    EXPECT_EQ(once.runs.size(), 1u);
    EXPECT_EQ(CallbackManager::CountFor(&once), 0u);
    CallbackManager::RemoveAll(&everyFrame);
}

TEST_F(CallbackManagerRulesTest, SameOwnerAndCallbackTwiceKeepsTheFirstInterval) {
    Owner owner;
    CallbackManager::Add(&owner, 1.0f, Action::Bind(&owner, &Owner::Record));
    // The second Add differs in interval and in the one-time flag, yet it is ignored because owner
    // and callback match. Had it won, the callback would run on the next frame and vanish; instead
    // 101 frames (2.02 s) give the two runs of a repeating 1 s interval.
    CallbackManager::Add(&owner, 0.0f, Action::Bind(&owner, &Owner::Record), true);
    EXPECT_EQ(CallbackManager::CountFor(&owner), 1u);
    Frames(101);
    EXPECT_EQ(owner.runs.size(), 2u);

    // The action is built anew here; removal goes by equality, not by the instance that was added.
    CallbackManager::Remove(&owner, Action::Bind(&owner, &Owner::Record));
    Frames(100);
    EXPECT_EQ(owner.runs.size(), 2u);
}

TEST_F(CallbackManagerRulesTest, AThrowingCallbackCostsItsOwnerEveryRegistration) {
    Owner faulty;
    Owner other;
    int laterOfFaulty = 0;
    CallbackManager::Add(&faulty, 0.0f,
                         Action::Keyed(&faulty, "throws", [] { throw std::runtime_error("boom"); }));
    CallbackManager::Add(&faulty, 0.0f, Action::Keyed(&faulty, "later", [&] { ++laterOfFaulty; }));
    // Not due within the three frames, so it can only disappear through the removal that the
    // throwing callback triggers.
    CallbackManager::Add(&faulty, 10.0f, Action::Bind(&faulty, &Owner::Record));
    CallbackManager::Add(&other, 0.0f, Action::Bind(&other, &Owner::Record));
    Frames(3);

    EXPECT_EQ(CallbackManager::CountFor(&faulty), 0u);
    EXPECT_EQ(laterOfFaulty, 0);  // removed before its turn came
    EXPECT_EQ(other.runs.size(), 3u);
    // The counts of one, over three frames, show that the faulty callback was tried once and then
    // gone.
    EXPECT_EQ(CountLog(Engine::LogType::Warning, "Exception when trying to run callback on "), 1u);
    EXPECT_EQ(CountLog(Engine::LogType::Warning, ", removing all callbacks"), 1u);
    EXPECT_EQ(CountLog(Engine::LogType::Exception, "boom"), 1u);
    CallbackManager::RemoveAll(&other);
}

TEST_F(CallbackManagerRulesTest, OwnerDestroyedDuringAPassIsNotCalledAgain) {
    // The first callback destroys the second one's owner at once; the second
    // must not run on the freed object.
    auto* victim = Engine::GameObject::Create("Victim")->AddComponent<Engine::Behaviour>();
    int victimRuns = 0;
    Owner killer;
    CallbackManager::Add(&killer, 0.0f, Action::Keyed(&killer, "kill", [&] {
        // The pointer is captured by reference and cleared after the kill, so the later frames do
        // not destroy the object a second time.
        if (victim) Engine::DestroyImmediate(victim->GetGameObject());
        victim = nullptr;
    }));
    CallbackManager::Add(victim, 0.0f, Action::Keyed(victim, "run", [&] { ++victimRuns; }));
    Frames(3);
    EXPECT_EQ(victimRuns, 0);
    // The victim's registration has been purged as well as skipped; the one left is the killer's.
    EXPECT_EQ(CallbackManager::Count(), 1u);
    CallbackManager::RemoveAll(&killer);
}

TEST_F(CallbackManagerRulesTest, AOneTimeCallbackMayRegisterItselfAgain) {
    Owner owner;
    int runs = 0;
    std::function<void()> again;
    again = [&] {
        ++runs;
        // The new registration has the same owner and key as the one now running, so the running
        // one must not make it count as a duplicate. The first run and two re-registrations give
        // three runs; the third run adds nothing, and the remaining frames stay quiet.
        if (runs < 3) CallbackManager::Add(&owner, 0.0f, Action::Keyed(&owner, "again", again), true);
    };
    CallbackManager::Add(&owner, 0.0f, Action::Keyed(&owner, "again", again), true);
    Frames(5);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(CallbackManager::CountFor(&owner), 0u);
}

TEST_F(CallbackManagerRulesTest, TheRunnerIsHiddenAndPersistent) {
    Owner owner;
    CallbackManager::Add(&owner, 1.0f, Action::Bind(&owner, &Owner::Record));
    auto runners = Engine::FindObjectsOfType<CallbackManager::CallbackRunner>(true);
    ASSERT_EQ(runners.size(), 1u);
    Engine::GameObject* go = runners.front()->GetGameObject();
    EXPECT_TRUE(Engine::HasFlag(go->GetHideFlags(), Engine::HideFlags::HideAndDontSave));
    EXPECT_TRUE(go->GetScene()->IsPersistent());
    CallbackManager::RemoveAll(&owner);
}

}  // namespace
