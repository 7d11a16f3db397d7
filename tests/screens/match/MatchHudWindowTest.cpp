// A short league match in a real window (Xvfb in the test run) with the HUD
// over it: the countdown before the kick-off, the goal overlay after a
// goal, then the results pages after full time. Each moment is saved as a
// PNG (into $TARN_WINDOW_SHOTS when set, else the working folder) and
// judged by simple measures.
#include "tests/screens/match/GameServices.h"
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/screens/MainCanvas.h"
#include "app/screens/ScreensController.h"
#include "core/config/Configs.h"
#include "data/backend/api/APIManager.h"
#include "data/backend/api/dummy/OfflineStore.h"
#include "data/backend/api/dummy/TARNGameAPIDummy.h"
#include "data/environment/ConfigApp.h"
#include "data/global/GlobalData.h"
#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/World.h"
#include "engine/physics/components/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Window.h"
#include "engine/ui/interaction/EventSystem.h"
#include "match/cameras/TimeControl.h"
#include "match/config/ConfigGameServer.h"
#include "match/config/ConfigTraining.h"
#include "match/events/NotificationEvents.h"
#include "match/game/TARNGame.h"
#include "match/vfx/MatchStage.h"
#include "screens/match/hud/Screen_LeagueHUD.h"
#include "screens/match/results/Screen_LeagueResults.h"
#include "tests/screens/match/HudMatchFixture.h"
#include "tests/support/PackagedContent.h"
#include "tests/support/TempFolder.h"

