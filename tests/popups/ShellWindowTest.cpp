// The shell in a real window under Xvfb: the splash on the main canvas at
// two window sizes, two popups with the dimmer under the top one only, the
// splash after a locale switch, and a click pushed through SDL's event queue
// on a popup button. Each picture is saved in the working directory as
// shell_*.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <nlohmann/json.hpp>

#include "app/analytics/AnalyticsController.h"
#include "app/analytics/DesignAnalyticsService.h"
#include "app/popups/PopUpsController.h"
#include "app/screens/MainCanvas.h"
#include "app/screens/Screen_Splash.h"
#include "app/screens/ScreensController.h"
#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Window.h"
#include "engine/ui/UI.h"
#include "engine/ui/interaction/EventSystem.h"
#include "localization/TARNStyles.h"
#include "localization/components/TARNText.h"
#include "popups/PopupTypes.h"
#include "popups/Popup_GenericMessage.h"
#include "popups/Popup_GenericWebError.h"
#include "tests/support/PointerEvents.h"
#include "tests/support/PackagedContent.h"
#include "tests/support/TempFolder.h"

namespace {

using Engine::CapturedImage;
using Engine::Color;
using TARN::UI::MainCanvas;
using TARN::UI::PopUpsController;
using TARN::UI::ScreensController;

struct Box {
    int count = 0;
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    void Add(int x, int y) {
        ++count;
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    float CenterX() const { return (x0 + x1) * 0.5f; }
    float CenterY() const { return (y0 + y1) * 0.5f; }
};

// Pixels of the title's gold.
bool Gold(const Color& c) {
    return c.r > 0.8f && c.g > 0.6f && c.b < 0.45f;
}
// Pixels of white text.
bool White(const Color& c) {
    return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f;
}

class ShellWindowTest : public ::testing::Test {
protected:
    void Open(int width, int height) {
        if (!Engine::Window::IsDisplayAvailable()) GTEST_SKIP() << "no display (run under xvfb-run)";
        TestSupport::UsePackagedContent();
        Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
        Engine::FileSystem::SetDataDirOverride(dataDir.Path());
        TARN::Popups::RegisterPopupTypes();
        Engine::ApplicationSettings settings;
        settings.batchmode = false;
        settings.firstScene = -1;
        app = std::make_unique<Engine::Application>(settings);
        app->Startup();
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Auth"));
        Engine::WindowSettings w;
        w.width = width;
        w.height = height;
        render = Engine::RenderSystem::Create(w);
        if (!render) GTEST_SKIP() << "no OpenGL 3.3 core context";
        Engine::UI::EventSystem::EnsureExists();
        Engine::UI::EventSystem::AttachTo(*render);
        auto* styles = TARN::Settings::TARNStyles::Instance();
        styles->SetCurrentLocale(styles->GetLocaleFromLanguageCode("en"));
        ASSERT_NE(MainCanvas::Instance(), nullptr);
        screens = ScreensController::instance();
        popups = PopUpsController::Get();
        ASSERT_NE(screens, nullptr);
        ASSERT_NE(popups, nullptr);
        screens->Show<TARN::UI::Screen_Splash>();
        ASSERT_TRUE(screens->IsCurrentScreenOfType<TARN::UI::Screen_Splash>());
    }
    void Close() {
        TARN::Analytics::AnalyticsController::Reset();
        render.reset();
        app.reset();
        Engine::FileSystem::SetDataDirOverride({});
    }
    void TearDown() override { Close(); }

    CapturedImage Draw(const std::string& file) {
        app->Frame();
        app->Frame();  // texts settle their style on their first frame
        render->DrawFrame();
        CapturedImage image = Engine::ScreenCapture::ReadScreen();
        render->Present();
        Engine::ScreenCapture::WritePNG((std::filesystem::current_path() / file).string(), image);
        return image;
    }
    float Scale() const { return MainCanvas::Instance()->Canvas()->GetScaleFactor(); }
    // Window pixels (from the top left) of a canvas point given from the centre.
    glm::vec2 ToPixels(const CapturedImage& image, glm::vec2 canvasPoint) const {
        return {image.width * 0.5f + canvasPoint.x * Scale(), image.height * 0.5f - canvasPoint.y * Scale()};
    }
    static Box Find(const CapturedImage& image, bool (*test)(const Color&), glm::vec2 from = {0, 0},
                    glm::vec2 to = {1e9f, 1e9f}) {
        Box box;
        for (int y = std::max(0, int(from.y)); y < std::min(image.height, int(to.y)); ++y)
            for (int x = std::max(0, int(from.x)); x < std::min(image.width, int(to.x)); ++x)
                if (test(image.At(x, y))) box.Add(x, y);
        return box;
    }

