// The parts of the renderer that need no GL context: batchmode refusal,
// image decoding, camera maths, particle simulation, material values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/kernel/Application.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Shader.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace RenderTests {
namespace {

using Engine::Color;

// Tests that need game objects use this fixture, which has a running application and a scene but
// no window. Tests of plain values further down use TEST and start no application.
class HeadlessRenderTest : public ::testing::Test {
protected:
    static Engine::ApplicationSettings Batch() {
        Engine::ApplicationSettings s;
        s.batchmode = true;
        s.firstScene = -1;
        return s;
    }
    HeadlessRenderTest() : app(Batch()) {
        Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
        app.Startup();
        Engine::SceneManager::CreateScene("Headless");
    }
    // The console level is global, so it is put back for tests that run later in the same process.
    ~HeadlessRenderTest() override { Engine::Log::SetConsoleLevel(Engine::LogType::Info); }

    Engine::Application app;
    TestSupport::LogCapture log;
};

TEST_F(HeadlessRenderTest, BatchmodeMakesNoRendererAndNoContext) {
    EXPECT_EQ(Engine::RenderSystem::Create(), nullptr);
    EXPECT_EQ(Engine::RenderSystem::Current(), nullptr);
    EXPECT_EQ(Engine::Window::Current(), nullptr);
    EXPECT_EQ(log.CountErrors(), 0u);  // batchmode is expected, not a fault

    // Scene objects that render still work without a context.
    auto* go = Engine::GameObject::Create("Cube");
    auto* camera = go->AddComponent<Engine::Camera>();
    // With no window to measure, the camera reports a fixed fallback width.
    EXPECT_EQ(camera->GetPixelWidth(), 1280);
    auto texture = std::make_shared<Engine::Texture2D>(2, 2);
    // OpenGL does not hand out 0 as a texture name, so 0 means that nothing was uploaded.
    EXPECT_EQ(texture->GetNativeTexture(), 0u);
    EXPECT_TRUE(Engine::ScreenCapture::ReadScreen().Empty());
    EXPECT_FALSE(Engine::ScreenCapture::CaptureToPNG("/tmp/never.png"));
    // Two calls failed above for want of a renderer, but the message is counted once in all.
    EXPECT_EQ(log.Count(Engine::LogType::Error, "no render system"), 1u);
}

TEST(WindowTest, NoDisplayFailsCleanly) {
    const char* saved = std::getenv("DISPLAY");
    // The value is copied because the pointer from getenv may not survive a change to the
    // environment. Later, saved serves only to tell whether the variable was set.
    const std::string display = saved ? saved : "";
    const char* savedWayland = std::getenv("WAYLAND_DISPLAY");
    const std::string wayland = savedWayland ? savedWayland : "";
    // Both variables have to go, since either an X11 or a Wayland display would do for a window.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    TestSupport::LogCapture log;
    // EXPECT and not ASSERT: an early return would skip the lines that restore the environment for
    // later tests.
    EXPECT_FALSE(Engine::Window::IsDisplayAvailable());
    EXPECT_EQ(Engine::Window::Create(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "no display"), 1u);
    // A variable that was unset stays unset, because an empty value is not the same as none.
    if (saved) setenv("DISPLAY", display.c_str(), 1);
    if (savedWayland) setenv("WAYLAND_DISPLAY", wayland.c_str(), 1);
}

// A 1x1 PNG whose header is rewritten to claim another size.
std::vector<std::uint8_t> PngClaiming(int width, int height) {
    TestSupport::TempFolder folder;
    const std::string path = (folder / "p.png").string();
    Engine::CapturedImage image{1, 1, {255, 0, 0, 255}};
    EXPECT_TRUE(Engine::ScreenCapture::WritePNG(path, image));
    std::FILE* f = std::fopen(path.c_str(), "rb");
    // The buffer is larger than a 1x1 PNG needs, and the count returned by fread trims it to the
    // file's true length.
    std::vector<std::uint8_t> bytes(4096);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
    std::fclose(f);
    // IHDR data starts at byte 16: width then height, big-endian.
    auto put = [&](std::size_t at, std::uint32_t v) {
        // Highest byte first: 300 is 0x12C and becomes 0, 0, 1, 44.
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
    };
    // The 8-byte signature, the 4-byte chunk length and the 4-byte type "IHDR" come first, which
    // puts the width at 16 and the height at 20. The pixel data remain those of a single pixel.
    put(16, static_cast<std::uint32_t>(width));
    put(20, static_cast<std::uint32_t>(height));
    return bytes;
}

TEST(Texture2DTest, ImageDecodingIsBoundedAndRejectsJunk) {
    TestSupport::LogCapture log;
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        int maxDimension;
        bool decodes;
    };
    // The first case rewrites the header with its true size. It shows that the helper leaves a
    // readable file, without which the rejections below would prove little. The 300-wide case
    // lowers the cap to 256, so that one side alone exceeds it.
    const Case cases[] = {
        {"a real 1x1 image", PngClaiming(1, 1), 4096, true},
        {"a header claiming 100000 x 100000", PngClaiming(100000, 100000), 4096, false},
        {"wider than the cap", PngClaiming(300, 1), 256, false},
        {"not an image", {'h', 'e', 'l', 'l', 'o'}, 4096, false},
        {"empty", {}, 4096, false},
    };
    for (const Case& c : cases) {
        // Bad input is answered with null, not with an exception.
        auto texture = Engine::Texture2D::FromImageBytes(c.bytes, c.maxDimension);
        EXPECT_EQ(texture != nullptr, c.decodes) << c.what;
    }
    auto red = Engine::Texture2D::FromImageBytes(PngClaiming(1, 1));
    ASSERT_NE(red, nullptr);
    // Checks the pixel itself, since a texture object alone does not show that the data were
    // decoded.
    EXPECT_EQ(red->GetPixel(0, 0), (Color{1, 0, 0, 1}));
}

