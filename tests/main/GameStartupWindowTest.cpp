// Plain `tarn` as a player meets it, in a real window (Xvfb): start-up runs
// over the auth scene and ends on the sign-in screen; a click on the guest
// button, pushed through SDL's event queue, signs a new player in against
// the offline backend, shows the chain's progress and the loading screen
// and hands over to the reveal (first launch). The next launch, a separate
// process on the same data folder, finds the cached token and goes straight
// to the main menu, and a fresh data folder ends on the sign-in screen.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <fstream>
#include <filesystem>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "app/DeepLinkManager.h"
#include "app/analytics/DesignAnalyticsService.h"
#include "app/analytics/EventAnalyticsController.h"
#include "app/auth/AuthController.h"
#include "app/auth/screens/Screen_Auth.h"
#include "app/auth/screens/Screen_LoadingScreen.h"
#include "screens/hub/Screen_MainScreen.h"
#include "app/popups/PopUpsController.h"
#include "popups/Popup_AccountAndRating.h"
#include "app/scenes/SceneIndex.h"
#include "app/scenes/ScenesController.h"
#include "app/screens/ScreensController.h"
#include "data/global/GlobalData.h"
#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/GameObject.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Window.h"
#include "engine/ui/RectTransform.h"
#include "main/CommandLine.h"
#include "main/Program.h"
#include "tests/main/TarnProcess.h"
#include "tests/support/PackagedContent.h"
#include "tests/support/PointerEvents.h"
#include "tests/support/TempFolder.h"

namespace {

using TestSupport::PushMouse;

using TARN::Auth::AuthController;
using TARN::Screens::Screen_Auth;
using TARN::Screens::Screen_LoadingScreen;

class GameStartupWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Engine::Window::IsDisplayAvailable()) GTEST_SKIP() << "no display (run under xvfb-run)";
        TestSupport::UsePackagedContent();
        Engine::Log::SetConsoleLevel(std::getenv("TARN_TEST_LOG") ? Engine::LogType::Info
                                                                  : Engine::LogType::Exception);
        Engine::FileSystem::SetDataDirOverride(temp / "data");
        if (const char* old = std::getenv("TARN_DATA_DIR")) oldDataDir = old;
        ::setenv("TARN_DATA_DIR", (temp / "data").c_str(), 1);
    }
    void TearDown() override {
        program.reset();
        TARN::App::DeepLinkManager::Shutdown();
        Engine::FileSystem::SetDataDirOverride({});
        // Put back the runner's data folder: whatever is saved while the
        // process ends must not land in the user's own.
        if (oldDataDir) ::setenv("TARN_DATA_DIR", oldDataDir->c_str(), 1);
        else ::unsetenv("TARN_DATA_DIR");
    }
    std::optional<std::string> oldDataDir;

    Engine::Application& App() { return program->GetApplication(); }
    template <typename F>
    bool FramesUntil(F done, std::chrono::seconds limit = std::chrono::seconds(60)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline || !App().Frame()) return false;
        }
        return true;
    }
    template <typename T>
    T* Current() {
        TARN::UI::ScreensController* screens = TARN::UI::ScreensController::instance();
        return screens ? dynamic_cast<T*>(screens->Current()) : nullptr;
    }
    // A click in the middle of a control, in window pixels (y down).
    void Click(Engine::UI::RectTransform* rect) {
        glm::vec3 corners[4];
        rect->GetWorldCorners(corners);
        int width = 0, height = 0;
        SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &width, &height);
        const int x = static_cast<int>((corners[0].x + corners[2].x) * 0.5f);
        const int y = height - static_cast<int>((corners[0].y + corners[2].y) * 0.5f);
        PushMouse(SDL_MOUSEMOTION, x, y);
        PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
        App().Frame();
        PushMouse(SDL_MOUSEBUTTONUP, x, y);
        App().Frame();
    }

    TestSupport::TempFolder temp;
    std::unique_ptr<TARN::Program> program;
};

