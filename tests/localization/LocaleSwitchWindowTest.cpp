// A heading in a real window under Xvfb, drawn in English and again after a
// switch to Hindi: the text is inside its rectangle both times, and the
// second picture is in Devanagari (whose headline stroke joins the letters
// of a word into long horizontal runs that Latin letters never make).
// The pictures are saved as locale_switch_en.png and locale_switch_hi.png in
// the working directory.
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Window.h"

#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "engine/ui/UI.h"
#include "localization/TARNStyles.h"
#include "localization/components/TARNText.h"
#include "tests/support/PackagedContent.h"

namespace {

using namespace Engine::UI;
using Engine::Color;
using Engine::GameObject;
using TARN::Settings::StyleType;
using TARN::Settings::TARNStyles;

// batchmode is off because this test needs a real window, unlike the headless fixture used by the
// other localization tests. The fixture creates its own scene after startup.
Engine::ApplicationSettings WindowedSettings() {
    Engine::ApplicationSettings s;
    s.batchmode = false;
    s.firstScene = -1;
    return s;
}

// Filled by Measure from one captured picture. Runs are counted within a single row and over the
// whole image, not just the rectangle.
struct TextMeasure {
    int inside = 0;      // text pixels inside the rectangle
    int outside = 0;     // text pixels elsewhere
    int longestRun = 0;  // longest horizontal run of text pixels
};

class LocaleSwitchWindowTest : public ::testing::Test {
protected:
    // Runs before SetUp, so the application is started and a scene exists even when the test is
    // then skipped for want of a display.
    LocaleSwitchWindowTest() : app(WindowedSettings()) {
        Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
        app.Startup();
        Engine::SceneManager::CreateScene("UI");
        RegisterUIComponentTypes();
    }

    // The main canvas: 2408 x 1080 reference, matched on width.
    static Canvas* MakeCanvas() {
        GameObject* go = GameObject::Create("Main");
        go->AddComponent<RectTransform>();
        auto* scaler = go->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {2408, 1080};
        scaler->matchWidthOrHeight = 0.0f;
        return go->AddComponent<Canvas>();
    }
    static RectTransform* MakeRect(Canvas* canvas, const char* name, glm::vec2 position, glm::vec2 size) {
        auto* rect = GameObject::Create(name, canvas->GetTransform())->AddComponent<RectTransform>();
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return rect;
    }

    // A machine without a display or a suitable OpenGL context skips the test instead of failing
    // it. The display is checked first, before a window is asked for. TearDown still runs after a
    // skip, when render is null and the reset does nothing.
    void SetUp() override {
        if (!Engine::Window::IsDisplayAvailable()) GTEST_SKIP() << "no display (run under xvfb-run)";
        TestSupport::UsePackagedContent();
        Engine::WindowSettings w;
        w.width = 1280;
        w.height = 720;
        render = Engine::RenderSystem::Create(w);
        if (!render) GTEST_SKIP() << "no OpenGL 3.3 core context";
    }
    void TearDown() override { render.reset(); }

    // Frame lets the application update before the picture is drawn, so a locale change made just
    // before shows up in it. The screen is read before Present, because OpenGL leaves the back
    // buffer undefined after a swap.
    Engine::CapturedImage Draw(const char* file) {
        app.Frame();
        render->DrawFrame();
        Engine::CapturedImage image = Engine::ScreenCapture::ReadScreen();
        render->Present();
        Engine::ScreenCapture::WritePNG((std::filesystem::current_path() / file).string(), image);
        return image;
    }

