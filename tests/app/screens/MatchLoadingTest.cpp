// The match loading screen: its steps in order on the offline backend, the
// skill download straight after the opening frame when the arena's bundle is
// already open, a failed model configuration that still loads the match,
// the menu scene kept behind the match for 5 s, and one run at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/scenes/SceneIndex.h"
#include "app/scenes/ScenesController.h"
#include "app/screens/Screen_MatchLoading.h"
#include "app/screens/ScreensController.h"
#include "core/config/Configs.h"
#include "data/backend/api/APIManager.h"
#include "data/backend/api/BackendSettings.h"
#include "data/backend/api/TARNGameAPI.h"
#include "data/backend/api/TARNGameAPIPaths.h"
#include "data/backend/api/dummy/TARNGameAPIDummy.h"
#include "data/backend/api/transport/WebRequestTransport.h"
#include "data/backend/api/transport/WebRequestTransportAuth.h"
#include "data/bundles/BundlesManager.h"
#include "data/environment/ConfigApp.h"
#include "data/global/GlobalData.h"
#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/crypto/Sha256.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/World.h"
#include "tests/data/FrameDriver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/PackagedContent.h"
#include "tests/support/TempFolder.h"

namespace {

using TARN::GlobalData;
using TARN::Scenes::SceneIndex;
using TARN::Scenes::ScenesController;
using TARN::UI::Screen_MatchLoading;
using Step = Screen_MatchLoading::Step;

// The live client against a loopback server that lists no bundles and no
// skills, and whose model configuration is not found.
std::shared_ptr<TARN::API::TARNGameAPI> ClientWithoutModelConfig(TestSupport::LoopbackServer& server) {
    using TestSupport::ScriptedResponse;
    // The fallback answers whatever has no route of its own. An empty list is a valid reply for
    // bundles and skills, so the model configuration is the one request that fails, until a test
    // adds routes.
    server.SetFallback([](const TestSupport::RecordedRequest& request) {
        if (request.path.find("model-configs") != std::string::npos) return ScriptedResponse::Status(404);
        return ScriptedResponse::Ok("[]");
    });
    auto settings = std::make_shared<TARN::API::BackendSettings>();
    // This address is set apart from the "/v1" base, and its path contains the text the fallback
    // looks for.
    settings->modelConfigDevUrl = server.Url("/dev/model-configs.json");
    auto auth = std::make_shared<TARN::API::Transport::WebRequestTransportAuth>();
    return std::make_shared<TARN::API::TARNGameAPI>(
        std::make_shared<TARN::API::TARNGameAPIPaths>(server.Url("/v1"), settings), auth,
        std::make_shared<TARN::API::Transport::WebRequestTransport>());
}

// Takes the match loading screen from the menu scene to the match in a batch-mode application. A
// test first installs a backend, offline or on a loopback server, then shows the screen through
// the navigator and runs frames until the menu scene is unloaded, the last event of a successful
// run. RunToTheEnd samples the current step in every frame, and the tests judge order and timing
// from those samples and two recorded times, where -1 means "not yet".
class MatchLoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::UsePackagedContent();
        // Stored data goes into the fixture's own temporary folder, so a test does not find files
        // left by an earlier one. TearDown removes the override.
        Engine::FileSystem::SetDataDirOverride(temp / "data");
        Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
        ScenesController::Reset();
        GlobalData::ResetClassState();
        Engine::SceneManager::RegisterScene({SceneIndex::mainMenu, "MainMenu", "", nullptr});
        Engine::SceneManager::RegisterScene({SceneIndex::footballGame, "footballGame", "", nullptr});
        Engine::ApplicationSettings settings;
        settings.batchmode = true;
        settings.firstScene = SceneIndex::mainMenu;
        app = std::make_unique<Engine::Application>(settings);
        app->Startup();
        QEL::AI::Training::Config::Configs::LoadFromFile<QEL::AI::Training::Config::ConfigApp>(
            QEL::AI::Training::Config::ConfigApp::FILE_NAME);
        // The moment is taken from the engine's clock, the same one used for matchActiveAt, so the
        // two can be subtracted.
        Engine::SceneManager::OnSceneUnloaded([this](Engine::Scene& s) {
            if (s.GetBuildIndex() == SceneIndex::mainMenu) menuUnloadedAt = Engine::Time::time();
        });

