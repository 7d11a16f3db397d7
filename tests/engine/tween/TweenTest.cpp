// Tweens through the frame loop: delay, start value, completion, kills by
// handle and by target, destroyed targets, and the unscaled clock.
#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Routine.h"
#include "engine/kernel/World.h"
#include "tests/engine/tween/TweenFixture.h"

namespace {

using Engine::Ease;
using Engine::Tweens::LocalMove;
using Engine::Tweens::Scale;

class TweenTest : public TweenFixture {};

struct Waiter : Engine::Behaviour {};

TEST_F(TweenTest, WaitsForItsDelayThenStartsFromTheValueAtThatMomentAndCompletesOnce) {
    Engine::Transform* t = NewTransform();
    int completions = 0;
    auto tween = LocalMove(t, {10, 0, 0}, 0.1);
    tween->SetDelay(0.05).SetEase(Ease::Linear).OnComplete([&] { ++completions; });

    Frames(2);  // 0.04 s: still waiting
    EXPECT_EQ(t->GetLocalPosition().x, 0.0f);
    EXPECT_FALSE(tween->IsPlaying());
    // Moved during the delay: the tween starts from here, not from 0.
    t->SetLocalPosition({5, 0, 0});
    Frames(3);  // 0.10 s: half-way through the move
    EXPECT_NEAR(t->GetLocalPosition().x, 5.0f + 5.0f * 0.5f, 1e-3f);
    EXPECT_EQ(completions, 0);
    Frames(3);  // 0.16 s: past its end
    EXPECT_EQ(t->GetLocalPosition(), glm::vec3(10, 0, 0));
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_EQ(completions, 1);
    Frames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Engine::TweenSystem::Get().ActiveCount(), 0u);
}

TEST_F(TweenTest, AZeroDurationTweenJumpsToItsEndOnTheNextFrame) {
    Engine::Transform* t = NewTransform();
    auto tween = Scale(t, 3.0f, 0.0);
    EXPECT_EQ(t->GetLocalScale(), glm::vec3(1.0f));
    Frames(1);
    EXPECT_EQ(t->GetLocalScale(), glm::vec3(3.0f));
    EXPECT_TRUE(tween->IsComplete());
}

TEST_F(TweenTest, KillsByHandleAndByTarget) {
    Engine::Transform* a = NewTransform("A");
    Engine::Transform* b = NewTransform("B");
    int completions = 0;
    auto count = [&] { ++completions; };
    auto moveA = LocalMove(a, {1, 0, 0}, 1.0);
    moveA->OnComplete(count);
    auto scaleA = Scale(a, 2.0f, 1.0);
    scaleA->OnComplete(count);
    auto moveB = LocalMove(b, {1, 0, 0}, 1.0);
    moveB->OnComplete(count);
    auto finishB = Scale(b, 4.0f, 1.0);
    finishB->OnComplete(count);
    Frames(5);

    // By target: every tween of A ends where it stands, without completing.
    const glm::vec3 aWhereKilled = a->GetLocalPosition();
    EXPECT_TRUE(Engine::Tweens::IsTweening(a));
    EXPECT_EQ(Engine::Tweens::Kill(a), 2);
    EXPECT_FALSE(Engine::Tweens::IsTweening(a));
    // By handle; and one killed with completion jumps to its end.
    moveB->Kill();
    finishB->Kill(true);
    EXPECT_EQ(b->GetLocalScale(), glm::vec3(4.0f));
    EXPECT_EQ(completions, 1);

    const glm::vec3 bWhereKilled = b->GetLocalPosition();
    Frames(60);
    EXPECT_EQ(a->GetLocalPosition(), aWhereKilled);
    EXPECT_EQ(b->GetLocalPosition(), bWhereKilled);
    EXPECT_GT(aWhereKilled.x, 0.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(moveA->IsDone() && scaleA->IsDone() && moveB->IsDone());
    EXPECT_FALSE(moveA->IsComplete());
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedEndsWithoutTouchingIt) {
    Engine::Transform* t = NewTransform();
    int setterCalls = 0;
    bool completed = false;
    // A generic tween of the transform's object: the setter would write
    // through a dangling pointer if it ran after the destroy.
    auto tween = Engine::Tweens::To<float>(
        t, [t] { return t->GetLocalPosition().y; },
        [t, &setterCalls](const float& y) {
            ++setterCalls;
            t->SetLocalPosition({0, y, 0});
        },
        1.0f, 1.0);
    tween->OnComplete([&] { completed = true; });
    Frames(3);
    const int callsBeforeDestroy = setterCalls;
    EXPECT_EQ(callsBeforeDestroy, 3);

    // Deferred: the object lives to the end of the next frame, so the tween
    // may step once more; from then on it must never call the setter.
    Engine::Destroy(t->GetGameObject());
    Frames(1);
    const int callsAtDestroy = setterCalls;
    EXPECT_LE(callsAtDestroy, callsBeforeDestroy + 1);
    Frames(60);
    EXPECT_EQ(setterCalls, callsAtDestroy);
    EXPECT_TRUE(tween->IsDone());
    EXPECT_FALSE(completed);
    EXPECT_EQ(Engine::TweenSystem::Get().ActiveCount(), 0u);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheTimeScaleIsZero) {
    Engine::Transform* paused = NewTransform("Paused");
    Engine::Transform* menu = NewTransform("Menu");
    auto scaled = Scale(paused, 2.0f, 0.2);
    auto unscaled = Scale(menu, 2.0f, 0.2);
    unscaled->SetUpdate(true);
    Engine::Time::SetTimeScale(0.0);
    Frames(12);
    EXPECT_EQ(paused->GetLocalScale(), glm::vec3(1.0f));
    EXPECT_FALSE(scaled->IsPlaying() && scaled->Position() > 0.0);
    EXPECT_TRUE(unscaled->IsComplete());
    EXPECT_EQ(menu->GetLocalScale(), glm::vec3(2.0f));

    Engine::Time::SetTimeScale(1.0);
    Frames(12);
    EXPECT_TRUE(scaled->IsComplete());
}

TEST_F(TweenTest, ACustomCurveShapesTheProgress) {
    Engine::Transform* t = NewTransform();
    // Out to 10 and back to 0 over the tween's time.
    Engine::AnimationCurve there_and_back({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    LocalMove(t, {10, 0, 0}, 0.2)->SetEase(there_and_back);
    Frames(5);
    EXPECT_NEAR(t->GetLocalPosition().x, 10.0f, 1e-3f);
    Frames(6);
    EXPECT_NEAR(t->GetLocalPosition().x, 0.0f, 1e-3f);
}

TEST_F(TweenTest, ARoutineWaitsForATweenToEnd) {
    Engine::Transform* t = NewTransform();
    auto tween = Scale(t, 2.0f, 0.1);
    bool resumed = false;
    auto* waiter = t->GetGameObject()->AddComponent<Waiter>();
    waiter->StartCoroutine([](Engine::TweenHandle handle, bool& flag) -> Engine::Routine {
        co_await handle;
        flag = true;
    }(tween, resumed));
    Frames(3);
    EXPECT_FALSE(resumed);
    Frames(5);
    EXPECT_TRUE(resumed);
}

}  // namespace
