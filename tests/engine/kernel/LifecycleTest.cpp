/*
 * Checks when the engine calls a component's callbacks, how many fixed steps a frame gets, what
 * destroying does in the middle of a frame, and which objects a search finds. Components write
 * "<name>.<Callback>" into a journal owned by the fixture, and a test empties it with Take between
 * steps, so each comparison covers just the calls since the last one. The fixed step table builds
 * its own Application for each row, because the settings differ and two can't exist together.
 */
#include <gtest/gtest.h>

#include "KernelFixture.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/TypeRegistry.h"

using namespace Engine;
using KernelTests::Journal;

namespace {

class LifecycleTest : public KernelTests::KernelTest {
protected:
    // Must happen before a test adds components, because a Journal copies this pointer when it is
    // made.
    LifecycleTest() { Journal::current = &journal; }
    ~LifecycleTest() override {
        app.Shutdown();  // while the journal still exists: remaining objects note their OnDestroy
        Journal::current = nullptr;
    }
    std::vector<std::string> journal;

    // Hands over the entries and leaves an empty journal behind. Called without using the result,
    // it throws away setup noise.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

TEST_F(LifecycleTest, CallbacksRunInEngineOrder) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Journal>();
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.Awake", "A.OnEnable"}));

    app.Frame();  // one fixed step per batchmode frame by default
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));

    // Switching off and on takes effect without a frame and repeats neither Awake nor Start.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.OnDisable", "A.OnEnable"}));

    DestroyImmediate(go);
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.OnDisable", "A.OnDestroy"}));
}

TEST_F(LifecycleTest, DisabledBehaviourWakesButDoesNotStartUntilEnabled) {
    GameObject* go = GameObject::Create("A");
    go->SetActive(false);
    auto* j = go->AddComponent<Journal>();
    EXPECT_TRUE(Take().empty()) << "no Awake on an inactive object";
    j->SetEnabled(false);
    go->SetActive(true);
    // Activating the object wakes the component although it is disabled; OnEnable and Start stay
    // outstanding until it is enabled.
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.Awake"}));
    app.RunFrames(2);
    EXPECT_TRUE(Take().empty());
    j->SetEnabled(true);
    app.Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update",
                                                "A.LateUpdate"}));
}

struct FixedStepCase {
    double frameDelta;
    double timeScale;
    int frames;
    // Total over all frames, not per frame. With a fixed step of 0.02 s it is frames times delta
    // times scale over 0.02, unless the cap applies: 10 frames of 0.05 s give 0.5 / 0.02 = 25.
    int expectedFixedSteps;
};

// Not based on KernelTest, whose application is already built with its own settings and would make
// a second one throw.
class FixedStepCount : public ::testing::TestWithParam<FixedStepCase> {};

struct Counter : Behaviour {
    int fixed = 0, updates = 0;
    void FixedUpdate() override { ++fixed; }
    void Update() override { ++updates; }
};

TEST_P(FixedStepCount, FollowsScaledFrameTime) {
    const FixedStepCase c = GetParam();
    ApplicationSettings s;
    s.firstScene = -1;
    s.frameDeltaTime = c.frameDelta;
    Application app(s);
    SceneManager::CreateScene("Test");
    Time::SetTimeScale(c.timeScale);
    auto* counter = GameObject::Create()->AddComponent<Counter>();
    app.RunFrames(c.frames);
    EXPECT_EQ(counter->fixed, c.expectedFixedSteps);
    // Update follows frames, not time: it runs once a frame even at time scale 0 or when the fixed
    // steps are capped.
    EXPECT_EQ(counter->updates, c.frames);
}

