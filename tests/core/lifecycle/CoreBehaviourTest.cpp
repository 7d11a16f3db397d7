/*
 * Checks in which order and in which frames a CoreBehaviour calls its hooks, and how it takes
 * itself apart. A probe component writes each hook and its time into a shared log, which the tests
 * read even after the probe is destroyed. In a loaded scene the first hooks run while the
 * component is being added; outside one, the component polls until its object joins a scene.
 * Further tests cover hooks that throw, the clean-up that precedes OnDestroyed, and DestroySafely,
 * which defers destruction while playing and acts at once otherwise.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/callbacks/CallbackManager.h"
#include "core/events/EventManager.h"
#include "core/lifecycle/CoreBehaviour.h"
#include "core/lifecycle/DestroyOnAwake.h"
#include "engine/kernel/TypeRegistry.h"
#include "tests/core/SceneFixture.h"

using QEL::Core::CoreBehaviour;
using QEL::Core::Callbacks::CallbackManager;
using QEL::Core::Events::EventManager;

namespace {

// The hooks a probe saw, kept outside the probe so they can be read after it
// is gone.
struct HookLog {
    std::vector<std::string> hooks;
    std::vector<double> times;  // unscaled clock at each hook
    int Count(const std::string& hook) const {
        return static_cast<int>(std::count(hooks.begin(), hooks.end(), hook));
    }
    // What OnDestroyed could still reach.
    bool heardPing = false;
    // Starts at a count the test cannot produce, so reading 0 later proves that OnDestroyed ran
    // and did the counting.
    std::size_t callbacksLeftInDestroyed = 99;

    // Position of the first occurrence, or -1 if the hook was not seen. A bare "less than" between
    // two positions would accept a missing hook, so check that the earlier one exists too.
    int IndexOf(const std::string& hook) const {
        auto it = std::find(hooks.begin(), hooks.end(), hook);
        return it == hooks.end() ? -1 : static_cast<int>(it - hooks.begin());
    }
};

struct Dispatcher : QEL::Core::Events::IEventDispatcher {};
QEL_EVENT_ID(Ping);

class Probe : public CoreBehaviour {
public:
    // Needed wherever a probe is made without arguments, as by AddComponent<Probe>() here or from
    // a template. Such a probe gets a log of its own.
    Probe() : Probe(std::make_shared<HookLog>()) {}
    explicit Probe(std::shared_ptr<HookLog> log, std::string throwIn = "")
        : log(std::move(log)), throwIn(std::move(throwIn)) {}

    std::shared_ptr<HookLog> log;
    std::string throwIn;
    // Has to be set before the object wakes, because OnAwake reads it once. It also makes
    // OnDestroyed look at what is left.
    bool registerOnAwake = false;
    Dispatcher* dispatcher = nullptr;

protected:
    void InitializeDependencies() override { Record("InitializeDependencies"); }
    void OnAwake() override {
        Record("OnAwake");
        if (registerOnAwake) {
            // The listener holds its own share of the log and does not capture the probe, so a
            // call arriving after the probe's end would still be recorded and not touch freed
            // memory.
            EventManager::AddListener(static_cast<const Engine::Object*>(this), Ping,
                                      [log = log](const auto&) { log->heardPing = true; });
            // Five seconds is far beyond the two frames the test runs, so the callback does not
            // fire; what matters is that its registration exists.
            CallbackManager::Add(this, 5.0f, QEL::Core::Callbacks::Action::Bind(this, &Probe::Noop));
        }
    }
    void OnStart() override { Record("OnStart"); }
    void OnUpdate() override { Record("OnUpdate"); }
    void OnLateUpdate() override { Record("OnLateUpdate"); }
    void OnFixedUpdate() override { Record("OnFixedUpdate"); }
    void OnDestroyed() override {
        Record("OnDestroyed");
        if (registerOnAwake) {
            // Both lines test the same promise from inside the hook: by now the base class has
            // dropped the probe's callbacks, and a dispatched event no longer reaches its
            // listener.
            log->callbacksLeftInDestroyed = CallbackManager::CountFor(this);
            EventManager::Dispatch(dispatcher, Ping);
        }
    }

private:
    void Noop() {}
    void Record(const std::string& hook) {
        // The hook is logged before it may throw, so a count of 1 means it was entered, not that
        // it finished.
        log->hooks.push_back(hook);
        log->times.push_back(Engine::Time::unscaledTime());
        if (hook == throwIn) throw std::runtime_error(hook + " failed");
    }
};

class CoreBehaviourTest : public SceneFixture {};

// An object made while no scene is loaded belongs to no loaded scene.
class CoreBehaviourOutsideSceneTest : public SceneFixture {
protected:
    bool WantsScene() const override { return false; }
};

TEST_F(CoreBehaviourTest, InLoadedSceneHooksRunInTheEnginesOwnFrames) {
    auto log = std::make_shared<HookLog>();
    Engine::GameObject::Create("Probe")->AddComponent<Probe>(log);
    // No frame has passed yet: both creation hooks ran inside AddComponent, and OnStart waits for
    // the first frame.
    EXPECT_EQ(log->hooks, (std::vector<std::string>{"InitializeDependencies", "OnAwake"}));

    Frames(1);
    // An assertion that stops the test, because the next line indexes into the log.
    ASSERT_GE(log->hooks.size(), 5u);
    EXPECT_EQ(log->hooks[2], "OnStart");
    // The update hooks run in the same frame as OnStart, without losing one to start-up.
    EXPECT_EQ(log->Count("OnUpdate"), 1);
    EXPECT_EQ(log->Count("OnLateUpdate"), 1);
    EXPECT_EQ(log->Count("OnFixedUpdate"), 1);  // one 20 ms fixed step per 20 ms frame
}

TEST_F(CoreBehaviourOutsideSceneTest, NoHookUntilTheObjectJoinsASceneThenCreationWithinOnePoll) {
    auto log = std::make_shared<HookLog>();
    Engine::GameObject* go = Engine::GameObject::Create("Floating");
    ASSERT_FALSE(go->IsInLoadedScene());
    go->AddComponent<Probe>(log);

    Frames(50);  // a second of polls
    EXPECT_TRUE(log->hooks.empty());

    Engine::Scene* joined = Engine::SceneManager::CreateScene("Late");
    Engine::SceneManager::MoveGameObjectToScene(go, joined);
    const double joinedAt = Engine::Time::unscaledTime();
    // Waits for the last stage to begin, so the positions checked below are final.
    ASSERT_TRUE(FramesUntil([&] { return log->Count("OnUpdate") > 0; }));

    ASSERT_EQ(log->IndexOf("InitializeDependencies"), 0);
    EXPECT_EQ(log->IndexOf("OnAwake"), 1);
    EXPECT_EQ(log->IndexOf("OnStart"), 2);
    // Entry 1 is OnAwake. The object is polled every 100 ms, so waking may take one poll plus the
    // frame that notices it, 0.12 s in all.
    EXPECT_LE(log->times[1] - joinedAt, 0.1 + kFrame + 1e-9);
    EXPECT_LT(log->IndexOf("OnStart"), log->IndexOf("OnUpdate"));
}

TEST_F(CoreBehaviourOutsideSceneTest, ComponentDestroyedWhileWaitingNeverGetsAHook) {
    auto log = std::make_shared<HookLog>();
    Engine::GameObject* go = Engine::GameObject::Create("Floating");
    Probe* probe = go->AddComponent<Probe>(log);
    Frames(3);
    // Destroys the component alone; its object lives on and is moved into a scene next, which is
    // the moment a leftover poll would react to.
    Engine::DestroyImmediate(probe);
    Frames(1);

    Engine::SceneManager::MoveGameObjectToScene(go, Engine::SceneManager::CreateScene("Late"));
    // 0.6 s, or several poll periods, so a poll that survived the destruction would have had time
    // to run.
    Frames(30);
    // Destruction is the only step that runs; no poll resumed into the freed probe.
    EXPECT_EQ(log->hooks, (std::vector<std::string>{"OnDestroyed"}));
}

// One row per throwing hook, listing which later steps are still expected. A flag for the throwing
// hook itself is true, since it is logged on entry.
struct ThrowingHookCase {
    const char* throwIn;
    bool awakeRuns;
    bool startRuns;
    bool perFrameHooksRun;
};

class CoreBehaviourThrowTest : public SceneFixture, public ::testing::WithParamInterface<ThrowingHookCase> {};

TEST_P(CoreBehaviourThrowTest, AHookThatThrowsEndsItsStepOnly) {
    const ThrowingHookCase& c = GetParam();
    auto log = std::make_shared<HookLog>();
    Engine::GameObject::Create("Probe")->AddComponent<Probe>(log, c.throwIn);
    Frames(20);  // several 100 ms polls

    // Exactly one even after several polls: a failed step is not tried again.
    EXPECT_EQ(log->Count("InitializeDependencies"), 1);
    EXPECT_EQ(log->Count("OnAwake"), c.awakeRuns ? 1 : 0);
    EXPECT_EQ(log->Count("OnStart"), c.startRuns ? 1 : 0);
    // The object is in a loaded scene from the start, so if the per-frame hooks run at all, they
    // run in each of the 20 frames.
    const int perFrame = c.perFrameHooksRun ? 20 : 0;
    EXPECT_EQ(log->Count("OnUpdate"), perFrame);
    EXPECT_EQ(log->Count("OnLateUpdate"), perFrame);
    EXPECT_EQ(log->Count("OnFixedUpdate"), perFrame);
    // The exception is reported once and goes no further than the log; it does not reach
    // AddComponent or the frame loop.
    EXPECT_EQ(CountLog(Engine::LogType::Exception, std::string(c.throwIn) + " failed"), 1u);
}

// A failure in InitializeDependencies stops everything after it, one in OnAwake stops nothing, and
// one in OnStart stops the per-frame hooks. The last argument names each case after its hook, so a
// failing one can be told apart in the test output.
INSTANTIATE_TEST_SUITE_P(Hooks, CoreBehaviourThrowTest,
                         ::testing::Values(ThrowingHookCase{"InitializeDependencies", false, false, false},
                                           ThrowingHookCase{"OnAwake", true, true, true},
                                           ThrowingHookCase{"OnStart", true, true, false}),
                         [](const auto& info) { return std::string(info.param.throwIn); });

TEST_F(CoreBehaviourTest, DestroyRemovesBusRegistrationsAndCallbacksBeforeOnDestroyed) {
    Dispatcher dispatcher;
    auto log = std::make_shared<HookLog>();
    Engine::GameObject* go = Engine::GameObject::Create("Probe");
    // Set up before waking, so OnAwake registers.
    go->SetActive(false);
    Probe* probe = go->AddComponent<Probe>(log);
    probe->registerOnAwake = true;
    probe->dispatcher = &dispatcher;
    go->SetActive(true);
    Frames(2);
    ASSERT_EQ(CallbackManager::CountFor(probe), 1u);
    // Confirms that the listener works while the probe lives; otherwise its silence during
    // destruction would prove nothing. The flag is then cleared for the second half.
    EventManager::Dispatch(&dispatcher, Ping);
    ASSERT_TRUE(log->heardPing);
    log->heardPing = false;

    // Immediate destruction, so OnDestroyed has run by the next line and the log can be read
    // without advancing a frame.
    Engine::DestroyImmediate(go);
    EXPECT_EQ(log->hooks.back(), "OnDestroyed");
    EXPECT_FALSE(log->heardPing);
    EXPECT_EQ(log->callbacksLeftInDestroyed, 0u);
}

TEST_F(CoreBehaviourTest, DestroySafelyWhilePlaying) {
    // Null and already destroyed components are ignored.
    CoreBehaviour::DestroySafely(static_cast<Engine::Component*>(nullptr));
    CoreBehaviour::DestroySafely(static_cast<Engine::Object*>(nullptr));

    // A live component goes with the deferred destroy; wholeObject takes the object.
    Engine::GameObject* a = Engine::GameObject::Create("A");
    // A Ref turns false once its target is destroyed, which lets the test ask about objects that a
    // raw pointer could no longer describe.
    Engine::Ref<Probe> alone = a->AddComponent<Probe>();
    Engine::GameObject* b = Engine::GameObject::Create("B");
    Probe* withObject = b->AddComponent<Probe>();
    Engine::Ref<Engine::GameObject> bRef = b;
    CoreBehaviour::DestroySafely(alone.Get());
    // With the flag set, the component's object is destroyed too, so bRef ends up false. Object A,
    // whose component was passed without it, survives and merely loses the probe.
    CoreBehaviour::DestroySafely(withObject, true);
    EXPECT_TRUE(alone);  // deferred to the end of the frame
    Frames(1);
    EXPECT_FALSE(alone);
    EXPECT_FALSE(bRef);
    EXPECT_EQ(a->GetComponent<Probe>(), nullptr);

    // A stored template's component is never destroyed: every later copy would lose it.
    Engine::TypeRegistry::Register<Probe>("CoreBehaviourTest.Probe");
    SetResource("Tests/ProbeTemplate",
                Engine::Json::parse(R"({"name": "P", "components": [{"type": "CoreBehaviourTest.Probe"}]})"));
    Engine::GameObject* stored = Engine::Resources::LoadTemplate("Tests/ProbeTemplate");
    ASSERT_NE(stored, nullptr);
    // Tries both ways in: through a component with the whole-object flag, and through the stored
    // object itself.
    CoreBehaviour::DestroySafely(stored->GetComponent<Probe>(), true);
    CoreBehaviour::DestroySafely(static_cast<Engine::Object*>(stored));
    Frames(1);
    ASSERT_NE(stored->GetComponent<Probe>(), nullptr);
    // A fresh copy still gets its probe, which is the damage that destroying the template's
    // component would have done.
    EXPECT_NE(Engine::Instantiate(stored)->GetComponent<Probe>(), nullptr);
}

TEST_F(CoreBehaviourTest, DestroyOnAwakeRemovesItsObjectAtTheEndOfTheFrame) {
    // Registered first, so that the type name in the JSON can be resolved when the template is
    // loaded.
    DestroyOnAwake::RegisterType();
    SetResource("Tests/Marker",
                Engine::Json::parse(R"({"name": "Marker", "components": [{"type": "DestroyOnAwake"}]})"));
    Engine::Ref<Engine::GameObject> copy =
        Engine::Instantiate(Engine::Resources::LoadTemplate("Tests/Marker"));
    // The copy has already woken but still exists, so code that has just instantiated it can use
    // it until the frame ends.
    ASSERT_TRUE(copy);
    Frames(1);
    EXPECT_FALSE(copy);
    EXPECT_NE(Engine::Resources::LoadTemplate("Tests/Marker"), nullptr);  // the template itself never wakes
}

TEST(CoreBehaviourOutsidePlayTest, DestroySafelyDestroysAtOnce) {
    Engine::ApplicationSettings settings;
    settings.firstScene = -1;
    Engine::Application app(settings);  // not started: not playing
    ASSERT_FALSE(Engine::Application::isPlaying());
    Engine::GameObject* go = Engine::GameObject::Create("Tool");
    Engine::Ref<Probe> probe = go->AddComponent<Probe>();
    Engine::Ref<Engine::GameObject> object = go;
    // Outside play no frame will come to carry out a deferred destroy, so the reference is already
    // false on the next line. The object stays, because the whole-object flag was not given.
    CoreBehaviour::DestroySafely(probe.Get());
    EXPECT_FALSE(probe);
    EXPECT_TRUE(object);
    CoreBehaviour::DestroySafely(go);
    EXPECT_FALSE(object);
}

}  // namespace