    // The rectangle in pixels from the top left: canvas units from the centre, scaled.
    static TextMeasure Measure(const Engine::CapturedImage& image, float scale, glm::vec2 center,
                               glm::vec2 size) {
        // Canvas y grows upwards and image rows grow downwards, hence the minus in y0 and y1. For
        // a 1280 x 720 image, scale 0.5316, centre (0, 100) and size (1800, 260), x runs from
        // about 161.6 to 1118.4 and y from about 237.7 to 375.9.
        const float x0 = image.width * 0.5f + (center.x - size.x * 0.5f) * scale;
        const float x1 = image.width * 0.5f + (center.x + size.x * 0.5f) * scale;
        const float y0 = image.height * 0.5f - (center.y + size.y * 0.5f) * scale;
        const float y1 = image.height * 0.5f - (center.y - size.y * 0.5f) * scale;
        TextMeasure m;
        for (int y = 0; y < image.height; ++y) {
            // Declared inside the row loop, so a run cannot carry over from the end of one row to
            // the start of the next.
            int run = 0;
            for (int x = 0; x < image.width; ++x) {
                // The text is drawn in white, so green alone tells it from a dark background. Edge
                // pixels blended to half brightness or less do not count.
                const bool ink = image.At(x, y).g > 0.5f;
                const bool in = x >= x0 && x < x1 && y >= y0 && y < y1;
                (in ? m.inside : m.outside) += ink;
                run = ink ? run + 1 : 0;
                m.longestRun = std::max(m.longestRun, run);
            }
        }
        return m;
    }

    // Declared before render, so it is destroyed after it; TearDown also drops the render system
    // while the application still exists.
    Engine::Application app;
    std::unique_ptr<Engine::RenderSystem> render;
};

TEST_F(LocaleSwitchWindowTest, AHeadingFollowsTheLocaleInTextAndScript) {
    TARNStyles* styles = TARNStyles::Instance();
    ASSERT_NE(styles, nullptr);
    // Sets a known starting language, so the result does not depend on what the current locale was
    // before.
    styles->SetCurrentLocale(styles->GetLocaleFromLanguageCode("en"));

    Canvas* canvas = MakeCanvas();
    const glm::vec2 center{0, 100}, size{1800, 260};
    RectTransform* rect = MakeRect(canvas, "Subtitle", center, size);
    auto* heading = rect->GetGameObject()->AddComponent<TARN::UI::Components::TARNHeadingText>();
    heading->SetStyleType(StyleType::Display_Bold_L);
    heading->SetLocaleItemKey("Splash/Subtitle");
    // The same Text object is checked after the switch, which shows that the existing component
    // was updated and not replaced.
    Engine::UI::Text* text = heading->GetTextRenderer();
    text->SetHorizontalAlignment(Engine::UI::Text::HorizontalAlignment::Center);
    text->SetVerticalAlignment(Engine::UI::Text::VerticalAlignment::Middle);
    text->SetColor(Color::white());

    const Engine::CapturedImage english = Draw("locale_switch_en.png");
    // Read after the first Draw, when a frame has already run for the canvas.
    const float scale = canvas->GetScaleFactor();
    const TextMeasure en = Measure(english, scale, center, size);
    EXPECT_EQ(text->GetText(), "Football without limits");
    // Guards against a blank picture, for which the check on outside pixels would pass as well.
    EXPECT_GT(en.inside, 2000);
    EXPECT_EQ(en.outside, 0);

    // Nothing but the locale changes here: the heading is not touched, so its new text and font
    // must come from the switch itself.
    styles->SetCurrentLocale(styles->GetLocaleFromLanguageCode("hi"));
    const Engine::CapturedImage hindi = Draw("locale_switch_hi.png");
    const TextMeasure hi = Measure(hindi, scale, center, size);
    EXPECT_EQ(text->GetText(), "बिना सीमाओं का फ़ुटबॉल");
    EXPECT_EQ(text->GetFontName(), "NotoSansDevanagari-Bold");
    EXPECT_GT(hi.inside, 2000);
    EXPECT_EQ(hi.outside, 0);
    // Compared with the English picture, not a fixed length, so it does not depend on the scale.
    // With an English run of 20 pixels the Hindi one must reach at least 41.
    EXPECT_GT(hi.longestRun, 2 * en.longestRun) << "no Devanagari headline stroke";
}

}  // namespace
