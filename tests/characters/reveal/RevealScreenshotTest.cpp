// The reveal scene drawn in a real window (run under xvfb-run): four dressed
// VurAvur must appear side by side in their team colours. The image is
// checked by simple measures, not against a golden picture. With
// TARN_SCREENSHOT_DIR set, the frame is also written there as
// "reveal_scene.png".
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "characters/CharacterTypes.h"
#include "characters/controllers/VidAdurCharacterController.h"
#include "characters/look/CharacterColorConfig.h"
#include "characters/look/VidAdurConfigurator.h"
#include "core/config/Configs.h"
#include "data/backend/api/models/UserProfileResult.h"
#include "data/bundles/BundlesManager.h"
#include "data/environment/ConfigApp.h"
#include "data/global/GlobalData.h"
#include "data/global/GlobalDataHooks.h"
#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/SceneManager.h"
#include "engine/physics/components/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Window.h"
#include "tests/characters/look/LookFixture.h"
#include "tests/characters/reveal/RevealFixture.h"
#include "tests/support/PackagedContent.h"

namespace RevealTests {
namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 270;
// Shared by the camera's clear colour and the pixel test in Count, so a change here keeps both in
// step.
constexpr Engine::Color kBackground{0.08f, 0.09f, 0.12f, 1.0f};
// Used both to place the camera and to work out which column a spawn point lands on.
constexpr float kCameraDistance = 3.6f;  // from the spawn row, looking straight along +z

// Needs a display and an OpenGL context and skips the test where either is missing. TearDown runs
// after a skip too, so it has to cope with members that were never filled; resetting an empty
// unique_ptr does nothing.
class RevealScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Engine::Window::IsDisplayAvailable()) GTEST_SKIP() << "no display (run under xvfb-run)";
        TestSupport::UsePackagedContent();
        Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
        Engine::ApplicationSettings settings;
        settings.batchmode = false;
        settings.firstScene = -1;
        app = std::make_unique<Engine::Application>(settings);
        app->Startup();
        // The scene must be active before the configurator, camera and layout are created, as new
        // objects go into the active scene.
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Reveal"));
        Engine::WindowSettings w;
        w.width = kWidth;
        w.height = kHeight;
        render = Engine::RenderSystem::Create(w);
        // By now the application is already started; TearDown shuts it down after this skip.
        if (!render) GTEST_SKIP() << "no OpenGL 3.3 core context";
        physics = std::make_unique<Engine::PhysicsSystem>(app.get());
        Corvane::Character::RegisterCharacterTypes();
        Engine::RegisterRenderComponentTypes();
        QEL::AI::Training::Config::Configs::LoadFromFile<QEL::AI::Training::Config::ConfigApp>(
            "AppSettings.json");
        // Static state outlives a test, so a profile or colour table left by an earlier one is
        // dropped before the configurator is added.
        TARN::GlobalData::ResetClassState();
        TARN::Settings::CharacterColorConfig::Reset();
        Engine::GameObject::Create("VidAdurConfigurator")
            ->AddComponent<TARN::DudAzezi::VidAdurConfigurator>();
    }
    // Physics was given a raw pointer to the application, so it goes before it, and so does the
    // renderer. The static state and the log level are put back last for the tests that follow.
    void TearDown() override {
        physics.reset();
        render.reset();
        app.reset();
        TARN::Bundles::BundlesManager::UnloadAll();
        TARN::GlobalData::ResetClassState();
        Engine::Log::SetConsoleLevel(Engine::LogType::Info);
    }

    // The camera keeps its default rotation and stands on the -z side, which the figures face. The
    // light points down and away from the camera, so it falls on their fronts.
    void Stage() {
        auto* cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->GetTransform()->SetPosition({0.0f, 0.9f, -kCameraDistance});
        auto* camera = cameraObject->AddComponent<Engine::Camera>();
        camera->backgroundColor = kBackground;
        auto* lightObject = Engine::GameObject::Create("Sun");
        lightObject->GetTransform()->LookAt({0.4f, -0.7f, 1.0f});
        lightObject->AddComponent<Engine::Light>()->intensity = 1.1f;
        Engine::Light::SetAmbientColor({0.35f, 0.35f, 0.38f, 1.0f});
        Floor();
    }

    std::unique_ptr<Engine::Application> app;
    std::unique_ptr<Engine::RenderSystem> render;
    std::unique_ptr<Engine::PhysicsSystem> physics;
};

// Pixels of a strip of columns that are not the background / that look
// orange (the Dutch primary colour, lit or shaded).
struct StripCounts {
    // Greys are left out along with the background, so white, black or grey parts of a figure are
    // missing and the count is a lower bound.
    int figure = 0;
    // Each orange pixel is in the figure count too: red above 0.3 and above 1.5 times green puts
    // them more than 0.1 apart, too far for grey.
    int orange = 0;
};