TEST(Texture2DTest, PngRoundTripKeepsPixelsAndOrientation) {
    TestSupport::TempFolder folder;
    const std::string path = (folder / "two.png").string();
    // Top row red, bottom row blue.
    Engine::CapturedImage image{1, 2, {255, 0, 0, 255, 0, 0, 255, 255}};
    ASSERT_TRUE(Engine::ScreenCapture::WritePNG(path, image));
    const Engine::CapturedImage back = Engine::ScreenCapture::ReadPNG(path);
    ASSERT_EQ(back.width, 1);
    ASSERT_EQ(back.height, 2);
    // Row 0 is the top row. Two rows of different colours expose a vertical flip, which a single
    // row or a uniform picture would hide.
    EXPECT_EQ(back.At(0, 0), (Color{1, 0, 0, 1}));
    EXPECT_EQ(back.At(0, 1), (Color{0, 0, 1, 1}));
    // The folder "missing" does not exist, and writing must fail and not create it.
    EXPECT_FALSE(Engine::ScreenCapture::WritePNG((folder / "missing/dir.png").string(), image));
    // A 2 x 2 RGBA texture needs 2 * 2 * 4 = 16 bytes, and the image holds 8.
    EXPECT_EQ(Engine::Texture2D::FromPixels(2, 2, image.rgba), nullptr);  // wrong byte count
}

TEST_F(HeadlessRenderTest, CameraMapsWorldToViewportWithXRightAndYUp) {
    auto* go = Engine::GameObject::Create("Camera");
    go->GetTransform()->SetPosition({0, 0, -5});
    auto* camera = go->AddComponent<Engine::Camera>();
    struct Case {
        glm::vec3 world;
        glm::vec3 expected;  // NaN: only the sign relative to 0.5 is checked
    };
    const glm::vec3 ahead = camera->WorldToViewportPoint({0, 0, 0});
    EXPECT_NEAR(ahead.x, 0.5f, 1e-5f);
    EXPECT_NEAR(ahead.y, 0.5f, 1e-5f);
    // z is the distance ahead of the camera in world units, from -5 to 0, not a depth between 0
    // and 1.
    EXPECT_NEAR(ahead.z, 5.0f, 1e-4f);
    // Only the side of the centre is tested, so the check does not depend on field of view or
    // aspect ratio.
    EXPECT_GT(camera->WorldToViewportPoint({1, 0, 0}).x, 0.5f);
    EXPECT_GT(camera->WorldToViewportPoint({0, 1, 0}).y, 0.5f);
    EXPECT_LT(camera->WorldToViewportPoint({0, 0, -10}).z, 0.0f);  // behind

    // The ray through a point's viewport position passes through the point.
    const glm::vec3 target{1.0f, -0.5f, 3.0f};
    const Engine::Ray ray = camera->ViewportPointToRay(camera->WorldToViewportPoint(target));
    const glm::vec3 toTarget = glm::normalize(target - ray.origin);
    // Two unit vectors have a dot product of 1 when they point the same way. Measuring from
    // ray.origin leaves open where on the line the ray starts.
    EXPECT_NEAR(glm::dot(toTarget, ray.direction), 1.0f, 1e-4f);

    // Turned to look along +x, a point on +x is straight ahead.
    go->GetTransform()->SetPosition({0, 0, 0});
    go->GetTransform()->LookAt({10, 0, 0});
    const glm::vec3 side = camera->WorldToViewportPoint({10, 0, 0});
    EXPECT_NEAR(side.x, 0.5f, 1e-4f);
    EXPECT_NEAR(side.z, 10.0f, 1e-3f);
}

