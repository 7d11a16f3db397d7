/*
 * Checks the per-frame tick service: its single persistent object, its separate lists for normal,
 * late and fixed ticks, its tick actions and its delayed calls. Each test registers something,
 * advances frames and compares call counts. Most cases concern changes to a list while a pass
 * walks it, where the rule is that additions count from the next frame and removals take hold at
 * the latest after the current pass. Registrations hold plain addresses, so the tests remove their
 * local tickables before returning.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/callbacks/GameTick.h"
#include "tests/core/SceneFixture.h"

using QEL::Core::Callbacks::Action;

namespace {

// A tickable that records its ticks and may run a step inside its Tick.
struct Counter : ITick {
    int ticks = 0;
    std::function<void()> onTick;
    void Tick() override {
        ++ticks;
        if (onTick) onTick();
    }
};

class GameTickTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The base fixture has to be set up first, as the tick object is created in the engine it
        // provides.
        GameTick::Initialize();
    }
};

TEST_F(GameTickTest, InitializeMakesOnePersistentTickMaster) {
    GameTick* tick = GameTick::GetInstance();
    ASSERT_NE(tick, nullptr);
    EXPECT_EQ(tick->GetGameObject()->GetName(), "TickMaster");
    EXPECT_TRUE(tick->GetGameObject()->GetScene()->IsPersistent());
}

TEST_F(GameTickTest, AddedTwiceTicksOncePerFrame) {
    Counter c;
    GameTick::AddTickable(&c);
    GameTick::AddTickable(&c);
    Frames(3);
    EXPECT_EQ(c.ticks, 3);
    GameTick::RemoveTickable(&c);
}

TEST_F(GameTickTest, AddedDuringAPassIsFirstTickedInTheNextFrame) {
    Counter late;
    Counter adder;
    // This runs in each pass, so the second frame adds the same tickable again; it still ticks
    // once there because duplicates are ignored.
    adder.onTick = [&] { GameTick::AddTickable(&late); };
    GameTick::AddTickable(&adder);
    Frames(1);
    EXPECT_EQ(late.ticks, 0);
    Frames(1);
    EXPECT_EQ(late.ticks, 1);
    GameTick::RemoveTickable(&adder);
    GameTick::RemoveTickable(&late);
}

TEST_F(GameTickTest, RemovedDuringAPassMayTickLaterInThatPassButNeverAfter) {
    Counter victim;
    Counter remover;
    // From the second frame on this removes something no longer registered, which must have no
    // effect.
    remover.onTick = [&] { GameTick::RemoveTickable(&victim); };
    GameTick::AddTickable(&remover);
    GameTick::AddTickable(&victim);  // after the remover in the list
    Frames(1);
    EXPECT_EQ(victim.ticks, 1);
    Frames(3);
    EXPECT_EQ(victim.ticks, 1);
    GameTick::RemoveTickable(&remover);
}

TEST_F(GameTickTest, RemoveThenAddInOneFrameStaysRegistered) {
    Counter c;
    GameTick::AddTickable(&c);
    Frames(1);
    GameTick::RemoveTickable(&c);
    GameTick::AddTickable(&c);
    Frames(2);
    // One tick before the swap and two after it. A removal that was merely postponed to the next
    // pass would wrongly cancel the newer add and leave the count at 1.
    EXPECT_EQ(c.ticks, 3);

    // The same inside a pass, done by the item itself.
    c.onTick = [&] {
        GameTick::RemoveTickable(&c);
        GameTick::AddTickable(&c);
    };
    Frames(2);
    EXPECT_EQ(c.ticks, 5);
    c.onTick = nullptr;
    GameTick::RemoveTickable(&c);
    Frames(1);
    EXPECT_EQ(c.ticks, 5);
}

TEST_F(GameTickTest, TickActionsAreComparedByTheirIdentity) {
    struct Target {
        int calls = 0;
        void Step() { ++calls; }
    } target;
    int keyed = 0;
    int anonymous = 0;
    // Without an owner and key, an action equals only its own copies, so this object is kept for
    // the removal at the end.
    const Action anon([&] { ++anonymous; });

    GameTick::AddTickAction(Action::Bind(&target, &Target::Step));
    GameTick::AddTickAction(Action::Bind(&target, &Target::Step));  // equal: same method, same object
    GameTick::AddTickAction(Action::Keyed(&target, "keyed", [&] { ++keyed; }));
    GameTick::AddTickAction(anon);
    GameTick::AddTickAction(anon);  // a copy of the same anonymous action
    EXPECT_EQ(GameTick::TickActionCount(), 3u);
    Frames(2);
    EXPECT_EQ(target.calls, 2);
    EXPECT_EQ(keyed, 2);
    EXPECT_EQ(anonymous, 2);

    // Removal by an equal action, however it was rebuilt.
    GameTick::RemoveTickAction(Action::Bind(&target, &Target::Step));
    // The body is empty on purpose: owner and key alone decide equality, not the code that would
    // run.
    GameTick::RemoveTickAction(Action::Keyed(&target, "keyed", [] {}));
    GameTick::RemoveTickAction(Action([&] { ++anonymous; }));  // a different anonymous action: no effect
    Frames(1);
    EXPECT_EQ(target.calls, 2);
    EXPECT_EQ(keyed, 2);
    EXPECT_EQ(anonymous, 3);
    GameTick::RemoveTickAction(anon);
    Frames(1);
    EXPECT_EQ(GameTick::TickActionCount(), 0u);
}

// A component tickable that is destroyed without removing itself.
class TickingComponent : public Engine::Behaviour, public ITick {
public:
    // The counter lives in the test, so it can be read after the component has been freed.
    int* ticks = nullptr;
    void Tick() override { ++*ticks; }
};

TEST_F(GameTickTest, DestroyedTickableIsDroppedInsteadOfCalled) {
    int ticks = 0;
    auto* component = Engine::GameObject::Create("T")->AddComponent<TickingComponent>();
    component->ticks = &ticks;
    GameTick::AddTickable(component);
    Frames(1);
    Engine::DestroyImmediate(component->GetGameObject());
    Frames(3);
    EXPECT_EQ(ticks, 1);
    // The entry is discarded as well as skipped, although nobody called RemoveTickable.
    EXPECT_EQ(GameTick::TickableCount(), 0u);
}

TEST_F(GameTickTest, AThrowingTickableDoesNotStarveTheOthers) {
    Counter thrower;
    thrower.onTick = [] { throw std::runtime_error("tick failed"); };
    Counter after;
    GameTick::AddTickable(&thrower);
    GameTick::AddTickable(&after);
    Frames(2);
    EXPECT_EQ(after.ticks, 2);
    // Two frames log two exceptions, so a throwing tickable stays registered, unlike a throwing
    // callback in CallbackManager, which costs its owner everything.
    EXPECT_EQ(CountLog(Engine::LogType::Exception, "tick failed"), 2u);
    GameTick::RemoveTickable(&thrower);
    GameTick::RemoveTickable(&after);
}

TEST_F(GameTickTest, ASecondGameTickIsAnErrorAndTicksNothing) {
    Counter c;
    GameTick::AddTickable(&c);
    Engine::GameObject::Create("Extra")->AddComponent<GameTick>();
    Frames(2);
    EXPECT_EQ(CountLog(Engine::LogType::Error, "GameTick must be Unique"), 1u);
    // Two ticks in two frames: had the extra component run the shared list as well, there would be
    // four.
    EXPECT_EQ(c.ticks, 2);
    GameTick::RemoveTickable(&c);
}

TEST_F(GameTickTest, LateAndFixedPassesHaveTheirOwnLists) {
    struct Both : ITickLate, ITickFixed {
        int late = 0;
        int fixed = 0;
        void LateTick() override { ++late; }
        void FixedTick() override { ++fixed; }
    } both;
    GameTick::AddLateTickable(&both);
    GameTick::AddFixedTickable(&both);
    Frames(3);
    // One object sits in both lists, and leaving the late list must not touch its fixed
    // registration.
    GameTick::RemoveLateTickable(&both);
    Frames(2);
    EXPECT_EQ(both.late, 3);
    EXPECT_EQ(both.fixed, 5);  // one fixed step per frame
    GameTick::RemoveFixedTickable(&both);
}

TEST_F(GameTickTest, ExecuteDelayedWaitsScaledGameTime) {
    int calls = 0;
    Engine::Time::SetTimeScale(0.5);
    GameTick::ExecuteDelayed(0.5f, Action([&] { ++calls; }));
    // At scale 0.5 a 20 ms frame adds 10 ms of game time, so the 0.5 s delay needs about 50
    // frames. The check stops one short of that, and the next five frames allow for rounding and
    // for the frame in which the call is made.
    Frames(49);  // 0.49 s of scaled time
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(FramesUntil([&] { return calls > 0; }, 5));
    Frames(10);
    // Ten further frames show that the delayed call does not repeat.
    EXPECT_EQ(calls, 1);
}

}  // namespace
