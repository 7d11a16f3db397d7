// A player's league match as the player meets it, in a real window (Xvfb):
// signed in as a guest on the offline backend, with a started match record,
// the match loading screen covers the menus, the football scene loads with
// its 3D intro, a tap (pushed through SDL's event queue) ends the intro and
// the kick-off runs through its camera to the kick-off pass. A picture is
// taken at each step and judged by simple measures; TARN_TEST_PICTURES=<dir>
// keeps them.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "app/DeepLinkManager.h"
#include "app/auth/AuthController.h"
#include "app/auth/screens/Screen_Auth.h"
#include "screens/hub/Screen_MainScreen.h"
#include "app/scenes/SceneIndex.h"
#include "app/scenes/ScenesController.h"
#include "app/screens/Screen_MatchLoading.h"
#include "app/screens/ScreensController.h"
#include "data/backend/api/APIManager.h"
#include "data/global/ArenaData.h"
#include "data/global/GlobalData.h"
#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Window.h"
#include "engine/ui/RectTransform.h"
#include "main/CommandLine.h"
#include "main/Program.h"
#include "match/game/TARNGame.h"
#include "screens/intro/CinematicIntro3D.h"
#include "screens/intro/Screen_FootbalIntro.h"
#include "tests/support/PackagedContent.h"
#include "tests/support/PointerEvents.h"
#include "tests/support/TempFolder.h"

