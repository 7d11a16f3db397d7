// Draws text from the distance-field atlas in a real window (run under
// xvfb-run) at a tiny and a huge size and saves the picture.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/text/FontLibrary.h"
#include "engine/text/SdfTextShader.h"
#include "engine/text/TextGenerator.h"
#include "engine/text/TextMeshBuilder.h"
#include "tests/engine/render/RenderFixture.h"

namespace TextTests {
namespace {

using namespace Engine::Typesetting;
using RenderTests::kBackground;

class TextWindowTest : public RenderTests::RenderTest {
protected:
    static constexpr int kW = 800;
    static constexpr int kH = 420;

    void SetUp() override {
        RenderTest::SetUp();
        if (IsSkipped()) return;
        render.reset();
        Engine::WindowSettings w;
        w.width = kW;
        w.height = kH;
        render = Engine::RenderSystem::Create(w);
        if (!render) GTEST_SKIP() << "no OpenGL 3.3 core context";
        // An orthographic camera whose world units are window pixels, (0, 0) at the bottom left.
        auto* go = Engine::GameObject::Create("Camera");
        go->GetTransform()->SetPosition({kW / 2.0f, kH / 2.0f, -5});
        auto* camera = go->AddComponent<Engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = kH / 2.0f;
        camera->backgroundColor = kBackground;
    }

    // Adds one renderer per atlas page the text uses.
    void Show(const TextSettings& s, const TextRect& rect) {
        const TextLayoutResult r = TextGenerator::Generate(s, rect);
        for (int page : PagesUsed(r.characters)) {
            auto* go = Engine::GameObject::Create("Text");
            auto* renderer = go->AddComponent<Engine::MeshRenderer>();
            renderer->SetSharedMesh(BuildPageMesh(r.characters, page));
            auto material = s.font->GetMaterial()->Copy();
            material->SetTexture("_MainTex", s.font->GetPage(page));
            renderer->SetSharedMaterial(material);
        }
    }
};

bool IsBackground(Engine::Color c) {
    return RenderTests::Near(c, kBackground, 0.03f);
}
bool IsInk(Engine::Color c) {
    return c.r > 0.97f && c.g > 0.97f && c.b > 0.97f;
}

TEST_F(TextWindowTest, TinyAndHugeTextAreDrawnWithSharpEdges) {
    auto font = FontLibrary::Get("NotoSans-Regular");
    ASSERT_TRUE(font);
    TextSettings small;
    small.font = font;
    small.fontSize = 11;
    small.text = "Tiny 11 px text: The quick brown fox jumps over the lazy dog. <b>Bold</b> <i>italic</i>";
    Show(small, {10, kH - 30, kW - 20, 20});

    TextSettings hindi = small;
    hindi.fontSize = 40;
    hindi.text = "नमस्ते दुनिया — <color=#FFCC00>क्षत्रिय</color>";
    Show(hindi, {10, kH - 90, kW - 20, 60});

    TextSettings huge = small;
    huge.fontSize = 300;
    huge.text = "Ag";
    Show(huge, {10, 0, kW - 20, 330});

    const std::string path = ::testing::TempDir() + "text_scales.png";
    ASSERT_TRUE(Engine::ScreenCapture::CaptureToPNG(path));
    render->DrawFrame();
    render->Present();
    const Engine::CapturedImage image = Engine::ScreenCapture::ReadPNG(path);
    ASSERT_EQ(image.width, kW);
    std::printf("text picture: %s\n", path.c_str());

    // Huge: scan across the legs of the "A" (left of the "g"); every edge
    // goes from background to full ink within two pixels.
    const int y = kH - 150;
    int edges = 0;
    int soft = 0;
    for (int x = 10; x < 215; ++x) {
        const Engine::Color c = image.At(x, y);
        if (!IsBackground(c) && !IsInk(c)) ++soft;
        if (IsInk(c) != IsInk(image.At(x - 1, y))) ++edges;
    }
    EXPECT_EQ(edges, 4);  // into and out of both legs
    EXPECT_LE(soft, edges * 2);

    // Tiny: the line has ink, and none above its rectangle's top (10 px down).
    int ink = 0;
    int above = 0;
    for (int x = 0; x < kW; ++x) {
        for (int yy = 10; yy < 28; ++yy) ink += image.At(x, yy).r > 0.5f;
        for (int yy = 0; yy < 9; ++yy) above += image.At(x, yy).r > 0.3f;
    }
    EXPECT_GT(ink, 200);
    EXPECT_EQ(above, 0);
}

}  // namespace
}  // namespace TextTests
