// A canvas drawn in a real window under Xvfb and read back: simple, sliced
// and filled images, a stencil mask, a rectangular clip and a raw image of a
// render texture, each judged by the colour inside its expected rectangle.
// The picture is saved as ui_canvas.png in the working directory.
#include <cmath>
#include <filesystem>

#include <SDL2/SDL.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Window.h"
#include "tests/engine/ui/UIFixture.h"
#include "tests/support/PackagedContent.h"

namespace UITests {
namespace {

// Draws canvases in a real window and compares pixels read back from the screen with expected
// colours. The fixture starts the application with windowed settings, creates the renderer, and
// skips the test where no display or context is available. Each test builds its images, draws and
// captures a frame, then converts points in canvas units to pixels using the canvas's current
// scale. A frame must therefore have been laid out before points are looked up.
Engine::ApplicationSettings WindowedSettings() {
    Engine::ApplicationSettings s = HeadlessSettings();
    s.batchmode = false;
    return s;
}

// Compares red, green and blue with a tolerance of just under 0.1 and ignores alpha. That is still
// tight enough to tell the 0.2 grey background from black.
bool Near(Color a, Color b) {
    return std::abs(a.r - b.r) < 0.1f && std::abs(a.g - b.g) < 0.1f && std::abs(a.b - b.b) < 0.1f;
}

constexpr Color kCameraGrey{0.2f, 0.2f, 0.2f, 1};
constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1}, kYellow{1, 1, 0, 1};
constexpr Color kMagenta{1, 0, 1, 1}, kCyan{0, 1, 1, 1}, kOrange{1, 0.5f, 0, 1};

class CanvasWindowTest : public UITest {
protected:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 360;

    // The base fixture takes the settings in its constructor, so windowed mode must be chosen
    // here; SetUp would be too late.
    CanvasWindowTest() : UITest(WindowedSettings()) {}

    void SetUp() override {
        if (!Engine::Window::IsDisplayAvailable()) GTEST_SKIP() << "no display (run under xvfb-run)";
        TestSupport::UsePackagedContent();
        Engine::WindowSettings w;
        w.width = kWidth;
        w.height = kHeight;
        render = Engine::RenderSystem::Create(w);
        // Skipping in SetUp keeps the test body from running, so the tests can use `render`
        // without a null check.
        if (!render) GTEST_SKIP() << "no OpenGL 3.3 core context";
    }
    // Also runs after a skipped SetUp, where `render` may be null and reset does nothing. The
    // renderer goes while the base fixture's `app` still exists.
    void TearDown() override { render.reset(); }

    // Reads the frame just drawn (before the swap).
    Engine::CapturedImage DrawAndRead() {
        app.Frame();  // layout, then the frame drawn and swapped
        // The frame is drawn again because a swap leaves the back buffer's contents undefined; the
        // capture has to come between this draw and Present.
        render->DrawFrame();
        Engine::CapturedImage image = Engine::ScreenCapture::ReadScreen();
        render->Present();
        return image;
    }

    // The colour at a point in canvas units from the canvas centre.
    Color At(const Engine::CapturedImage& image, Canvas* canvas, glm::vec2 canvasPoint) {
        const float s = canvas->GetScaleFactor();
        const glm::vec2 pixel = glm::vec2(image.width, image.height) * 0.5f + canvasPoint * s;
        // Canvas y points up while image rows count from the top, hence the flip. In the 640 x 360
        // window the scale is about 0.266, so canvas point (-800, 300) becomes pixel (107.4,
        // 259.7), which is column 107, row 100.
        return image.At(static_cast<int>(pixel.x), image.height - 1 - static_cast<int>(pixel.y));
    }