TEST_F(GameStartupWindowTest, AGuestSignsInByClickAndTheNextLaunchSkipsTheSignInScreen) {
    std::string error;
    program = TARN::Program::Create(TARN::CommandLine{}, error);
    ASSERT_TRUE(program) << error;
    App().Startup();
    ASSERT_TRUE(FramesUntil([&] { return Current<Screen_Auth>() != nullptr; })) << "start-up ends on Screen_Auth";
    EXPECT_TRUE(TARN::GlobalData::SessionInitialized);
    AuthController* auth = AuthController::Instance();
    ASSERT_TRUE(auth);
    EXPECT_FALSE(auth->IsLoading());
    EXPECT_FALSE(auth->GetCachedToken());

    std::vector<float> progress;
    auth->onLoadingProgressChange.Add([&](float p) { progress.push_back(p); });
    bool sawLoadingScreen = false;
    Screen_Auth* screen = Current<Screen_Auth>();
    ASSERT_TRUE(screen->guestSignInButton.Get()) << "the template's guest button";
    for (int i = 0; i < 3; ++i) App().Frame();  // laid out and drawn, so the raycast finds it
    Click(screen->guestSignInButton->GetGameObject()->GetComponent<Engine::UI::RectTransform>());

    ASSERT_TRUE(FramesUntil([&] {
        if (Current<Screen_LoadingScreen>()) sawLoadingScreen = true;
        return TARN::Scenes::ScenesController::GetActiveScene() == TARN::Scenes::SceneIndex::reveal &&
               !TARN::Scenes::ScenesController::isLoadingScene();
    })) << "the first launch hands over to the reveal";
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}));
    EXPECT_TRUE(sawLoadingScreen);
    EXPECT_TRUE(auth->GetCachedToken());
    EXPECT_FALSE(AuthController::IsFirstTimeLaunch());
    // The reveal offers its continue button after the team has been shown;
    // a click on it leads to the main menu.
    Engine::GameObject* continueButton = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        continueButton = Engine::GameObject::Find("Button_Continue");
        return continueButton && continueButton->ActiveInHierarchy();
    }));
    if (const char* keep = std::getenv("TARN_TEST_PICTURES")) {
        Engine::ScreenCapture::CaptureToPNG((std::filesystem::path(keep) / "reveal.png").string());
        App().Frame();
    }
    for (int i = 0; i < 3; ++i) App().Frame();
    Click(continueButton->GetComponent<Engine::UI::RectTransform>());
    ASSERT_TRUE(FramesUntil([&] {
        return TARN::Scenes::ScenesController::GetActiveScene() == TARN::Scenes::SceneIndex::mainMenu &&
               Current<TARN::Screens::Screen_MainScreen>() != nullptr;
    })) << "continue leads to the main menu";
    if (const char* keep = std::getenv("TARN_TEST_PICTURES")) {
        // The account and rating popups over the main screen, to look at.
        TARN::GlobalData::UserIsGuest = true;
        auto picture = [&](auto* popup, const char* name) {
            for (int i = 0; i < 30; ++i) App().Frame();
            Engine::ScreenCapture::CaptureToPNG((std::filesystem::path(keep) / name).string());
            App().Frame();
            if (popup) TARN::UI::PopUpsController::Get()->HideAll();
            App().Frame();
        };
        picture(TARN::UI::PopUpsController::Get()->Show<TARN::Popups::Popup_GuestSignUp>(), "guest-signup.png");
        picture(TARN::UI::PopUpsController::Get()->Show<TARN::Popups::Popup_RateGame>(), "rate.png");
        picture(TARN::UI::PopUpsController::Get()->Show<TARN::Popups::Popup_DeleteAccount>(), "delete.png");
    }
    // Both analytics paths saw the sign-in screen's choice.
    auto lines = [](const std::filesystem::path& file) {
        std::string all, line;
        std::ifstream in(file);
        while (std::getline(in, line)) all += line + "\n";
        return all;
    };
    const std::string design = lines(TARN::Analytics::DesignAnalyticsService::EventsFilePath());
    EXPECT_NE(design.find("Interaction:Screen:Screen_Auth:GuestSignIn"), std::string::npos) << design;
    EXPECT_NE(design.find("Gui:Screen:Screen_Auth:Opened"), std::string::npos) << design;
    const std::string events = lines(TARN::Analytics::EventAnalyticsController::EventsFilePath());
    EXPECT_NE(events.find("\"InteractionEventType\":\"GuestSignIn\""), std::string::npos) << events;
    program.reset();

    // The next launch: the cached token goes straight through to the menus.
    const auto run =
        TestSupport::RunTarn({"--frames", "420", "--screenshot", (temp / "main.png").string()}, temp / "second.log");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Entering the main menu"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Sign-in screen shown"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(temp / "main.png"));
    // To look at: TARN_TEST_PICTURES=<folder> keeps the picture and the data folder.
    if (const char* keep = std::getenv("TARN_TEST_PICTURES")) {
        std::error_code ec;
        std::filesystem::copy(temp / "main.png", std::filesystem::path(keep) / "main.png",
                              std::filesystem::copy_options::overwrite_existing, ec);
        std::filesystem::copy(temp / "data", std::filesystem::path(keep) / "data",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, ec);
    }
}

TEST_F(GameStartupWindowTest, AFreshDataFolderEndsOnTheSignInScreen) {
    const auto run =
        TestSupport::RunTarn({"--frames", "240", "--screenshot", (temp / "auth.png").string()}, temp / "first.log");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Sign-in screen shown"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(temp / "auth.png"));
}

}  // namespace

TEST(GameWithoutDisplay, SaysSoAndExitsNonZero) {
    TestSupport::TempFolder temp;
    const char* display = std::getenv("DISPLAY");
    const std::string saved = display ? display : "";
    ::unsetenv("DISPLAY");
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    const auto run = TestSupport::RunTarn({"--frames", "60"}, temp / "out.log", std::chrono::seconds(60));
    if (!saved.empty()) ::setenv("DISPLAY", saved.c_str(), 1);
    ::unsetenv("SDL_VIDEODRIVER");
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("no display"), std::string::npos) << run.output;
}