        Engine::GameObject* navigator = Engine::GameObject::Create("ScreensController");
        // The navigator is used across the change of scenes, so it must not go down with the menu
        // scene. It is also made before the loading screen, which announces itself to it.
        Engine::DontDestroyOnLoad(navigator);
        screens = navigator->AddComponent<TARN::UI::ScreensController>();
        // The menu scene's own loading screen announces itself to the navigator.
        loading = Engine::GameObject::Create("Screen_MatchLoading")->AddComponent<Screen_MatchLoading>();
        // The run takes its arena from this global. Skin id "01" matches the bundle that one test
        // opens beforehand and another lists on its server as arenaskin_01.
        TARN::ArenaItem arena;
        arena.uniqueId = "Arena_01";
        arena.skinId = "01";
        GlobalData::SelectedArena = arena;
    }
    void TearDown() override {
        TARN::API::APIManager::DestroyInstance();
        app.reset();
        ScenesController::Reset();
        Engine::SceneManager::Reset(false);
        // The bundles are closed after the application and its scenes are gone, so no scene object
        // still depends on them.
        TARN::Bundles::BundlesManager::UnloadAll();
        GlobalData::ResetClassState();
        Engine::FileSystem::SetDataDirOverride({});
    }

    // Shows the loading screen and records the frame each step begins in.
    void RunToTheEnd() {
        // The screen belongs to the menu scene and is destroyed with it while the frames still
        // run. The Ref then yields null and the sampling stops, where the raw pointer would
        // dangle.
        const Engine::Ref<Screen_MatchLoading> screen(loading);
        screens->ShowLoadingScreen();
        // There is one slot for each step up to Stopped, and -1 marks a step not seen. Assigning
        // anew also drops the frames of an earlier run in the same test.
        stepFrames.assign(static_cast<int>(Step::Stopped) + 1, -1);
        auto note = [&] {
            if (Screen_MatchLoading* s = screen.Get()) {
                const int step = static_cast<int>(s->CurrentStep());
                // Only the first sighting counts, so a step that lasts many frames keeps the frame
                // it began in.
                if (stepFrames[step] < 0) stepFrames[step] = Engine::Time::frameCount();
                // The time is taken once, in the first sampled frame in which the screen is
                // settling and the match scene is active.
                if (s->CurrentStep() == Step::Settling && matchActiveAt < 0 &&
                    ScenesController::GetActiveScene() == SceneIndex::footballGame)
                    matchActiveAt = Engine::Time::time();
            }
        };
        // This sample comes before any frame runs and catches the step that the call to show the
        // screen has already entered.
        note();
        ASSERT_TRUE(DataTests::FramesUntil(
            *app,
            [&] {
                note();
                return menuUnloadedAt >= 0;
            },
            std::chrono::seconds(60)));
    }
    int FrameOf(Step step) const { return stepFrames[static_cast<int>(step)]; }
    bool MenuLoaded() const {
        return Engine::SceneManager::GetSceneByBuildIndex(SceneIndex::mainMenu) != nullptr;
    }

    TestSupport::TempFolder temp;
    TestSupport::LogCapture log;
    std::unique_ptr<Engine::Application> app;
    TARN::UI::ScreensController* screens = nullptr;
    Screen_MatchLoading* loading = nullptr;
    std::vector<int> stepFrames;
    double matchActiveAt = -1.0;
    double menuUnloadedAt = -1.0;
};

}  // namespace