namespace {

using TARN::Game::TARNGame;
using TARN::Screens::Screen_LeagueHUD;
using TARN::Screens::Screen_LeagueResults;
using GameMode = QEL::AI::Game::GameMode;

// Tallies of pixels by colour class. The classes may overlap: a deep green pixel such as (0.05,
// 0.2, 0.05) passes the green test and, with a sum of 0.30, the dark one too, so the four numbers
// need not add up to the band's size.
struct Counts {
    int white = 0, gold = 0, green = 0, dark = 0;
};

// Pixels in a band of rows (fractions of the height from the top).
Counts Measure(const Engine::CapturedImage& image, float top, float bottom) {
    Counts c;
    // The rows are half-open and truncated to whole pixels: at a height of 800, 0.25 to 0.5 covers
    // rows 200 to 399, so two bands that meet at a fraction share no row.
    for (int y = static_cast<int>(top * image.height); y < static_cast<int>(bottom * image.height); ++y)
        for (int x = 0; x < image.width; ++x) {
            const Engine::Color p = image.At(x, y);
            if (p.r > 0.9f && p.g > 0.9f && p.b > 0.9f) ++c.white;
            if (p.r > 0.85f && p.g > 0.6f && p.g < 0.9f && p.b < 0.4f) ++c.gold;
            // Green is judged by its lead over red and blue rather than by brightness, so shaded
            // grass still counts; the floor of 0.1 keeps out near-black pixels whose ratios mean
            // little.
            if (p.g > 0.1f && p.g > p.r * 1.5f && p.g > p.b * 1.3f) ++c.green;
            if (p.r + p.g + p.b < 0.35f) ++c.dark;
        }
    return c;
}

class MatchHudWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureGameServices();
        // A skip returns from SetUp at once and the test body does not run, but gtest still calls
        // TearDown, which therefore has to cope with pointers that were never set.
        if (!Engine::Window::IsDisplayAvailable()) GTEST_SKIP() << "no display (run under xvfb-run -a)";
        TestSupport::UsePackagedContent();
        // Any value of MATCH_LOG turns the detailed log on, even an empty one, since only its
        // presence is tested.
        Engine::Log::SetConsoleLevel(std::getenv("MATCH_LOG") ? Engine::LogType::Info : Engine::LogType::Exception);
        Engine::FileSystem::SetDataDirOverride(_data.Path());
        // A fixed seed starts the random sequence at the same point in each run.
        Engine::Random::InitState(7);
        TARN::GlobalData::ResetClassState();
        TARNGame::seams = {};
        Engine::ApplicationSettings settings;
        // Unlike the headless ResultsFixture this runs outside batch mode, because the test reads
        // drawn pixels back.
        settings.batchmode = false;
        settings.firstScene = -1;
        settings.steppedClock = true;
        app = std::make_unique<Engine::Application>(settings);
        physics = std::make_unique<Engine::PhysicsSystem>(app.get());
        render = Engine::RenderSystem::Create();
        if (!render) GTEST_SKIP() << "no OpenGL 3.3 core context";
        Engine::UI::EventSystem::AttachTo(*render);
        app->Startup();
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Football"));
        Engine::UI::EventSystem::EnsureExists();
        // The pitch, stands, dome, cameras and time control a watched match stands in.
        TARN::Visuals::MatchStage::InstallForWindowedRun();
        ASSERT_NE(TARN::UI::MainCanvas::Instance(), nullptr);
        screens = TARN::UI::ScreensController::instance();
        TARN::API::APIManager::Install(std::make_shared<TARN::API::TARNGameAPIDummy>());
        using QEL::AI::Training::Config::Configs;
        Configs::LoadFromFile<QEL::AI::Training::Config::ConfigApp>("AppSettings.json");
        Configs::LoadFromFile<QEL::AI::Training::Config::ConfigTraining>("LaunchTraining.json");
        const char* shots = std::getenv("TARN_WINDOW_SHOTS");
        _shots = shots ? std::filesystem::path(shots) : std::filesystem::current_path();
        std::filesystem::create_directories(_shots);
    }
    void TearDown() override {
        // Also runs after a skipped or half-finished SetUp; resetting an empty unique_ptr does
        // nothing. The physics system was built on the application's pointer and so goes first,
        // and the renderer outlives the application. The rest is process-wide state that would
        // otherwise carry over into the next test, including the time scale.
        TARN::Game::NotificationEvents::ClearAll();
        TARNGame::seams = {};
        physics.reset();
        app.reset();
        render.reset();
        Engine::Resources::UnloadAll();
        TARN::GlobalData::ResetClassState();
        TARN::API::OfflineStore::ResetShared();
        Engine::FileSystem::SetDataDirOverride({});
        Engine::Time::SetTimeScale(1.0);
    }

    // The offline player's profile and a started league match against the canned rival.
    bool StartLeagueMatch() {
        // Each step needs the one before: the season is chosen before the profile is requested,
        // the start event takes the match id from the request's answer and the team from the
        // loaded profile, and the skills go to profiles that must exist by then. A step that runs
        // out of frames or finds no template gives false, which the test asserts on.
        TARN::GlobalData::SelectedSeason = std::make_shared<TARN::SeasonData>();
        TARN::GlobalData::SelectedSeason->seasonId = "s1";
        bool loaded = false, skills = false;
        TARN::GlobalData::Instance()->UpdateProfileData([&](auto) { loaded = true; });
        TARN::GlobalData::Instance()->UpdateSkillData([&](const auto&) { skills = true; });
        if (!FramesUntil([&] { return loaded && skills; }, 300)) return false;
        auto api = TARN::API::APIManager::instance()->gameAPI;
        std::shared_ptr<TARN::TournamentResult> match;
        api->RequestTournamentMatch("s1", [&](const auto& r) { match = r.data; });
        if (!FramesUntil([&] { return match != nullptr; }, 300)) return false;
        std::shared_ptr<TARN::TournamentResult> started;
        api->StartTournamentEvent("s1", match->id, TARN::GlobalData::LocalUserProfile->team,
                                  [&](const auto& r) { started = r.data; });
        if (!FramesUntil([&] { return started != nullptr; }, 300)) return false;
        TARN::GlobalData::SetCurrentTournamentData(started);
        HudMatchFixture::GiveSkills(*TARN::GlobalData::LocalUserProfile, 0);
        HudMatchFixture::GiveSkills(*TARN::GlobalData::CurrentOpponentProfile, 2);
        Engine::GameObject* stored = Engine::Resources::LoadTemplate("Match/TARNGame");
        if (!stored) return false;
        game = Engine::Instantiate(stored)->GetComponentInChildren<TARNGame>(true);
        auto config = std::make_shared<TARN::Config::ConfigGameServer>();
        // Has to be set before Initialize receives the config. The test does not play the minute
        // out; it ends the match itself.
        config->matchDurationSeconds = 60;
        game->Initialize(config, GameMode::Gameplay);
        game->StartGame();
        return true;
    }

    // The limit counts frames, not time, unlike the one in ResultsFixture. A condition that
    // already holds costs no frame, and one met by the very last frame still counts: with a limit
    // of 300, `done` is asked up to 301 times. It is asked again after the loop, so it must have
    // no side effects.
    template <typename Done>
    bool FramesUntil(Done done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) app->Frame();
        return done();
    }
    // Null while another screen, or none, is current. Looked up afresh each time because the match
    // changes screens, so conditions test it before using it.
    Screen_LeagueHUD* Hud() const { return dynamic_cast<Screen_LeagueHUD*>(screens->Current()); }

    // Advances the game by one frame before drawing, so callers' settling frames count one more.
    // The picture is read before Present, as OpenGL leaves the back buffer undefined after a swap.
    // The returned image is the one written to disk, so a failed measure can be checked by eye.
    Engine::CapturedImage DrawAndSave(const std::string& file) {
        app->Frame();
        render->DrawFrame();
        Engine::CapturedImage image = Engine::ScreenCapture::ReadScreen();
        render->Present();
        Engine::ScreenCapture::WritePNG((_shots / file).string(), image);
        return image;
    }

    std::unique_ptr<Engine::Application> app;
    std::unique_ptr<Engine::PhysicsSystem> physics;
    std::unique_ptr<Engine::RenderSystem> render;
    // Borrowed pointers, not owned here; `game` stays null until StartLeagueMatch has made the
    // match.
    TARN::UI::ScreensController* screens = nullptr;
    TARNGame* game = nullptr;

