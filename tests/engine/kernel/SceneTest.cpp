/*
 * Loads, activates and unloads scenes while the application is stepped by hand. Scene 1 is read
 * from JSON held in memory and scene 2 is built by a callback; both contain a probe component that
 * counts its awakenings and notes whether its object was in a loaded scene at that moment. The
 * fixture's application has no first scene, so the scenes present follow from each test's own
 * calls. The startup-hook test replaces it with an application that loads scene 1 itself.
 */
#include <gtest/gtest.h>

#include "KernelFixture.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/TypeRegistry.h"

using namespace Engine;

namespace {

struct SceneProbe : Behaviour {
    // Shared by all probes and kept between tests, so the fixture's constructor sets it back to 0.
    static inline int awakes = 0;
    bool inLoadedSceneAtAwake = false;
    void Awake() override {
        ++awakes;
        inLoadedSceneAtAwake = GetGameObject()->IsInLoadedScene();
    }
};

class SceneTest : public ::testing::Test {
protected:
    // The members are initialised before this body runs, so the application already exists when
    // the type, provider and scenes are registered.
    SceneTest() {
        Log::SetConsoleLevel(LogType::Exception);
        TypeRegistry::Register<SceneProbe>("SceneProbe");
        provider = std::make_shared<MemoryResourceProvider>();
        provider->Set("Scenes/Menu", R"({"roots": [
            {"name": "Hub", "components": [{"type": "SceneProbe"}]},
            {"name": "Backdrop"}]})");
        Resources::AddProvider(provider);
        SceneManager::RegisterScene({1, "menu", "Scenes/Menu", nullptr});
        SceneManager::RegisterScene(
            {2, "match", "", [](Scene&) { GameObject::Create("Ball")->AddComponent<SceneProbe>(); }});
        SceneProbe::awakes = 0;
    }
    // The body runs before the members are destroyed, so the provider is withdrawn while the
    // application still exists.
    ~SceneTest() override {
        Resources::RemoveProvider(provider);
        Log::SetConsoleLevel(LogType::Info);
    }
    static ApplicationSettings NoFirstScene() {
        ApplicationSettings s;
        s.firstScene = -1;
        return s;
    }
    std::shared_ptr<MemoryResourceProvider> provider;
    std::unique_ptr<Application> app = std::make_unique<Application>(NoFirstScene());
    KernelTests::LogRecorder log;
};

TEST_F(SceneTest, AdditiveLoadTakesOneStepPerFrame) {
    app->Startup();
    AsyncOperationPtr op = SceneManager::LoadSceneAsync(1, LoadSceneMode::Additive, true);
    ASSERT_TRUE(op);
    std::vector<float> progress;
    while (!op->IsDone()) {
        app->Frame();
        progress.push_back(op->GetProgress());
        EXPECT_EQ(SceneProbe::awakes, op->IsDone() ? 1 : 0) << "objects stay dormant while loading";
        EXPECT_EQ(GameObject::Find("Hub") != nullptr, op->IsDone()) << "a loading scene is not searched";
        // Ends the test if the load never completes, which would otherwise keep this loop running
        // forever.
        ASSERT_LE(progress.size(), 5u);
    }
    EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.9f, 1.0f}));
    Scene* menu = SceneManager::GetActiveScene();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetBuildIndex(), 1);
    EXPECT_EQ(menu->GetRootCount(), 2u);
    EXPECT_TRUE(FindObjectOfType<SceneProbe>()->inLoadedSceneAtAwake);
}

