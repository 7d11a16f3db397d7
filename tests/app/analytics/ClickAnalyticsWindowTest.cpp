// A press and release pushed through SDL's event queue in a real window
// (Xvfb) click a button on a screen: its own handler runs and both analytics
// paths write a line naming the screen and the button.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <nlohmann/json.hpp>

#include "app/analytics/AnalyticOnClick.h"
#include "app/analytics/AnalyticsController.h"
#include "app/analytics/DesignAnalyticsService.h"
#include "app/analytics/EventAnalyticsController.h"
#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/UI.h"
#include "engine/ui/interaction/Button.h"
#include "engine/ui/interaction/EventSystem.h"
#include "tests/support/PackagedContent.h"
#include "tests/support/PointerEvents.h"

namespace {

using TestSupport::PushMouse;

using namespace Engine::UI;
using Engine::GameObject;
using TARN::Analytics::AnalyticsController;

// Runs a click the whole way: SDL mouse events enter the queue, a frame hands them to the event
// system, the raycast finds the button, and its listeners run. Two independent analytics paths
// listen, and each writes JSON lines to a file of its own, which ReadLines parses after the
// clicks. The fixture needs a display and an OpenGL context and skips the test without them. The
// order matters: the button must exist before the analytics are attached to it, and one frame must
// be laid out before the first mouse event.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

class ClickAnalyticsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp leaves out the test body, but TearDown still runs, so it has to cope
        // with app and render being null and dataDir being empty.
        if (!Engine::Window::IsDisplayAvailable()) GTEST_SKIP() << "no display (run under xvfb-run)";
        TestSupport::UsePackagedContent();
        Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
        // The random number and the process id keep parallel runs from sharing a folder, and with
        // it the line counts.
        dataDir = std::filesystem::temp_directory_path() /
                  ("tarn-click-" + std::to_string(std::random_device{}()) + "-" + std::to_string(::getpid()));
        Engine::FileSystem::SetDataDirOverride(dataDir);
        Engine::ApplicationSettings settings;
        settings.batchmode = false;
        settings.firstScene = -1;
        app = std::make_unique<Engine::Application>(settings);
        app->Startup();
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Menu"));
        RegisterUIComponentTypes();
        Engine::WindowSettings w;
        w.width = 1280;
        w.height = 720;
        render = Engine::RenderSystem::Create(w);
        if (!render) GTEST_SKIP() << "no OpenGL 3.3 core context";
        EventSystem::EnsureExists();
        EventSystem::AttachTo(*render);
    }
    void TearDown() override {
        AnalyticsController::Reset();
        // The render system was created after the application and is released before it.
        render.reset();
        app.reset();
        Engine::FileSystem::SetDataDirOverride({});
        // With an error code, remove_all reports a failed clean-up there instead of throwing out
        // of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    std::filesystem::path dataDir;
    std::unique_ptr<Engine::Application> app;
    std::unique_ptr<Engine::RenderSystem> render;
};

TEST_F(ClickAnalyticsWindowTest, AClickedButtonRunsItsHandlerAndIsReportedWithItsScreen) {
    // The canvas scales from 2408x1080 to the 1280x720 window, by 0.53 across and 0.67 down.
    // Whichever ratio is used or mixed, the 600x200 button covers about 319 to 400 by 106 to 133
    // pixels around the centre, so a click at 640,360 hits it and one at 40,40 misses.
    GameObject* canvasObject = GameObject::Create("MainCanvas");
    canvasObject->AddComponent<RectTransform>();
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {2408, 1080};
    canvasObject->AddComponent<Canvas>();
    GameObject* screen = GameObject::Create("Screen_LeagueHome", canvasObject->GetTransform());
    screen->AddComponent<RectTransform>()->StretchToParent();
    GameObject* play = GameObject::Create("Button_Play", screen->GetTransform());
    auto* rect = play->AddComponent<RectTransform>();
    rect->SetSizeDelta({600, 200});
    play->AddComponent<Image>();
    auto* button = play->AddComponent<Button>();
    int pressed = 0;
    button->onClick.AddListener([&] { ++pressed; });

    // The two paths start separately: this component writes the event file, and the static
    // AnalyticsController below writes the design file.
    auto* backEnd =
        GameObject::Create("EventAnalytics")->AddComponent<TARN::Analytics::EventAnalyticsController>();
    backEnd->Initialize(true, "STAGING");
    AnalyticsController::Initialize(true, "STAGING");
    // Called after the button was created under the screen, since it works on the buttons found
    // there. The name passed in is the one that appears in both files.
    TARN::Analytics::AnalyticOnClick::AddToButtons(screen, "Screen_LeagueHome");

    app->Frame();  // laid out and drawn once, so the raycast sees the button
    PushMouse(SDL_MOUSEMOTION, 640, 360);
    // Press and release go into separate frames here, so the button has to remember the press
    // until the next frame. The click beside it puts both into one frame.
    PushMouse(SDL_MOUSEBUTTONDOWN, 640, 360);
    app->Frame();
    PushMouse(SDL_MOUSEBUTTONUP, 640, 360);
    app->Frame();
    // A click beside the button reaches nothing.
    PushMouse(SDL_MOUSEBUTTONDOWN, 40, 40);
    PushMouse(SDL_MOUSEBUTTONUP, 40, 40);
    app->Frame();

    EXPECT_EQ(pressed, 1);
    const auto design = ReadLines(TARN::Analytics::DesignAnalyticsService::EventsFilePath());
    // One line, as for pressed above, shows that the second click was not reported either.
    ASSERT_EQ(design.size(), 1u);
    EXPECT_EQ(design[0]["event"], "Interaction:Screen:Screen_LeagueHome:Button_Play");
    const auto events = ReadLines(TARN::Analytics::EventAnalyticsController::EventsFilePath());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event"], "Interaction");
    EXPECT_EQ(events[0]["parameters"]["screen_name"], "Screen_LeagueHome");
    EXPECT_EQ(events[0]["parameters"]["InteractionEventType"], "Button_Play");
}

}  // namespace