TEST_F(MatchLoadingTest, StepsRunInOrderAndTheSkillDownloadFollowsTheOpeningFrameWhenTheArenaIsOpen) {
    TARN::API::APIManager::Install(std::make_shared<TARN::API::TARNGameAPIDummy>());
    // With the bundle open there is nothing to fetch for the arena, so if Opening is seen in frame
    // 12, SkillModels must begin in frame 13. With the bundle closed the arena step comes between
    // them and the frames must not be neighbours.
    const struct {
        bool arenaOpen;
        bool skillsOnSecondFrame;
    } cases[] = {{true, true}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arenaOpen ? "arena bundle open" : "arena bundle closed");
        if (c.arenaOpen) {
            TARN::Bundles::BundlesManager::GetBundleWithName(
                TARN::Bundles::BundlesManager::ArenaBundleFromID("01"));
        } else {
            // The first case leaves the bundle open, and without this the second would merely
            // repeat it.
            TARN::Bundles::BundlesManager::UnloadAll();
            // Back in a fresh menu scene with its own loading screen, as after a match.
            Engine::SceneManager::LoadScene(SceneIndex::mainMenu);
            // The match scene of the first case is still loaded, so it is unloaded by hand and
            // waited for. Otherwise the new run would start with a match already there.
            auto unload = Engine::SceneManager::UnloadSceneAsync(
                Engine::SceneManager::GetSceneByBuildIndex(SceneIndex::footballGame));
            ASSERT_TRUE(unload);
            ASSERT_TRUE(DataTests::FramesUntil(*app, [&] { return unload->IsDone(); }));
            loading = Engine::GameObject::Create("Screen_MatchLoading")->AddComponent<Screen_MatchLoading>();
            // Both times must go back to -1: the wait in RunToTheEnd ends as soon as
            // menuUnloadedAt is 0 or more, and matchActiveAt is only written while it is negative.
            menuUnloadedAt = matchActiveAt = -1.0;
        }
        // The navigator must now hold the new loading screen and not the one that went with the
        // old menu scene.
        ASSERT_EQ(screens->LoadingScreen(), loading);
        EXPECT_FALSE(loading->GetGameObject()->ActiveSelf()) << "hidden until shown";
        RunToTheEnd();
        EXPECT_EQ(FrameOf(Step::SkillModels) == FrameOf(Step::Opening) + 1, c.skillsOnSecondFrame);
        // Steps seen begin in their order (a step that ends within its frame may go unseen).
        std::vector<int> seen;
        // Unseen steps are left out, because their -1 would break the order: frames 5, 6, -1, 9
        // become 5, 6, 9. Equal frames would still count as sorted.
        for (int frame : stepFrames)
            if (frame >= 0) seen.push_back(frame);
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
        EXPECT_GE(FrameOf(Step::Settling), 0);
        // Stopped is the step of a run that gave up, so its slot must still hold -1 after a
        // successful one.
        EXPECT_EQ(FrameOf(Step::Stopped), -1);
        EXPECT_EQ(ScenesController::GetActiveScene(), SceneIndex::footballGame);
        EXPECT_FALSE(MenuLoaded());
        EXPECT_EQ(0u, log.CountAnywhere("Failed to retrieve model configs"));
    }
}

TEST_F(MatchLoadingTest, TheMenuSceneStaysBehindTheMatchForFiveSeconds) {
    TARN::API::APIManager::Install(std::make_shared<TARN::API::TARNGameAPIDummy>());
    RunToTheEnd();
    // If the match had not been seen active, the -1 would enter the subtraction and make the menu
    // scene appear to stay longer.
    ASSERT_GE(matchActiveAt, 0.0);
    // For example, a match active at 2.0 s and a menu scene gone at 7.1 s give 5.1 s, which lies
    // between the 5 s grace and the upper limit of 5.5 s. The half second leaves room for sampling
    // once a frame and for the unload itself.
    const double kept = menuUnloadedAt - matchActiveAt;
    EXPECT_GE(kept, Screen_MatchLoading::MENU_SCENE_GRACE_SECONDS);
    EXPECT_LT(kept, Screen_MatchLoading::MENU_SCENE_GRACE_SECONDS + 0.5);
}

TEST_F(MatchLoadingTest, AFailedModelConfigurationIsLoggedAndTheMatchStillLoads) {
    TestSupport::LoopbackServer server;
    TARN::API::APIManager::Install(ClientWithoutModelConfig(server));
    RunToTheEnd();
    // The message must appear at least once; the exact number is left open, as it may be logged in
    // more than one place.
    EXPECT_LT(0u, log.CountAnywhere("Failed to retrieve model configs"));
    // A missing model configuration does not end the run, unlike an arena bundle that cannot be
    // fetched.
    EXPECT_EQ(ScenesController::GetActiveScene(), SceneIndex::footballGame);
}