// In the last row two frames of 1 s would ask for 50 fixed steps each, 100 in all; the cap leaves
// 16.
INSTANTIATE_TEST_SUITE_P(Table, FixedStepCount,
                         ::testing::Values(FixedStepCase{0.02, 1.0, 10, 10},  // one per frame
                                           FixedStepCase{0.01, 1.0, 10, 5},   // every other frame
                                           FixedStepCase{0.05, 1.0, 10, 25},  // 2.5 per frame
                                           FixedStepCase{0.02, 3.0, 10, 30},  // time scale 3
                                           FixedStepCase{0.02, 0.0, 10, 0},   // paused
                                           FixedStepCase{1.0, 1.0, 2, 16}));  // capped by the guard

TEST_F(LifecycleTest, DeferredDestroyWaitsForTheEndOfTheFrame) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Journal>();
    Ref<GameObject> ref(go);
    app.Frame();
    // Drops the callbacks of the first frame, so the final check shows only what followed the
    // destroy.
    Take();

    Destroy(go);
    EXPECT_TRUE(ref) << "still there until the end of the frame";
    app.Frame();
    EXPECT_FALSE(ref);
    // Stale tells a handle whose object has gone from one that was never set.
    EXPECT_TRUE(ref.IsStale());
    // Pending objects get no more per-frame callbacks, then disable and destroy.
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.OnDisable", "A.OnDestroy"}));
}

TEST_F(LifecycleTest, ImmediateDestroyTakesChildrenAndNullsHandlesAtOnce) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent->GetTransform());
    auto* childJournal = child->AddComponent<Journal>();
    Ref<Journal> component(childJournal);
    Ref<GameObject> childRef(child);
    // No frame runs after this, so the handles, the search by name and the list of roots must all
    // reflect the destroy immediately.
    DestroyImmediate(parent);
    EXPECT_FALSE(component);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(GameObject::Find("C"), nullptr);
    EXPECT_TRUE(scene->GetRootGameObjects().empty());
}

// Destroys another component's object from inside Update.
struct Killer : Behaviour {
    Ref<GameObject> victim;
    bool immediate = false;
    void Update() override {
        // The handle turns false once the victim is gone, so later updates do nothing.
        if (!victim) return;
        if (immediate)
            DestroyImmediate(victim.Get());
        else
            Destroy(victim.Get());
    }
};

TEST_F(LifecycleTest, DestroyDuringAPassSkipsTheVictim) {
    for (bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "immediate" : "deferred");
        auto* killer = GameObject::Create("K")->AddComponent<Killer>();
        GameObject* victim = GameObject::Create("V");
        victim->AddComponent<Journal>();  // woken after the killer, so it updates after it
        killer->victim = victim;
        killer->immediate = immediate;
        // Drops Awake and OnEnable, leaving the entries of the one frame that follows.
        Take();
        app.Frame();
        auto got = Take();
        // Start and FixedUpdate ran before the killer's Update; nothing after it.
        EXPECT_EQ(std::count(got.begin(), got.end(), "V.Update"), 0);
        EXPECT_EQ(std::count(got.begin(), got.end(), "V.LateUpdate"), 0);
        // Exactly one: the deferred destroy is carried out within this same frame, and the
        // immediate one is not repeated at its end.
        EXPECT_EQ(std::count(got.begin(), got.end(), "V.OnDestroy"), 1);
        // Clears the old killer away before the next round creates another.
        DestroyImmediate(killer->GetGameObject());
    }
}

struct Thrower : Behaviour {
    int updates = 0;
    void Update() override {
        // Counted before the throw, so the total shows calls made and not calls completed.
        ++updates;
        throw std::runtime_error("update failed");
    }
};

TEST_F(LifecycleTest, AThrowingUpdateIsLoggedAndCalledAgain) {
    auto* t = GameObject::Create()->AddComponent<Thrower>();
    // Made after the thrower and so updated after it: its count shows whether an exception cuts
    // the pass short.
    auto* c = GameObject::Create()->AddComponent<Counter>();
    app.RunFrames(3);
    EXPECT_EQ(t->updates, 3);
    EXPECT_EQ(c->updates, 3) << "the rest of the pass goes on";
    EXPECT_EQ(log.Count(LogType::Exception, "update failed"), 3);
}