// Covers the full height of columns x0 up to but not including x1; the caller keeps the range
// inside the image.
StripCounts Count(const Engine::CapturedImage& image, int x0, int x1) {
    StripCounts c;
    for (int y = 0; y < image.height; ++y)
        for (int x = x0; x < x1; ++x) {
            const Engine::Color p = image.At(x, y);
            const bool background = std::abs(p.r - kBackground.r) < 0.03f &&
                                    std::abs(p.g - kBackground.g) < 0.03f &&
                                    std::abs(p.b - kBackground.b) < 0.03f;
            // The floor's own colour differs by 0.02 and 0.03 between neighbouring channels, well
            // inside the limit, and shading it keeps it grey.
            const bool floor = std::abs(p.r - p.g) < 0.06f && std::abs(p.g - p.b) < 0.06f;  // grey
            if (!background && !floor) ++c.figure;
            // Ratios hold while a surface darkens evenly: (0.9, 0.5, 0.1) and its half (0.45,
            // 0.25, 0.05) both pass. The floor on red drops pixels too dark to judge.
            if (p.r > 0.3f && p.r > 1.5f * p.g && p.g > 1.8f * p.b) ++c.orange;
        }
    return c;
}

TEST_F(RevealScreenshotTest, FourDressedFiguresStandSideBySideInTeamColours) {
    Stage();
    // A short start delay brings the figures soon, while the end time of 60 s lies far beyond the
    // wait below.
    RevealLayout layout = BuildRevealScene(0.05f, 60.0f);
    auto profile = std::make_shared<TARN::UserProfileResult>();
    profile->country = "NED";
    TARN::GlobalData::LocalUserProfile = profile;
    std::vector<std::shared_ptr<TARN::CharacterData>> squad;
    for (int i = 0; i < 4; ++i) {
        // The four looks differ on purpose: second arguments 1, 6, 11, 16, skins Skin_02 to
        // Skin_08 in steps of two, and heads Head_01 to Head_04.
        auto look = LookTests::Look("s" + std::to_string(i), 1 + i * 5, "Color_01",
                                    "Skin_0" + std::to_string(2 + i * 2));
        look->headName = "Head_0" + std::to_string(1 + i);
        look->bottomPrimary = look->bottomSecondary = "Color_02";  // navy shorts, orange shirts
        look->topSecondary = "Color_04";
        profile->characters.push_back(look);
        squad.push_back(look);
    }
    layout.manager->Initialize(squad, true);

    // The wait goes by the wall clock, with a pause per round so that real time passes between
    // frames. The loop ends without a word on timeout; the size check after it reports that.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (layout.manager->_characterControllers.size() < 4 && std::chrono::steady_clock::now() < deadline) {
        app->Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(layout.manager->_characterControllers.size(), 4u);
    for (int i = 0; i < 5; ++i) app->Frame();

    render->DrawFrame();
    // Read between drawing and presenting, because the back buffer's content is undefined once the
    // buffers are swapped.
    const Engine::CapturedImage image = Engine::ScreenCapture::ReadScreen();
    render->Present();
    ASSERT_EQ(image.width, kWidth);
    if (const char* dir = std::getenv("TARN_SCREENSHOT_DIR"))
        Engine::ScreenCapture::WritePNG((std::filesystem::path(dir) / "reveal_scene.png").string(), image);

    // One window of columns around each spawn point as the camera sees it,
    // each holding a figure in team colours, and the gaps between them mostly
    // empty: four separate figures, not one blob or a filled frame.
    const float halfWidth = kCameraDistance * std::tan(glm::radians(30.0f)) * kWidth / kHeight;
    // Maps a world x on the spawn row to an image column, assuming a vertical view of 60 degrees,
    // which Stage leaves to the camera's default. The half width is 3.6 * tan(30) * 480 / 270,
    // about 3.695, so the spawns land on columns 103, 194, 285 and 376.
    auto column = [&](float x) { return static_cast<int>(kWidth / 2 + x / halfWidth * kWidth / 2); };
    // Must match the spawn positions in BuildRevealScene.
    const float xs[4] = {-2.1f, -0.7f, 0.7f, 2.1f};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const int centre = column(xs[i]);
        const StripCounts c = Count(image, centre - 20, centre + 20);
        // The window holds 40 * 270 = 10800 pixels, and more than a tenth of them, 1080, must be
        // coloured.
        EXPECT_GT(c.figure, 40 * kHeight / 10) << "no figure at spawn " << i;
        EXPECT_GT(c.orange, 50) << "no orange shirt at spawn " << i;
        if (i < 3) {
            const int gap = (centre + column(xs[i + 1])) / 2;
            // The gap strip is 10 columns wide against 40, so equal filling would give a quarter
            // of the figure's count; an eighth allows at most half that density.
            EXPECT_LT(Count(image, gap - 5, gap + 5).figure, c.figure / 8) << "figures run together";
        }
    }
    // The limit is 43200 coloured pixels over the whole frame.
    EXPECT_LT(Count(image, 0, kWidth).figure, kWidth * kHeight / 3)
        << "the frame is filled, not four figures";
}

}  // namespace
}  // namespace RevealTests