TEST_F(SceneTest, PersistentObjectsSurviveUnloadAndOthersGo) {
    app->Startup();
    Scene* menu = SceneManager::LoadScene(1);
    auto* keeper = GameObject::Create("Keeper")->AddComponent<SceneProbe>();
    GameObject* child = GameObject::Create("KeeperChild", keeper->GetTransform());
    DontDestroyOnLoad(child);  // moves the child's root
    EXPECT_EQ(keeper->GetGameObject()->GetScene(), SceneManager::GetPersistentScene());
    // Reads as empty once the unload has destroyed Hub, where a raw pointer would be left
    // dangling.
    Ref<GameObject> hub(GameObject::Find("Hub"));
    ASSERT_TRUE(hub);

    auto second = SceneManager::LoadSceneAsync(2, LoadSceneMode::Additive, true);
    auto unload = SceneManager::UnloadSceneAsync(menu);
    // The unload was requested after the load of scene 2 and waits its turn, so when it is done
    // the load must be done too. The limit of 10 frames keeps a stuck operation from hanging the
    // test.
    for (int i = 0; i < 10 && !unload->IsDone(); ++i) app->Frame();
    EXPECT_TRUE(second->IsDone()) << "queued work runs in request order";
    EXPECT_TRUE(unload->IsDone());
    EXPECT_FALSE(menu->IsLoaded());
    EXPECT_FALSE(hub);
    EXPECT_TRUE(keeper->IsAlive());
    EXPECT_EQ(child->GetTransform()->GetParent(), keeper->GetTransform());
    EXPECT_EQ(SceneManager::GetActiveScene()->GetName(), "match");
    EXPECT_NE(GameObject::Find("Ball"), nullptr) << "code-built scene content";
    // The two are Keeper's probe, now in the persistent scene, and Ball's in "match"; Hub's went
    // with the menu scene.
    EXPECT_EQ(FindObjectsOfType<SceneProbe>().size(), 2u) << "persistent scene is searched too";
    // The persistent scene can't be unloaded: the request is refused with a null operation.
    EXPECT_EQ(SceneManager::UnloadSceneAsync(SceneManager::GetPersistentScene()), nullptr);
}

TEST_F(SceneTest, ObjectsOutsideEveryLoadedSceneJoinLater) {
    app->Startup();
    ASSERT_EQ(SceneManager::GetActiveScene(), nullptr);
    GameObject* loose = GameObject::Create("Loose");
    auto* probe = loose->AddComponent<SceneProbe>();
    EXPECT_EQ(SceneProbe::awakes, 1) << "a live object, only outside any scene";
    EXPECT_FALSE(loose->IsInLoadedScene());
    EXPECT_FALSE(loose->IsTemplate());
    EXPECT_FALSE(probe->inLoadedSceneAtAwake);
    // Find looks through loaded scenes only, so a live object outside them stays hidden until it
    // is moved into one.
    EXPECT_EQ(GameObject::Find("Loose"), nullptr);

    Scene* menu = SceneManager::LoadScene(1);
    SceneManager::MoveGameObjectToScene(loose, menu);
    EXPECT_TRUE(loose->IsInLoadedScene());
    EXPECT_EQ(GameObject::Find("Loose"), loose);
}

TEST_F(SceneTest, StartupHooksRunAroundTheFirstScene) {
    std::vector<std::string> order;
    // Registered in the opposite order to the one expected, so the result shows that the phase
    // decides and not the order of registration.
    Application::AddStartupHook(StartupPhase::AfterFirstSceneLoad, "after", [&] {
        order.push_back(GameObject::Find("Hub") ? "after:hub" : "after:none");
    });
    Application::AddStartupHook(StartupPhase::BeforeFirstSceneLoad, "before", [&] {
        order.push_back(GameObject::Find("Hub") ? "before:hub" : "before:none");
    });
    // Destroys the old application before the new one is made. Assigning the new one directly
    // would construct it first, and two would exist at once. The hooks are registered statically
    // and survive the swap.
    app.reset();
    ApplicationSettings s;
    s.firstScene = 1;
    app = std::make_unique<Application>(s);
    app->Startup();
    // The hooks capture a local vector by reference, so they must be gone before this test
    // returns.
    Application::ClearStartupHooks();
    EXPECT_EQ(order, (std::vector<std::string>{"before:none", "after:hub"}));
}

TEST_F(SceneTest, UnknownSceneIsRefused) {
    EXPECT_EQ(SceneManager::LoadSceneAsync(42), nullptr);
    EXPECT_EQ(SceneManager::LoadScene(42), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "42"), 2);
}

}  // namespace