private:
    TestSupport::TempFolder _data;
    std::filesystem::path _shots;
};

TEST_F(MatchHudWindowTest, CountdownGoalAndResultsOverARealMatch) {
    ASSERT_TRUE(StartLeagueMatch());
    ASSERT_TRUE(FramesUntil([&] { return Hud() && HudMatchFixture::Shown(Hud()->_countdownObjs[2]); }, 2000));
    const Engine::CapturedImage countdown = DrawAndSave("hud_countdown.png");
    // The pitch under the HUD, the big "2" in the middle, the scoreboard on top.
    EXPECT_GT(Measure(countdown, 0.3f, 0.9f).green, countdown.width * countdown.height / 20);
    // White and dark are held to fixed pixel counts, while the green limit above grows with the
    // window: a twentieth of the whole picture, which is a twelfth of the measured band of 60% of
    // the rows.
    EXPECT_GT(Measure(countdown, 0.35f, 0.65f).white, 2000);
    EXPECT_GT(Measure(countdown, 0.0f, 0.15f).dark, 5000);

    // The goal has to wait until the countdown is over and the match runs.
    ASSERT_TRUE(FramesUntil([&] { return game->isMatchRunning(); }, 2000));
    for (int i = 0; i < 30; ++i) app->Frame();
    game->ScoreGoal(QEL::AI::Teams::TeamID::TeamB);
    ASSERT_TRUE(FramesUntil([&] { return HudMatchFixture::Shown(Hud()->_goalObj); }, 600));
    // The overlay counts as shown from its first frame; the picture is taken 21 frames later,
    // counting the one DrawAndSave runs.
    for (int i = 0; i < 20; ++i) app->Frame();
    const Engine::CapturedImage goal = DrawAndSave("hud_goal.png");
    EXPECT_GT(Measure(goal, 0.35f, 0.65f).gold, 2000) << "the gold GOAL! banner";

    // After the goal, play must have resumed before the match is ended, so that full time follows
    // from a point in play.
    ASSERT_TRUE(FramesUntil([&] { return game->isPlayingAPoint() && game->isMatchRunning(); }, 2000));
    game->Debug_AutoFinishMatch();
    ASSERT_TRUE(FramesUntil([&] { return Hud() && HudMatchFixture::Shown(Hud()->_fullTimeObj); }, 2000));
    for (int i = 0; i < 20; ++i) app->Frame();
    DrawAndSave("hud_fulltime.png");
    // Nothing here opens the results; the match flow must get there by itself. The screen turns
    // interactable only once its data has been answered, so merely being current is not enough.
    ASSERT_TRUE(FramesUntil(
        [&] {
            auto* results = dynamic_cast<Screen_LeagueResults*>(screens->Current());
            return results && results->canvasGroup()->GetInteractable();
        },
        2000));
    // No frame has run since the condition last held, so this cast finds the same screen and needs
    // no null check.
    auto* results = dynamic_cast<Screen_LeagueResults*>(screens->Current());
    for (int i = 0; i < 10; ++i) app->Frame();
    const Engine::CapturedImage score = DrawAndSave("results_score.png");
    EXPECT_GT(Measure(score, 0.2f, 0.8f).green, score.width * score.height / 4) << "the results' backdrop";
    EXPECT_GT(Measure(score, 0.25f, 0.45f).gold, 1000) << "the result in gold";
    const char* pages[] = {"results_rewards.png", "results_rating.png", "results_ranking.png"};
    // Page 0 is the score page saved above, so the names start at page 1: page 3 takes pages[2].
    for (int page = 1; page <= 3; ++page) {
        results->paginationBar->SetPageIndex(page, false);
        for (int i = 0; i < 5; ++i) app->Frame();
        const Engine::CapturedImage shot = DrawAndSave(pages[page - 1]);
        EXPECT_GT(Measure(shot, 0.3f, 0.8f).white, 1000) << pages[page - 1];
    }
    // Depends on the loop having left page 3 open.
    EXPECT_TRUE(results->btnFinish->GetGameObject()->ActiveSelf()) << "finish on the last page";
}

}  // namespace