    std::unique_ptr<Engine::RenderSystem> render;
};

TEST_F(CanvasWindowTest, ImagesMasksAndClipsDrawWhereTheirRectanglesAre) {
    Canvas* canvas = MakeCanvas("Main", 0, {2408, 1080});
    // Drawing through the UI camera is what puts the camera's grey behind the images; the probes
    // for empty places rely on it.
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = UICamera::FindOrCreate();
    auto sprite = [](const char* name) {
        auto s = Sprite::Load(std::string("UI/Sprites/Common/") + name);
        // A non-fatal check, since a fatal one cannot be used in a lambda that returns a value. A
        // missing sprite is reported by name and the test carries on.
        EXPECT_NE(s, nullptr) << name;
        return s;
    };

    Image* simple = MakeImage(canvas, "Simple", {-800, 300}, {400, 300}, kRed);
    simple->SetSprite(sprite("White"));
    Image* sliced = MakeImage(canvas, "Sliced", {-200, 300}, {500, 300}, kBlue);
    sliced->SetSprite(sprite("Panel"));
    sliced->SetType(ImageType::Sliced);
    sliced->SetPixelsPerUnitMultiplier(0.25f);  // corners 80 units round, so they show at this scale
    Image* bar = MakeImage(canvas, "Bar", {400, 300}, {500, 300}, kGreen);
    bar->SetType(ImageType::Filled);
    bar->SetFillMethod(FillMethod::Horizontal);
    // The bar spans x 150 to 650, so half of it ends at 400; the probes at 200 and 600 fall on
    // either side.
    bar->SetFillAmount(0.5f);
    Image* dial = MakeImage(canvas, "Dial", {900, 300}, {300, 300}, kYellow);
    dial->SetType(ImageType::Filled);
    dial->SetFillOrigin(2);  // from the top, clockwise: the upper-right quarter
    // The probe 100 units right and up of the centre is about 141 units away, just inside the
    // circle's radius of 150.
    dial->SetFillAmount(0.25f);
    dial->SetSprite(sprite("Circle"));

    // The generated button, border and icons along the middle.
    Image* button = MakeImage(canvas, "Button", {-850, 0}, {420, 130});
    button->SetSprite(sprite("Button"));
    button->SetType(ImageType::Sliced);
    button->SetPixelsPerUnitMultiplier(0.5f);
    Image* border = MakeImage(canvas, "Border", {-350, 0}, {420, 130}, kYellow);
    border->SetSprite(sprite("Border"));
    border->SetType(ImageType::Sliced);
    border->SetPixelsPerUnitMultiplier(0.5f);
    float iconX = 0;
    for (const char* icon : {"IconClose", "IconBack", "IconCheck", "IconCoin", "IconStar", "PanelOutline"}) {
        Image* i = MakeImage(canvas, icon, {iconX, 0}, {130, 130});
        i->SetSprite(sprite(icon));
        // Icons 130 wide at a step of 170 leave gaps of 40, and the first sits at the canvas
        // centre, where the cross is probed.
        iconX += 170;
    }

    Image* circle = MakeImage(canvas, "CircleMask", {-500, -300}, {400, 400});
    circle->SetSprite(sprite("Circle"));
    circle->GetGameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    // Larger than the circle on purpose: the probe at offset (180, 180) is inside this square but
    // about 255 units from the centre, beyond the mask's radius of 200.
    MakeImage(circle, "Masked", {0, 0}, {600, 600}, kMagenta);

    RectTransform* viewport = MakeRect(canvas, "Viewport", {200, -300}, {400, 200});
    viewport->GetGameObject()->AddComponent<RectMask2D>();
    // The viewport covers y -400 to -200 while this child reaches up to 100. Without the clip it
    // would cover the probe at y -150 and the close icon.
    MakeImage(viewport, "Clipped", {0, 0}, {800, 800}, kCyan);

    // A camera that draws only its clear colour into a texture, shown raw.
    auto target = std::make_shared<Engine::RenderTexture>(64, 64);
    auto* textureCamera = GameObject::Create("TextureCamera")->AddComponent<Engine::Camera>();
    textureCamera->targetTexture = target;
    textureCamera->cullingMask = 0;
    textureCamera->backgroundColor = kOrange;
    RectTransform* raw = MakeRect(canvas, "Raw", {800, -300}, {300, 300});
    raw->GetGameObject()->AddComponent<RawImage>()->SetTexture(target);

    const Engine::CapturedImage image = DrawAndRead();
    ASSERT_EQ(image.width, kWidth);
    // Saved before the probes are judged, so the picture is there to look at when one fails.
    Engine::ScreenCapture::WritePNG((std::filesystem::current_path() / "ui_canvas.png").string(), image);

    struct Probe {
        const char* what;
        glm::vec2 point;  // canvas units from the centre
        Color expect;
    };
    const Probe probes[] = {
        {"simple image", {-800, 300}, kRed},
        {"outside everything", {-1150, 0}, kCameraGrey},
        {"sliced middle", {-200, 300}, kBlue},
        {"sliced edge, between the corners", {-200, 300 + 140}, kBlue},
        {"sliced rounded corner", {-200 - 245, 300 + 145}, kCameraGrey},
        {"filled half", {400 - 200, 300}, kGreen},
        {"unfilled half", {400 + 200, 300}, kCameraGrey},
        {"radial quarter", {900 + 100, 300 + 100}, kYellow},
        {"radial outside the quarter", {900 - 100, 300 + 100}, kCameraGrey},
        {"inside the circle mask", {-500, -300}, kMagenta},
        {"masked child outside the circle", {-500 + 180, -300 + 180}, kCameraGrey},
        {"inside the clip", {200 + 150, -300}, kCyan},
        {"clipped away", {200, -300 + 150}, kCameraGrey},
        {"raw render texture", {800, -300}, kOrange},
        {"button face", {-850, 0}, Color{0.9f, 0.9f, 0.9f, 1}},
        {"hollow border", {-350, 0}, kCameraGrey},
        {"border frame", {-350 - 205, 0}, kYellow},
        {"close icon's cross", {0, 0}, Color::white()},
        {"close icon's corner", {0 - 60, 0 + 20}, kCameraGrey},
    };
    for (const Probe& p : probes) {
        const Color got = At(image, canvas, p.point);
        EXPECT_TRUE(Near(got, p.expect)) << p.what << ": got (" << got.r << ", " << got.g << ", " << got.b << ")";
    }
}

TEST_F(CanvasWindowTest, AWindowResizeRescalesTheCanvas) {
    Canvas* canvas = MakeCanvas("Main", 0, {2408, 1080});
    MakeImage(canvas, "Block", {-800, 0}, {400, 400}, kRed);
    DrawAndRead();
    EXPECT_NEAR(canvas->GetScaleFactor(), 640.0f / 2408.0f, 1e-4f);

    SDL_SetWindowSize(render->GetWindow().GetSdlWindow(), 960, 540);
    // A resize may take some frames to arrive, so frames are drawn until the window reports the
    // new width, ten at most.
    for (int i = 0; i < 10 && render->GetWindow().GetWidth() != 960; ++i) DrawAndRead();
    ASSERT_EQ(render->GetWindow().GetWidth(), 960) << "the window manager kept the size";
    // One more frame after the loop, so that the picture judged was laid out and drawn at the size
    // now reported.
    const Engine::CapturedImage image = DrawAndRead();
    EXPECT_NEAR(canvas->GetScaleFactor(), 960.0f / 2408.0f, 1e-4f);
    // The block keeps its place in canvas units: its left edge moves with the scale.
    EXPECT_TRUE(Near(At(image, canvas, {-800 - 190, 0}), kRed));
    // The block's left edge is at -1000, so the two probes stand 10 units, about 4 pixels, on
    // either side of it. This canvas is given no camera, and the background expected is black, not
    // grey.
    EXPECT_TRUE(Near(At(image, canvas, {-800 - 210, 0}), Color::black()));
}

}  // namespace
}  // namespace UITests