namespace {

using TestSupport::PushMouse;

namespace fs = std::filesystem;
using TARN::GlobalData;
using TARN::Game::TARNGame;
using TARN::Scenes::SceneIndex;
using TARN::Scenes::ScenesController;

// Shares of a picture's pixels by kind.
struct PictureMeasures {
    double loadingCover = 0;     // the loading screen's blues
    double coverBackground = 0;  // exactly its night-blue background
    double pitch = 0;            // grass green
    double distinctRows = 0;     // rows that are not one flat colour
};

PictureMeasures Measure(const Engine::CapturedImage& image) {
    PictureMeasures m;
    long cover = 0, background = 0, pitch = 0, rows = 0;
    for (int y = 0; y < image.height; ++y) {
        const Engine::Color first = image.At(0, y);
        bool flat = true;
        for (int x = 0; x < image.width; ++x) {
            const Engine::Color p = image.At(x, y);
            if (p.b > p.r + 0.05f && p.b > p.g + 0.03f && p.r < 0.15f && p.b < 0.5f) ++cover;
            if (std::fabs(p.r - 0.04f) < 0.015f && std::fabs(p.g - 0.07f) < 0.015f &&
                std::fabs(p.b - 0.16f) < 0.015f)
                ++background;
            if (p.g > p.r + 0.15f && p.g > p.b + 0.1f) ++pitch;
            if (std::fabs(p.r - first.r) + std::fabs(p.g - first.g) + std::fabs(p.b - first.b) > 0.06f)
                flat = false;
        }
        if (!flat) ++rows;
    }
    const double all = static_cast<double>(image.width) * image.height;
    m.loadingCover = cover / all;
    m.coverBackground = background / all;
    m.pitch = pitch / all;
    m.distinctRows = static_cast<double>(rows) / image.height;
    return m;
}

class MatchSceneWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Engine::Window::IsDisplayAvailable()) GTEST_SKIP() << "no display (run under xvfb-run)";
        TestSupport::UsePackagedContent();
        Engine::Log::SetConsoleLevel(std::getenv("TARN_TEST_LOG") ? Engine::LogType::Info
                                                                  : Engine::LogType::Exception);
        Engine::FileSystem::SetDataDirOverride(temp / "data");
        ::setenv("TARN_DATA_DIR", (temp / "data").c_str(), 1);
        const char* keep = std::getenv("TARN_TEST_PICTURES");
        pictures = keep ? fs::path(keep) : temp.Path();
    }
    void TearDown() override {
        program.reset();
        TARN::App::DeepLinkManager::Shutdown();
        Engine::FileSystem::SetDataDirOverride({});
        ::unsetenv("TARN_DATA_DIR");
    }

    Engine::Application& App() { return program->GetApplication(); }
    template <typename F>
    // The clock is stepped, so the limit is game time counted in frames: a
    // loaded machine makes the test slower, never different.
    bool FramesUntil(F done, std::chrono::seconds limit = std::chrono::seconds(60)) {
        const long frames = static_cast<long>(limit.count()) * kFramesPerSecond;
        for (long frame = 0; !done(); ++frame) {
            if (frame > frames || !App().Frame()) return false;
        }
        return true;
    }
    static constexpr long kFramesPerSecond = 60;
    template <typename T>
    T* Current() {
        TARN::UI::ScreensController* screens = TARN::UI::ScreensController::instance();
        return screens ? dynamic_cast<T*>(screens->Current()) : nullptr;
    }
    void ClickAt(int x, int y) {
        PushMouse(SDL_MOUSEMOTION, x, y);
        PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
        App().Frame();
        PushMouse(SDL_MOUSEBUTTONUP, x, y);
        App().Frame();
    }
    void Click(Engine::UI::RectTransform* rect) {
        glm::vec3 corners[4];
        rect->GetWorldCorners(corners);
        int width = 0, height = 0;
        SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &width, &height);
        ClickAt(static_cast<int>((corners[0].x + corners[2].x) * 0.5f),
                height - static_cast<int>((corners[0].y + corners[2].y) * 0.5f));
    }
    // The next drawn frame as a PNG, and its measures.
    PictureMeasures Picture(const std::string& name) {
        const fs::path file = pictures / name;
        Engine::ScreenCapture::CaptureToPNG(file.string());
        App().Frame();
        const Engine::CapturedImage image = Engine::ScreenCapture::ReadPNG(file.string());
        EXPECT_FALSE(image.Empty()) << file;
        return Measure(image);
    }
    void SignInAsGuest() {
        std::string error;
        // The intro's 9 s are counted in frames, whatever the machine's load.
        TARN::CommandLine commandLine;
        commandLine.steppedClock = true;
        program = TARN::Program::Create(commandLine, error);
        ASSERT_TRUE(program) << error;
        App().Startup();
        ASSERT_TRUE(FramesUntil([&] { return Current<TARN::Screens::Screen_Auth>() != nullptr; }));
        TARN::Auth::AuthController::SetFirstTimeLaunch(false);  // straight to the menus, no reveal
        auto* auth = Current<TARN::Screens::Screen_Auth>();
        for (int i = 0; i < 3; ++i) App().Frame();
        Click(auth->guestSignInButton->GetGameObject()->GetComponent<Engine::UI::RectTransform>());
        ASSERT_TRUE(FramesUntil([&] {
            return ScenesController::GetActiveScene() == SceneIndex::mainMenu &&
                   !ScenesController::isLoadingScene() &&
                   Current<TARN::Screens::Screen_MainScreen>() != nullptr;
        }));
    }
    // A league match requested and started on the offline backend, as the
    // league screens leave it before the kick-off.
    void StartMatchRecord() {
        auto* arenas = Engine::Resources::Load<TARN::ArenaData>("Match/ArenaData");
        ASSERT_TRUE(arenas && !arenas->arenas.empty());
        GlobalData::SelectedArena = arenas->arenas.front();
        auto api = TARN::API::APIManager::instance()->gameAPI;
        std::shared_ptr<TARN::TournamentResult> record;
        api->RequestTournamentMatch("", [&](const auto& result) { record = result.data; });
        ASSERT_TRUE(FramesUntil([&] { return record != nullptr; }));
        std::shared_ptr<TARN::TournamentResult> started;
        api->StartTournamentEvent(record->seasonId, record->id, GlobalData::LocalUserProfile->team,
                                  [&](const auto& result) { started = result.data; });
        ASSERT_TRUE(FramesUntil([&] { return started != nullptr; }));
        ASSERT_TRUE(started->opponent);
        ASSERT_EQ(started->opponent->team.size(), 4u);
        GlobalData::SetCurrentTournamentData(started);
    }

    TestSupport::TempFolder temp;
    fs::path pictures;
    std::unique_ptr<TARN::Program> program;
};

}  // namespace