TEST_F(HeadlessRenderTest, CamerasOrderByDepthAndMainIsTheTaggedOne) {
    auto make = [](const char* name, float depth) {
        auto* c = Engine::GameObject::Create(name)->AddComponent<Engine::Camera>();
        c->depth = depth;
        return c;
    };
    Engine::Camera* late = make("Late", 5);
    Engine::Camera* early = make("Early", -1);
    // Two cameras exist, but neither has the tag, so there is no main camera; the first one is not
    // taken as a substitute.
    EXPECT_EQ(Engine::Camera::main(), nullptr);
    late->GetGameObject()->SetTag("MainCamera");
    EXPECT_EQ(Engine::Camera::main(), late);
    const auto ordered = Engine::Camera::ActiveCameras();
    ASSERT_EQ(ordered.size(), 2u);
    // Early was created second but has the lower depth, so the order comes from depth and not from
    // creation.
    EXPECT_EQ(ordered[0], early);
    early->SetEnabled(false);
    EXPECT_EQ(Engine::Camera::ActiveCameras().size(), 1u);
}

TEST_F(HeadlessRenderTest, ParticlesEmitAtTheirRateAndLiveTheirLifetime) {
    auto* particles = Engine::GameObject::Create("Fx")->AddComponent<Engine::ParticleSystem>();
    // Stopped while the values are set, so that emission starts with this rate and duration.
    particles->Stop(true);
    particles->emissionRate = 10.0f;
    particles->startLifetime = 1.0f;
    particles->looping = false;
    particles->duration = 0.5f;
    particles->Play();
    particles->Simulate(0.25f);  // 2.5 due: 2 now, the half carried over
    EXPECT_EQ(particles->GetParticles().size(), 2u);
    // The carried half and another 2.5 make 3, added to the first 2.
    particles->Simulate(0.25f);  // reaches the duration: 5 in all, then no more
    EXPECT_EQ(particles->GetParticles().size(), 5u);
    EXPECT_FALSE(particles->IsEmitting());
    particles->Simulate(0.6f);  // the first two have lived past 1 s
    // The clock is at 1.1 s. The last three were emitted in the second step, so they are at most
    // 0.25 + 0.6 = 0.85 s old and still alive.
    EXPECT_EQ(particles->GetParticles().size(), 3u);
    particles->Simulate(1.0f);
    // Emission ended earlier; playing ends once the remaining particles have died as well.
    EXPECT_FALSE(particles->IsPlaying());

    // A paused game (zero scaled time) freezes the effect.
    particles->Emit(3);
    particles->Simulate(0.0f);
    EXPECT_EQ(particles->GetParticles().size(), 3u);
    particles->maxParticles = 4;
    particles->Emit(10);
    // Three are alive and the cap is 4, so one of the ten requested is added and the others are
    // dropped.
    EXPECT_EQ(particles->GetParticles().size(), 4u);
}

TEST(MaterialTest, ValuesReadTheShaderDefaultsUntilSetAndCopiesAreIndependent) {
    Engine::Material dome("ForceField");
    // The getter falls back to the shader's default, while HasProperty reports only what was set
    // on this material.
    EXPECT_EQ(dome.GetVector("_ImpactPosition"), glm::vec4(1000.0f));
    EXPECT_FALSE(dome.HasProperty("_ImpactPosition"));
    dome.SetVector("_ImpactPosition", {1000, 1000, 1000, 1000});
    dome.SetFloat("_WaveDistance", 0.0f);
    // Setting zero still counts as setting.
    EXPECT_TRUE(dome.HasProperty("_WaveDistance"));

    Engine::Material character("Standard");
    EXPECT_EQ(character.GetColor("_Skin"), Color::white());
    // "_Skin" has a default in the shader and reads white; a name the shader does not know reads
    // black.
    EXPECT_EQ(character.GetColor("_Unknown"), Color::black());
    auto pattern = std::make_shared<Engine::Texture2D>(2, 2);
    character.SetColor("_Detail1", {0.5f, 0.25f, 0, 1});
    character.SetTexture("_GAN", pattern);
    auto copy = character.Copy();
    copy->SetColor("_Detail1", Color::white());
    EXPECT_EQ(character.GetColor("_Detail1"), (Color{0.5f, 0.25f, 0, 1}));
    EXPECT_EQ(copy->GetTexture("_GAN"), pattern);  // textures are shared, not copied
    character.SetTexture("_GAN", nullptr);
    EXPECT_EQ(character.GetTexture("_GAN"), nullptr);
    // The count goes from 1 to 2 with SetTexture, to 3 with Copy, and back to 2 when the original
    // lets go.
    EXPECT_EQ(pattern.use_count(), 2);  // our handle and the copy's

    TestSupport::LogCapture log;
    Engine::Material unknown("NoSuchShader");
    // An unknown name falls back to "Standard" with a warning. Asking for the shader again must
    // not repeat it.
    EXPECT_EQ(unknown.GetShader(), Engine::Shader::Find("Standard"));
    unknown.GetShader();
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "NoSuchShader"), 1u);
}