    TestSupport::TempFolder dataDir;
    std::unique_ptr<Engine::Application> app;
    std::unique_ptr<Engine::RenderSystem> render;
    ScreensController* screens = nullptr;
    PopUpsController* popups = nullptr;
};

// The scaler keeps the layout: at both sizes the title sits centred, 40
// canvas units above the middle, and spans the same share of the window.
TEST_F(ShellWindowTest, TheSplashKeepsItsLayoutAtTwoWindowSizes) {
    std::vector<float> shares;
    for (const glm::ivec2 size : {glm::ivec2{1280, 720}, glm::ivec2{1920, 1080}}) {
        SCOPED_TRACE(size.x);
        Close();
        Open(size.x, size.y);
        if (IsSkipped()) return;
        const CapturedImage image =
            Draw("shell_splash_" + std::to_string(size.x) + "x" + std::to_string(size.y) + ".png");
        EXPECT_FLOAT_EQ(Scale(), size.x / 2408.0f);
        // The first screen gave the canvas the UI camera.
        Engine::Camera* camera = MainCanvas::Instance()->Canvas()->worldCamera.Get();
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(camera->GetGameObject()->GetTag(), "UICamera");
        EXPECT_EQ(camera->cullingMask, 1u << TARN::UI::ScreenBase::UI_LAYER);
        EXPECT_FLOAT_EQ(camera->depth, -1.0f);

        const Box title = Find(image, Gold);
        ASSERT_GT(title.count, 500);
        const glm::vec2 topLeft = ToPixels(image, {-800, 140}), bottomRight = ToPixels(image, {800, -60});
        EXPECT_GE(title.x0, topLeft.x);
        EXPECT_LE(title.x1, bottomRight.x);
        EXPECT_GE(title.y0, topLeft.y);
        EXPECT_LE(title.y1, bottomRight.y);
        EXPECT_NEAR(title.CenterX(), image.width * 0.5f, image.width * 0.01f);
        EXPECT_NEAR(title.CenterY(), ToPixels(image, {0, 40}).y, image.height * 0.02f);
        shares.push_back(float(title.x1 - title.x0) / image.width);
        // The subtitle in white below the title.
        EXPECT_GT(Find(image, White, ToPixels(image, {-900, -50}), ToPixels(image, {900, -190})).count, 500);
    }
    ASSERT_EQ(shares.size(), 2u);
    EXPECT_GT(shares[0], 0.08f);
    EXPECT_NEAR(shares[1], shares[0], 0.01f);
}

// Two popups: the lower (the web error, the wider panel) is dimmed where it
// shows beside the upper one; the upper is not; the splash behind is dimmed
// once, with the colour mapped to its background.
TEST_F(ShellWindowTest, TwoPopupsWithTheDimmerUnderTheTopOnly) {
    Open(1280, 720);
    if (IsSkipped()) return;
    const CapturedImage before = Draw("shell_splash_before_popups.png");

    auto* error = popups->Show<TARN::Popups::Popup_GenericWebError>();
    error->Setup(TARN::API::Transport::TARNWebResult<>("http://127.0.0.1:9/profile",
                                                       TARN::API::Transport::TransferResult::ConnectionError,
                                                       0, "GET", {}, "timed out"),
                 {}, {});
    TARN::Popups::GenericMessageData data;
    data.titleTextKey = "Popups/Message/Title";
    data.bodyTextKey = "Popups/Message/Body";
    popups->Show<TARN::Popups::Popup_GenericMessage>(data);
    ASSERT_EQ(popups->Stack().size(), 2u);
    const CapturedImage after = Draw("shell_two_popups.png");

    const Color dimmer = popups->BackgroundImage()->GetComponent<Engine::UI::Image>()->GetColor();
    EXPECT_NEAR(dimmer.a, 0.7f, 1e-4f) << "the splash background's colour";
    // A corner of the splash: covered by exactly one dimmer layer.
    const Color c0 = before.At(10, 10), c1 = after.At(10, 10);
    ASSERT_GT(c0.g - dimmer.g, 0.05f);
    const float measured = (c0.g - c1.g) / (c0.g - dimmer.g);
    EXPECT_NEAR(measured, 0.7f, 0.06f) << "two layers would give 0.91";

    // Beside the upper panel the lower panel shows, dimmed; the upper is not.
    const Color panel{0.13f, 0.16f, 0.22f, 1.0f};
    const glm::vec2 lowerOnly = ToPixels(after, {675, 0}), upper = ToPixels(after, {560, 150});
    const Color lower = after.At(int(lowerOnly.x), int(lowerOnly.y)),
                top = after.At(int(upper.x), int(upper.y));
    EXPECT_NEAR(top.b, panel.b, 0.03f);
    EXPECT_NEAR(lower.b, panel.b * 0.3f + dimmer.b * 0.7f, 0.03f);
}

// The same splash after a switch to Hindi: the subtitle's text and font
// change, and its pixels stay inside the subtitle's rectangle.
TEST_F(ShellWindowTest, TheSplashFollowsALocaleSwitch) {
    Open(1280, 720);
    if (IsSkipped()) return;
    Engine::GameObject* subtitle = screens->Current()->GetTransform()->Find("Subtitle")->GetGameObject();
    auto* text = subtitle->GetComponent<Engine::UI::Text>();
    const CapturedImage english = Draw("shell_splash_en.png");
    EXPECT_EQ(text->GetText(), "Football without limits");
    const std::string englishFont = text->GetFontName();

    auto* styles = TARN::Settings::TARNStyles::Instance();
    styles->SetCurrentLocale(styles->GetLocaleFromLanguageCode("hi"));
    const CapturedImage hindi = Draw("shell_splash_hi.png");
    EXPECT_EQ(text->GetText(), "बिना सीमाओं का फ़ुटबॉल");
    EXPECT_EQ(text->GetFontName(), "NotoSansDevanagari-Bold");
    EXPECT_NE(text->GetFontName(), englishFont);

    const glm::vec2 from = ToPixels(hindi, {-900, -50}), to = ToPixels(hindi, {900, -190});
    const Box en = Find(english, White, from, to), hi = Find(hindi, White, from, to);
    EXPECT_GT(en.count, 500);
    EXPECT_GT(hi.count, 500);
    EXPECT_NE(en.count, hi.count);
    styles->SetCurrentLocale(styles->GetLocaleFromLanguageCode("en"));
}

void PushMouse(Uint32 type, glm::vec2 at) {
    TestSupport::PushMouse(type, static_cast<int>(at.x), static_cast<int>(at.y));
}

// A press and release pushed through SDL's queue on the message popup's
// confirm button: the caller's action runs and the click is reported with
// the popup and the button.
TEST_F(ShellWindowTest, AClickOnAPopupButtonRunsItsActionAndIsReported) {
    Open(1280, 720);
    if (IsSkipped()) return;
    TARN::Analytics::AnalyticsController::Initialize(true, "STAGING");
    int confirmed = 0;
    TARN::Popups::GenericMessageData data;
    data.titleTextKey = "Popups/Message/Title";
    data.bodyTextKey = "Popups/Message/Body";
    data.onConfirmButtonClicked = [&] { ++confirmed; };
    auto* popup = popups->Show<TARN::Popups::Popup_GenericMessage>(data);
    Draw("shell_message_popup.png");

    glm::vec3 corners[4];
    popup->ConfirmButton()->GetGameObject()->GetComponent<Engine::UI::RectTransform>()->GetWorldCorners(
        corners);
    const glm::vec2 center{(corners[0].x + corners[2].x) * 0.5f,
                           720 - 1 - (corners[0].y + corners[2].y) * 0.5f};
    PushMouse(SDL_MOUSEMOTION, center);
    PushMouse(SDL_MOUSEBUTTONDOWN, center);
    app->Frame();
    PushMouse(SDL_MOUSEBUTTONUP, center);
    app->Frame();

    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(popups->Top(), popup) << "the action decides whether the popup closes";
    std::vector<std::string> events;
    std::ifstream in(TARN::Analytics::DesignAnalyticsService::EventsFilePath());
    for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line)["event"]);
    EXPECT_NE(
        std::find(events.begin(), events.end(), "Interaction:Screen:Popup_GenericMessage:Button_Confirm"),
        events.end());

    // A press on the dimmer beside the panel closes the popup.
    PushMouse(SDL_MOUSEBUTTONDOWN, {10, 10});
    app->Frame();
    PushMouse(SDL_MOUSEBUTTONUP, {10, 10});
    app->Frame();
    EXPECT_EQ(popups->Top(), nullptr);
    EXPECT_FALSE(popups->BackgroundImage()->ActiveSelf());
}

}  // namespace