TEST_F(MatchSceneWindowTest, FromTheLoadingScreenThroughTheIntroToTheKickOff) {
    SignInAsGuest();
    if (HasFatalFailure()) return;
    StartMatchRecord();
    if (HasFatalFailure()) return;
    TARN::UI::ScreensController* screens = TARN::UI::ScreensController::instance();
    auto* loading = dynamic_cast<TARN::UI::Screen_MatchLoading*>(screens->LoadingScreen());
    ASSERT_TRUE(loading) << "the menu scene brings its match loading screen";

    screens->ShowLoadingScreen();
    for (int i = 0; i < 3; ++i) App().Frame();
    const PictureMeasures cover = Picture("match-loading.png");
    EXPECT_GT(cover.loadingCover, 0.5) << "the loading screen covers the menus";

    // The football scene comes in behind the cover; the intro opens over it.
    ASSERT_TRUE(FramesUntil([&] {
        return ScenesController::GetActiveScene() == SceneIndex::footballGame &&
               Current<TARN::Screens::Screen_FootbalIntro>() != nullptr && TARNGame::initialized();
    }));
    // The cover stays up over the match scene for its settling time, then the menus go.
    const Engine::Ref<TARN::UI::Screen_MatchLoading> loadingRef(loading);
    ASSERT_TRUE(FramesUntil([&] {
        return !loadingRef.Get() || loadingRef->CurrentStep() == TARN::UI::Screen_MatchLoading::Step::Done;
    }));
    for (int i = 0; i < 30; ++i) App().Frame();
    EXPECT_EQ(Engine::SceneManager::GetSceneByBuildIndex(SceneIndex::mainMenu), nullptr)
        << "the menus are gone";
    auto* intro = TARN::Screens::CinematicIntro3D::Current();
    ASSERT_TRUE(intro);
    EXPECT_TRUE(intro->IsShown());
    const PictureMeasures introPicture = Picture("intro.png");
    EXPECT_GT(cover.coverBackground, 0.3);
    EXPECT_LT(introPicture.coverBackground, 0.02) << "the cover is gone";
    EXPECT_GT(introPicture.pitch, 0.05) << "the intro camera shows the pitch";
    EXPECT_GT(introPicture.distinctRows, 0.5);

    // A tap ends the intro at once: no transition, the first point set up.
    int width = 0, height = 0;
    SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &width, &height);
    ClickAt(width / 2, height / 2);
    TARNGame* game = TARNGame::Instance();
    ASSERT_TRUE(game);
    EXPECT_TRUE(game->isPlayingAPoint()) << "the tap started the point";
    EXPECT_FALSE(intro->IsShown());
    auto* introScreen = Current<TARN::Screens::Screen_FootbalIntro>();
    EXPECT_TRUE(!introScreen || introScreen->IsHidden()) << "the tap hid the intro screen";

    for (int i = 0; i < 20; ++i) App().Frame();
    const PictureMeasures kickOff = Picture("kickoff-camera.png");
    EXPECT_GT(kickOff.pitch, 0.2) << "the kick-off camera looks down on the pitch";
    ASSERT_TRUE(FramesUntil([&] { return game->isMatchRunning(); }, std::chrono::seconds(30)))
        << "the kick-off pass leaves after the cameras and the countdown";
    // The kick-off has shown the match HUD in the intro screen's place.
    EXPECT_EQ(Current<TARN::Screens::Screen_FootbalIntro>(), nullptr);
    ASSERT_TRUE(TARN::UI::ScreensController::instance()->Current());
    for (int i = 0; i < 30; ++i) App().Frame();
    const PictureMeasures play = Picture("play.png");
    EXPECT_GT(play.pitch, 0.2) << "the match camera follows play on the pitch";
}