TEST(ShaderTest, BuiltInsExistByName) {
    for (const char* name : {"Standard", "Unlit", "Skinned", "DebugLines", "Particles", "ForceField"})
        EXPECT_NE(Engine::Shader::Find(name), nullptr) << name;
    Engine::Shader::SetGlobalVector("_TestGlobal", {1, 2, 3, 0});
    EXPECT_EQ(Engine::Shader::GetGlobalVector("_TestGlobal"), glm::vec4(1, 2, 3, 0));
    EXPECT_EQ(Engine::Shader::GetGlobalVector("_NeverSet"), glm::vec4(0.0f));
}

TEST(MeshTest, NormalsBoundsAndSubMeshRanges) {
    Engine::Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
    mesh.SetIndices({0, 2, 1, 0});  // a stray fourth index is dropped
    EXPECT_EQ(mesh.GetIndices().size(), 3u);
    mesh.RecalculateNormals();
    // The absolute value leaves open which side the normal faces, which depends on the winding.
    for (const glm::vec3& n : mesh.GetNormals()) EXPECT_NEAR(std::abs(n.y), 1.0f, 1e-6f);
    EXPECT_EQ(mesh.GetBounds().GetSize(), glm::vec3(1, 0, 1));
    // Ranges are cut to the 3 indices that exist: {2, 50} keeps index 2 alone, and {90, 3} becomes
    // an empty range that starts at the end, 3.
    mesh.SetSubMeshes({{0, 3}, {2, 50}, {90, 3}});
    const auto& subs = mesh.GetSubMeshes();
    EXPECT_EQ(subs[1].indexCount, 1u);
    EXPECT_EQ(subs[2].indexStart, 3u);
    EXPECT_EQ(subs[2].indexCount, 0u);
}

TEST_F(HeadlessRenderTest, ComponentsAreMadeByNameAndReadTheirDesignerFields) {
    Engine::RegisterRenderComponentTypes();
    Engine::RegisterRenderComponentTypes();  // again: harmless
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0u);
    auto* go = Engine::GameObject::Create("FromTemplate");
    for (const char* name :
         {"MeshRenderer", "SkinnedMeshRenderer", "Camera", "Light", "ParticleSystem", "TextMesh"})
        EXPECT_NE(go->AddComponent(name), nullptr) << name;

    auto* camera = go->GetComponent<Engine::Camera>();
    // The JSON gives the enum by name and leaves out alpha, which then reads as 1. The mask 256 is
    // 1 << 8, so layer 8 is seen and layer 0 is not.
    Engine::FieldTableOf<Engine::Camera>().Read(
        *camera, Engine::Json::parse(R"({"clearFlags": "Depth", "cullingMask": 256, "fieldOfView": 40,
                                         "backgroundColor": {"r": 1, "g": 0, "b": 0}})"));
    EXPECT_EQ(camera->clearFlags, Engine::CameraClearFlags::Depth);
    EXPECT_TRUE(camera->SeesLayer(8));
    EXPECT_FALSE(camera->SeesLayer(0));
    // A 32-bit mask has bits 0 to 31. Shifting by 32 is undefined in C++, so the range has to be
    // checked before the shift.
    EXPECT_FALSE(camera->SeesLayer(32));
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);
    EXPECT_EQ(camera->backgroundColor, (Color{1, 0, 0, 1}));

    auto* text = go->GetComponent<Engine::TextMesh>();
    Engine::FieldTableOf<Engine::TextMesh>().Read(*text,
                                                  Engine::Json::parse(R"({"text": "0-0", "lineHeight": 2})"));
    EXPECT_EQ(text->GetText(), "0-0");
    EXPECT_GT(text->GetDrawMesh()->GetVertexCount(), 0u);
    // lineHeight covers all 12 units, so glyphs are 7 / 12 * 2, about 1.17, high.
    EXPECT_NEAR(text->GetDrawMesh()->GetBounds().GetSize().y, 7.0f / 12.0f * 2.0f,
                0.2f);  // glyphs are 7 of 12 units
}

}  // namespace
}  // namespace RenderTests
