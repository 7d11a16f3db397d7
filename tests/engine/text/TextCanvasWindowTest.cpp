// Texts on a real canvas in a real window (run under xvfb-run): the canvas
// scaler shrinks the 2408 x 1080 reference layout to 1280 x 720, and the
// texts must stay readable and inside their rectangles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Window.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UIFixture.h"

namespace TextTests {
namespace {

using Engine::UI::Text;

Engine::ApplicationSettings Windowed() {
    Engine::ApplicationSettings s;
    s.batchmode = false;
    s.firstScene = -1;
    return s;
}

class TextCanvasWindowTest : public UITests::UITest {
protected:
    TextCanvasWindowTest() : UITest(Windowed()) {}

    void SetUp() override {
        if (!Engine::Window::IsDisplayAvailable()) GTEST_SKIP() << "no display (run under xvfb-run)";
        Engine::WindowSettings w;
        w.width = 1280;
        w.height = 720;
        render = Engine::RenderSystem::Create(w);
        if (!render) GTEST_SKIP() << "no OpenGL 3.3 core context";
        canvas = MakeCanvas("Canvas", 0, {2408, 1080});
        Engine::UI::UISystem::Get();
    }
    void TearDown() override { render.reset(); }

    // A text in a reference-resolution rectangle centred at `position`.
    Text* Label(const std::string& content, const char* font, float size, glm::vec2 position, glm::vec2 box) {
        auto* rect = MakeRect(canvas, "Label", position, box);
        auto* text = rect->GetGameObject()->AddComponent<Text>();
        text->SetFont(font);
        text->SetFontSize(size);
        text->SetText(content);
        return text;
    }

    std::unique_ptr<Engine::RenderSystem> render;
    Engine::UI::Canvas* canvas = nullptr;
};

// Bright pixels inside a rectangle of the picture (x, y from the top left).
int InkIn(const Engine::CapturedImage& image, int x0, int y0, int x1, int y1) {
    int ink = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) ink += image.At(x, y).g > 0.5f;
    return ink;
}

TEST_F(TextCanvasWindowTest, ScreenOfTextsIsDrawnInsideItsRectangles) {
    // Reference units; the window shows them at 1280 / 2408 = 0.53.
    Text* title =
        Label("Welcome to <color=#FFCC00>TARN</color>", "NotoSansDisplay-Bold", 120, {0, 380}, {2200, 180});
    title->SetHorizontalAlignment(Text::HorizontalAlignment::Center);
    title->SetUnderlay({0.3f, 0.4f, 1.0f, 1.0f}, {0.8f, -0.8f}, 0.2f);
    Text* body = Label(
        "Pick your line-up, choose an arena and take on the league. Every match earns coins, "
        "skill points and a place in the season's ranking.",
        "NotoSans-Regular", 48, {0, 120}, {1600, 260});
    body->SetHorizontalAlignment(Text::HorizontalAlignment::Center);
    Text* hindi = Label("अपनी टीम चुनें और लीग में खेलें", "NotoSansDevanagari-Bold", 64, {0, -120}, {1600, 120});
    hindi->SetHorizontalAlignment(Text::HorizontalAlignment::Center);
    Text* small = Label("Small print at 22 reference units: version 1.0, build 42", "NotoSans-Regular", 22,
                        {0, -300}, {1600, 40});
    small->SetHorizontalAlignment(Text::HorizontalAlignment::Center);
    Text* outlined = Label("<b>GOAL!</b>", "NotoSansDisplay-Bold", 150, {0, -460}, {1000, 180});
    outlined->SetHorizontalAlignment(Text::HorizontalAlignment::Center);
    outlined->SetVerticalAlignment(Text::VerticalAlignment::Middle);
    outlined->SetColor({0.2f, 1.0f, 0.4f, 1});
    outlined->SetOutline(0.4f, {0.0f, 0.2f, 0.0f, 1});

    const std::string path = ::testing::TempDir() + "text_canvas.png";
    ASSERT_TRUE(Engine::ScreenCapture::CaptureToPNG(path));
    render->DrawFrame();
    render->Present();
    const Engine::CapturedImage image = Engine::ScreenCapture::ReadPNG(path);
    ASSERT_EQ(image.width, 1280);
    std::printf("canvas text picture: %s\n", path.c_str());

    // Window rows of each rectangle: y_window = 360 - y_ref * 0.5316 (centre), half heights scaled alike.
    const float k = 1280.0f / 2408.0f;
    auto rows = [&](float centre, float height) {
        return std::pair<int, int>{static_cast<int>(360 - (centre + height / 2) * k),
                                   static_cast<int>(360 - (centre - height / 2) * k)};
    };
    auto bodyTopRow = [&] { return rows(120, 260).first; };
    auto bodyBottomRow = [&] { return rows(120, 260).second; };
    for (auto [centre, height] : {std::pair{380.0f, 180.0f},
                                  {120.0f, 260.0f},
                                  {-120.0f, 120.0f},
                                  {-300.0f, 40.0f},
                                  {-460.0f, 180.0f}}) {
        const auto [top, bottom] = rows(centre, height);
        EXPECT_GT(InkIn(image, 0, top, 1280, bottom), 300) << "text centred at " << centre;
    }
    // Glyphs, not filled boxes: the ink covers well under half of the body's
    // inked area (a quad drawn without its atlas page would fill it).
    int x0 = 1280, x1 = 0;
    for (int y = bodyTopRow(); y < bodyBottomRow(); ++y)
        for (int x = 0; x < 1280; ++x)
            if (image.At(x, y).g > 0.5f) x0 = std::min(x0, x), x1 = std::max(x1, x);
    ASSERT_LT(x0, x1);
    const int bodyInk = InkIn(image, x0, bodyTopRow(), x1 + 1, bodyBottomRow());
    EXPECT_LT(bodyInk, (x1 - x0 + 1) * (bodyBottomRow() - bodyTopRow()) * 0.4f);

    // Nothing between the title's box and the body's, nor beside the centred lines.
    const auto [titleTop, titleBottom] = rows(380, 180);
    const auto [bodyTop, bodyBottom] = rows(120, 260);
    EXPECT_EQ(InkIn(image, 0, titleBottom + 2, 1280, bodyTop - 2), 0);
    EXPECT_EQ(InkIn(image, 0, 0, 1280, titleTop - 1), 0);
    EXPECT_EQ(InkIn(image, 0, bodyTop, 1280 / 2 - static_cast<int>(800 * k) - 2, bodyBottom), 0);
}

}  // namespace
}  // namespace TextTests