// Types without a FixedUpdate of their own are left out of the fixed step;
// one that inherits an override keeps it, and the order stays wake order.
struct UpdateOnly : Behaviour {
    // Writes straight to the current journal without a null check, so it may run only while the
    // fixture has one set.
    void Update() override { Journal::current->push_back(GetGameObject()->GetName() + ".Update"); }
};
struct FixedBase : Behaviour {
    void FixedUpdate() override { Journal::current->push_back(GetGameObject()->GetName() + ".FixedUpdate"); }
};
// Declares nothing itself, so a check for the override has to see inherited functions too.
struct InheritsFixed : FixedBase {};

TEST_F(LifecycleTest, FixedStepReachesOverridersInWakeOrderAcrossDestroys) {
    GameObject* a = GameObject::Create("A");
    a->AddComponent<Journal>();
    GameObject::Create("B")->AddComponent<UpdateOnly>();
    GameObject::Create("C")->AddComponent<InheritsFixed>();
    app.Frame();
    Take();
    app.Frame();
    // B has no FixedUpdate entry and C no Update entry, while A, woken first, leads both passes.
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.FixedUpdate", "C.FixedUpdate", "A.Update", "B.Update",
                                                "A.LateUpdate"}));
    DestroyImmediate(a);
    GameObject::Create("D")->AddComponent<Journal>();
    app.Frame();  // the destroyed slot is compacted at the end of this frame
    Take();
    // Joins after the slot of A was removed. E must still come last in the fixed step, behind C
    // and D, and not take the place that was freed.
    GameObject::Create("E")->AddComponent<InheritsFixed>();
    app.Frame();
    Take();
    app.Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"C.FixedUpdate", "D.FixedUpdate", "E.FixedUpdate", "B.Update",
                                                "D.Update", "D.LateUpdate"}));
}

TEST_F(LifecycleTest, TransformCannotBeDestroyedAlone) {
    GameObject* go = GameObject::Create();
    Destroy(go->GetTransform());
    DestroyImmediate(go->GetTransform());
    // Gives a deferred destroy the chance to take effect, so that the object being alive
    // afterwards means the request was refused.
    app.Frame();
    EXPECT_TRUE(go->IsAlive());
    EXPECT_EQ(log.Count(LogType::Error, "Transform"), 2);
}

TEST_F(LifecycleTest, FindsOnlyActiveObjectsOfLoadedScenes) {
    GameObject* a = GameObject::Create("A");
    a->SetTag("Player");
    a->AddComponent<Counter>();
    GameObject* hidden = GameObject::Create("B");
    hidden->AddComponent<Counter>();
    hidden->SetActive(false);
    auto provider = std::make_shared<MemoryResourceProvider>();
    // The template below names its component by this text, so the type must be registered before
    // the template is loaded.
    TypeRegistry::Register<Counter>("LifecycleCounter");
    provider->Set("T/Counter",
                  R"({"name": "T", "tag": "Player", "components": [{"type": "LifecycleCounter"}]})");
    Resources::AddProvider(provider);
    // The template is now loaded with the same component and tag as the real object, so the
    // searches below have to leave it out.
    ASSERT_NE(Resources::LoadTemplate("T/Counter"), nullptr);

    EXPECT_EQ(FindObjectsOfType<Counter>().size(), 1u);
    // Asking for inactive objects adds the hidden one but still not the template: two, not three.
    EXPECT_EQ(FindObjectsOfType<Counter>(true).size(), 2u);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player"), std::vector<GameObject*>{a});
    Resources::RemoveProvider(provider);
}

TEST_F(LifecycleTest, LayerOutsideRangeIsRefused) {
    GameObject* go = GameObject::Create();
    go->SetLayer(31);
    go->SetLayer(32);
    go->SetLayer(-1);
    // 31 is the highest layer accepted. The two refused values leave it in place and log one error
    // each.
    EXPECT_EQ(go->GetLayer(), 31);
    EXPECT_EQ(log.Count(LogType::Error, "layer"), 2);
}

}  // namespace