TEST_F(MatchLoadingTest, ASecondShowDuringARunStartsNothing) {
    TARN::API::APIManager::Install(std::make_shared<TARN::API::TARNGameAPIDummy>());
    int footballLoads = 0;
    Engine::SceneManager::OnSceneLoaded([&](Engine::Scene& s) {
        if (s.GetBuildIndex() == SceneIndex::footballGame) ++footballLoads;
    });
    // Both calls are made in the same frame, so the second arrives before the first run has
    // advanced at all.
    screens->ShowLoadingScreen();
    screens->ShowLoadingScreen();
    ASSERT_TRUE(DataTests::FramesUntil(
        *app, [&] { return menuUnloadedAt >= 0; }, std::chrono::seconds(60)));
    // The menu scene is gone by now, but a second run might still be working, so the count is read
    // only when the application is idle.
    ASSERT_TRUE(DataTests::FramesUntilIdle(*app));
    EXPECT_EQ(footballLoads, 1);
    // A second run could also show itself as a load that the scenes controller refuses. That would
    // leave the count at 1, so the message is checked as well.
    EXPECT_EQ(0u, log.CountAnywhere("Can't load Scene while another is being loaded"));
}

TEST_F(MatchLoadingTest, AnArenaBundleThatCannotBeFetchedStopsTheRunUntilItIsShownAgain) {
    TestSupport::LoopbackServer server;
    TARN::API::APIManager::Install(ClientWithoutModelConfig(server));
    const std::string bytes = "the arena skin";
    // Checksum and size are computed from the bytes the server will send, so the download agrees
    // with its list entry and the 503 is the only cause of failure.
    const std::string list =
        nlohmann::json::array({{{"checksum", Engine::Crypto::Sha256Hex(std::string_view(bytes))},
                                {"id", "arenaskin_01"},
                                {"path", server.Url("/files/arenaskin_01.bin")},
                                {"size", static_cast<std::int64_t>(bytes.size())}}})
            .dump();
    // The file route reads this flag at each request, so changing it later is enough to make the
    // same address work.
    bool reachable = false;
    // These two routes take precedence over the fallback, which would answer with an empty list
    // and leave the arena unknown.
    server.On("GET", "/v1/config/asset-bundles/prod/android",
              [list](const auto&) { return TestSupport::ScriptedResponse::Ok(list); });
    server.On("GET", "/files/arenaskin_01.bin", [&](const auto&) {
        return reachable ? TestSupport::ScriptedResponse::Ok(bytes, "application/octet-stream")
                         : TestSupport::ScriptedResponse::Status(503);
    });
    int footballLoads = 0;
    Engine::SceneManager::OnSceneLoaded([&](Engine::Scene& s) {
        if (s.GetBuildIndex() == SceneIndex::footballGame) ++footballLoads;
    });

    screens->ShowLoadingScreen();
    // A failed run does not unload the menu scene, so the test waits for the Stopped step instead.
    // The menu scene stays, and with it the loading screen that is read here.
    ASSERT_TRUE(DataTests::FramesUntil(
        *app, [&] { return loading->CurrentStep() == Step::Stopped; }, std::chrono::seconds(60)));
    // Waiting for idle gives any match load that was wrongly started time to be counted before the
    // check for 0.
    ASSERT_TRUE(DataTests::FramesUntilIdle(*app));
    EXPECT_EQ(footballLoads, 0) << "no match scene without its arena";
    EXPECT_TRUE(loading->GetGameObject()->ActiveSelf()) << "the cover stays up";

    reachable = true;
    // A show during a run is ignored, but from Stopped it begins a new run on the same screen.
    screens->ShowLoadingScreen();  // as the error popup's retry does
    ASSERT_TRUE(DataTests::FramesUntil(
        *app, [&] { return menuUnloadedAt >= 0; }, std::chrono::seconds(60)));
    // The count covers both runs: the first added nothing and the second exactly one.
    EXPECT_EQ(footballLoads, 1);
}
