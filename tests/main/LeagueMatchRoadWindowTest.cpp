// The whole league road in one run of the real program, in a real window
// (Xvfb), on the offline backend, with mouse events pushed through SDL's
// queue at each button: the guest sign-in, the hub, league home, matchmaking,
// the line-up, the arena choice, the kick-off, the match loading screen, the
// intro, the match with its HUD (the countdown, a goal), the results and
// their finish back to the hub. A picture is saved at each screen
// (road-*.png under TARN_TEST_PICTURES, else in the test's temp folder) and
// judged by simple measures. A second launch on the same data folder then
// finds the match's rating, coins and history kept.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "app/DeepLinkManager.h"
#include "app/auth/AuthController.h"
#include "app/auth/screens/Screen_Auth.h"
#include "app/scenes/SceneIndex.h"
#include "app/scenes/ScenesController.h"
#include "app/screens/Screen_MatchLoading.h"
#include "app/screens/ScreensController.h"
#include "data/backend/api/dummy/OfflineLeague.h"
#include "data/backend/api/dummy/OfflineStore.h"
#include "data/global/GlobalData.h"
#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/GameObject.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Window.h"
#include "engine/ui/RectTransform.h"
#include "main/CommandLine.h"
#include "main/Program.h"
#include "match/game/TARNGame.h"
#include "screens/hub/Screen_MainScreen.h"
#include "screens/intro/CinematicIntro3D.h"
#include "screens/intro/Screen_FootbalIntro.h"
#include "screens/league/Screen_LeagueArenas.h"
#include "screens/league/Screen_LeagueHome.h"
#include "screens/league/Screen_LeagueLineUp.h"
#include "screens/league/Screen_LeagueMatched.h"
#include "screens/match/hud/Screen_LeagueHUD.h"
#include "screens/match/results/Screen_LeagueResults.h"
#include "tests/main/TarnProcess.h"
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
using namespace TARN::Screens;

// Shares of a picture's pixels by kind.
struct Measures {
    int colours = 0;          // distinct colours (4 bits a channel): a blank picture has one or two
    double pitch = 0;         // grass green
    double gold = 0;          // the titles' and buttons' gold
    double white = 0;         // texts
};

// top and bottom are shares of the picture's height, and the band runs from its first row up to
// but not including its last: 0.25 to 0.75 of a picture 720 high counts rows 180 to 539. The
// shares returned are of that band, not of the whole picture.
Measures Measure(const Engine::CapturedImage& image, float top = 0.0f, float bottom = 1.0f) {
    Measures m;
    long pitch = 0, gold = 0, white = 0, all = 0;
    std::set<int> colours;
    const int y0 = static_cast<int>(top * image.height), y1 = static_cast<int>(bottom * image.height);
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < image.width; ++x, ++all) {
            const Engine::Color p = image.At(x, y);
            // The three tests are independent of each other, so the shares need not add up to 1.
            // Green has to lead both red and blue by a margin, which keeps white and grey texts
            // out of the pitch count whatever their brightness.
            if (p.g > p.r + 0.15f && p.g > p.b + 0.1f) ++pitch;
            if (p.r > 0.8f && p.g > 0.6f && p.b < 0.4f) ++gold;
            if (p.r > 0.85f && p.g > 0.85f && p.b > 0.85f) ++white;
            // Rounds a channel to one of 16 steps, so 0.5 becomes 8. The clamp keeps the result
            // within 0 to 15; a larger value would spill into the neighbouring channel's bits in
            // the packed colour below.
            auto q = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 15.0f + 0.5f); };
            colours.insert(q(p.r) << 8 | q(p.g) << 4 | q(p.b));
        }
    // An image or band without rows returns all zeros instead of dividing by zero, and zeros then
    // fail the lower bounds the test sets.
    if (all == 0) return m;
    m.colours = static_cast<int>(colours.size());
    m.pitch = static_cast<double>(pitch) / all;
    m.gold = static_cast<double>(gold) / all;
    m.white = static_cast<double>(white) / all;
    return m;
}

// Holds the one program under test and its own data folder. Game time moves on only when a helper
// calls Frame(), so between two helper calls the test can look at screens and game state without
// anything changing under it.
class LeagueMatchRoadWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip here leaves out the test body but still runs TearDown, which therefore has to
        // cope with a program that was never created.
        if (!Engine::Window::IsDisplayAvailable()) GTEST_SKIP() << "no display (run under xvfb-run)";
        TestSupport::UsePackagedContent();
        Engine::Log::SetConsoleLevel(std::getenv("TARN_TEST_LOG") ? Engine::LogType::Info
                                                                  : Engine::LogType::Exception);
        // The same folder is set twice: as an override inside this process, and as an environment
        // variable that a child process can inherit for the second launch.
        Engine::FileSystem::SetDataDirOverride(temp / "data");
        // The old value is copied into a string before setenv, because the pointer from getenv may
        // not survive a change to the environment.
        if (const char* old = std::getenv("TARN_DATA_DIR")) oldDataDir = old;
        ::setenv("TARN_DATA_DIR", (temp / "data").c_str(), 1);
        const char* keep = std::getenv("TARN_TEST_PICTURES");
        pictures = keep ? fs::path(keep) : temp.Path();
        fs::create_directories(pictures);
    }
    void TearDown() override {
        // The program goes first, while the data folder override is still in place, so anything it
        // writes while closing down stays in the test's folder.
        program.reset();
        TARN::App::DeepLinkManager::Shutdown();
        TARN::API::OfflineStore::ResetShared();
        Engine::FileSystem::SetDataDirOverride({});
        if (oldDataDir) ::setenv("TARN_DATA_DIR", oldDataDir->c_str(), 1);
        else ::unsetenv("TARN_DATA_DIR");
    }

    // Usable only between Program::Create and program.reset(); outside that span there is no
    // program to refer to.
    Engine::Application& App() { return program->GetApplication(); }
    template <typename F>
    // The clock is stepped, so the limit is game time counted in frames: a
    // loaded machine makes the test slower, never different.
    bool FramesUntil(F done, std::chrono::seconds limit = std::chrono::seconds(60)) {
        // A limit of 20 s becomes 1200 frames, and the default of 60 s becomes 3600.
        const long frames = static_cast<long>(limit.count()) * kFramesPerSecond;
        // The condition is checked before the first frame, so one that already holds costs no game
        // time. A false result means either that the limit ran out or that Frame() reported the
        // end of the program.
        for (long frame = 0; !done(); ++frame) {
            if (frame > frames || !App().Frame()) return false;
        }
        return true;
    }
    // Converts limits to frames and does not set the clock. It has to agree with the stepped
    // clock's tick, or the limits no longer mean game seconds.
    static constexpr long kFramesPerSecond = 60;
    void Frames(int n) {
        for (int i = 0; i < n; ++i) App().Frame();
    }
    template <typename T>
    T* Current() {
        // Gives null both when there is no controller yet and when another type of screen is on
        // top, so it can serve directly as a wait condition across scene changes.
        TARN::UI::ScreensController* screens = TARN::UI::ScreensController::instance();
        return screens ? dynamic_cast<T*>(screens->Current()) : nullptr;
    }
    void ClickAt(int x, int y) {
        // The press and the release are each followed by a frame of their own, so the interface
        // sees the button held and then let go. When this returns, the release has been through a
        // frame, and callers look for the next screen straight away.
        PushMouse(SDL_MOUSEMOTION, x, y);
        PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
        App().Frame();
        PushMouse(SDL_MOUSEBUTTONUP, x, y);
        App().Frame();
    }
    // A click in the middle of a control, once it is laid out and drawn.
    void Click(Engine::Component* control) {
        // A failed ASSERT leaves only this helper, not the test that called it; the caller's own
        // check of the next screen is what stops the test.
        ASSERT_TRUE(control);
        Frames(3);
        auto* rect = control->GetGameObject()->GetComponent<Engine::UI::RectTransform>();
        ASSERT_TRUE(rect);
        glm::vec3 corners[4];
        rect->GetWorldCorners(corners);
        int width = 0, height = 0;
        SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &width, &height);
        // Corners 0 and 2 are opposite, so their average is the middle. The corners count y from
        // the bottom while SDL counts from the top: in a window 720 high, corner heights of 100
        // and 140 give a click at 720 - 120 = 600.
        ClickAt(static_cast<int>((corners[0].x + corners[2].x) * 0.5f),
                height - static_cast<int>((corners[0].y + corners[2].y) * 0.5f));
    }
    // The next drawn frame, saved and measured; `settle` frames first let fades end.
    Measures Picture(const std::string& name, int settle = 60, float top = 0.0f, float bottom = 1.0f) {
        Frames(settle);
        const fs::path file = pictures / ("road-" + name + ".png");
        // This call only asks for the picture; the frame after it draws and saves it. Reading the
        // file before that frame would find nothing, or an older picture.
        Engine::ScreenCapture::CaptureToPNG(file.string());
        App().Frame();
        const Engine::CapturedImage image = Engine::ScreenCapture::ReadPNG(file.string());
        EXPECT_FALSE(image.Empty()) << file;
        // The blank check uses the whole picture even when a band is asked for, since a narrow
        // band may rightly hold few colours.
        const Measures whole = Measure(image);
        EXPECT_GT(whole.colours, 12) << name << " is not a blank picture";
        return top == 0.0f && bottom == 1.0f ? whole : Measure(image, top, bottom);
    }
    bool OnHub() {
        // All three conditions are needed: during a change of scene the active scene, the end of
        // loading and the hub's screen may not all arrive in the same frame.
        return ScenesController::GetActiveScene() == SceneIndex::mainMenu && !ScenesController::isLoadingScene() &&
               Current<Screen_MainScreen>() != nullptr;
    }

    // Declared first and so destroyed last, which keeps the folder on disk until the members that
    // use it are gone.
    TestSupport::TempFolder temp;
    fs::path pictures;
    // Empty means the variable was not set at all, which differs from set to an empty string;
    // TearDown then removes it rather than setting it.
    std::optional<std::string> oldDataDir;
    std::unique_ptr<TARN::Program> program;
};

// Each step starts from the screen the one before left, so ASSERT guards what later steps depend
// on, and EXPECT judges pictures and values without ending the run.
TEST_F(LeagueMatchRoadWindowTest, FromTheHubThroughALeagueMatchAndBackAndTheResultSurvivesARestart) {
    std::string error;
    // Frames of one tick each: the road's timed steps (the cover's 5 s, the
    // intro's 9 s, the countdown) come out the same on any machine.
    TARN::CommandLine commandLine;
    commandLine.steppedClock = true;
    program = TARN::Program::Create(commandLine, error);
    ASSERT_TRUE(program) << error;
    App().Startup();
    ASSERT_TRUE(FramesUntil([&] { return Current<Screen_Auth>() != nullptr; })) << "start-up ends on Screen_Auth";
    TARN::Auth::AuthController::SetFirstTimeLaunch(false);  // the reveal has its own test
    Click(Current<Screen_Auth>()->guestSignInButton.Get());
    ASSERT_TRUE(FramesUntil([&] { return OnHub() && GlobalData::LocalUserProfile != nullptr; }))
        << "the guest reaches the hub";
    // Plain copies taken before the match. The later checks add one win to them, so the test does
    // not depend on what a new guest starts with.
    const int coinsBefore = GlobalData::LocalUserProfile->coins;
    const int ratingBefore = GlobalData::LocalUserProfile->rating;
    const Measures hub = Picture("hub");
    EXPECT_GT(hub.white, 0.002) << "the hub's texts";

    auto* mainScreen = Current<Screen_MainScreen>();
    Click(mainScreen->globalLeagueButton.Get());
    auto* home = Current<Screen_LeagueHome>();
    ASSERT_TRUE(home) << "the hub's league button opens the league home";
    // The screen opens before its ranks have arrived; waiting for the text keeps a half-filled
    // page out of the picture.
    ASSERT_TRUE(FramesUntil([&] { return !home->_rankingGlobal->GetText().empty(); })) << "ranks from the refresh";
    const Measures homePicture = Picture("league-home");
    EXPECT_GT(homePicture.gold, 0.02) << "the league name and the Play button";

    Click(home->_btnPlayMatch.Get());
    auto* matched = Current<Screen_LeagueMatched>();
    ASSERT_TRUE(matched) << "Play leads to matchmaking";
    ASSERT_TRUE(FramesUntil([&] { return matched->IsNextOn(); })) << "the opponent's team revealed";
    // Kept to the end of the test: its opponent is compared in the football scene, and its season
    // id is needed for the history after the program is gone.
    const auto record = GlobalData::CurrentTournamentData();
    ASSERT_TRUE(record && record->opponent) << "matchmaking leaves its record";
    // This id is the thread through the whole road. Every later stage is compared with it, so a
    // screen that quietly requested a new match would be noticed.
    const std::string matchId = record->id;
    const Measures matchedPicture = Picture("matched");
    EXPECT_GT(matchedPicture.white, 0.002) << "names and texts";

    Click(matched->btnNext.Get());
    auto* lineUp = Current<Screen_LeagueLineUp>();
    ASSERT_TRUE(lineUp) << "Next leads to the line-up";
    Picture("lineup");
    ASSERT_TRUE(GlobalData::CurrentTournamentData());
    EXPECT_EQ(GlobalData::CurrentTournamentData()->id, matchId) << "the line-up keeps the match";

    Click(lineUp->nextBtn.Get());
    auto* arenas = Current<Screen_LeagueArenas>();
    ASSERT_TRUE(arenas) << "Next leads to the arena choice";
    const Measures arenasPicture = Picture("arenas");
    EXPECT_GT(arenasPicture.gold, 0.004) << "the arena's name";
    ASSERT_TRUE(arenas->btnKickOff->GetGameObject()->ActiveInHierarchy());
    ASSERT_TRUE(GlobalData::CurrentTournamentData());
    EXPECT_EQ(GlobalData::CurrentTournamentData()->id, matchId) << "the arena choice keeps the match";

    Click(arenas->btnKickOff.Get());
    TARN::UI::ScreensController* screens = TARN::UI::ScreensController::instance();
    auto* loading = dynamic_cast<TARN::UI::Screen_MatchLoading*>(screens->LoadingScreen());
    ASSERT_TRUE(loading);
    // A Ref instead of the raw pointer, because the screen may be destroyed during the waits
    // below; each condition tests Get() before using it, and the next wait but one accepts a
    // destroyed cover as finished.
    const Engine::Ref<TARN::UI::Screen_MatchLoading> loadingRef(loading);
    ASSERT_TRUE(FramesUntil([&] { return loadingRef.Get() && loadingRef->GetGameObject()->ActiveInHierarchy(); },
                            std::chrono::seconds(20)))
        << "the kick-off's START leads to the match loading screen";
    // Only 3 frames to settle: the default 60 would use up a whole second of the cover's time.
    Picture("match-loading", 3);

    ASSERT_TRUE(FramesUntil([&] {
        return ScenesController::GetActiveScene() == SceneIndex::footballGame && TARNGame::initialized() &&
               Current<Screen_FootbalIntro>() != nullptr &&
               (!loadingRef.Get() || loadingRef->CurrentStep() == TARN::UI::Screen_MatchLoading::Step::Done);
    })) << "the football scene and its intro";
    ASSERT_TRUE(GlobalData::CurrentTournamentData());
    EXPECT_EQ(GlobalData::CurrentTournamentData()->id, matchId) << "the football scene plays the matched record";
    ASSERT_TRUE(GlobalData::CurrentOpponentProfile);
    EXPECT_EQ(GlobalData::CurrentOpponentProfile->id, record->opponent->id) << "against the matched opponent";
    auto* intro = CinematicIntro3D::Current();
    ASSERT_TRUE(intro);
    // The intro's 9 s start under the cover, which goes after 5 s: about 4 s
    // of it are left to see, and a tap ends it.
    ASSERT_TRUE(intro->IsShown() && Current<Screen_FootbalIntro>()) << "the intro outlives the cover";
    // With 5 frames to settle and one to draw, this takes about 0.1 s of the intro's remaining 4
    // s, leaving it running for the tap.
    const Measures introPicture = Picture("intro", 5);
    EXPECT_GT(introPicture.pitch, 0.05) << "the intro camera shows the pitch";
    {
        int width = 0, height = 0;
        SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &width, &height);
        ClickAt(width / 2, height / 2);
    }
    TARNGame* game = TARNGame::Instance();
    ASSERT_TRUE(game);
    // Looked up anew at each use, since the HUD is not yet the current screen here and a pointer
    // taken now would be null.
    auto hud = [&] { return Current<Screen_LeagueHUD>(); };
    auto shown = [](const Engine::Ref<Engine::GameObject>& o) { return o && o->ActiveSelf(); };
    // The size check comes before the index, so a HUD whose list is not filled yet counts as not
    // ready.
    ASSERT_TRUE(FramesUntil([&] { return hud() && hud()->_countdownObjs.size() > 2 && shown(hud()->_countdownObjs[2]); },
                            std::chrono::seconds(30)))
        << "the HUD counts down to the kick-off";
    // No frames to settle, because the number is on screen only briefly.
    const Measures countdown = Picture("hud-countdown", 0);
    EXPECT_GT(countdown.pitch, 0.1) << "the pitch under the HUD";
    // Measures the middle band of the file just saved. A second capture would draw another frame,
    // in which the number could have changed.
    EXPECT_GT(Measure(Engine::ScreenCapture::ReadPNG((pictures / "road-hud-countdown.png").string()), 0.35f, 0.65f)
                  .white,
              0.005)
        << "the big number in the middle";

    ASSERT_TRUE(FramesUntil([&] { return game->isMatchRunning(); }, std::chrono::seconds(30)));
    Frames(30);
    game->ScoreGoal(QEL::AI::Teams::TeamID::TeamB);  // into the rival's goal: the player wins
    ASSERT_TRUE(FramesUntil([&] { return hud() && shown(hud()->_goalObj); }, std::chrono::seconds(20)))
        << "the goal overlay";
    const Measures goal = Picture("hud-goal", 20, 0.35f, 0.65f);
    EXPECT_GT(goal.gold, 0.01) << "the gold GOAL! banner";

    // Waits until play has resumed after the goal, so that the match is ended from a running point
    // and not from the middle of the goal sequence.
    ASSERT_TRUE(FramesUntil([&] { return game->isPlayingAPoint() && game->isMatchRunning(); },
                            std::chrono::seconds(30)));
    game->Debug_AutoFinishMatch();
    auto* results = static_cast<Screen_LeagueResults*>(nullptr);
    ASSERT_TRUE(FramesUntil(
        [&] {
            // Assigned inside the condition, so after the wait the pointer is the screen found by
            // the last check. Being current is not enough: the clicks below also need the group to
            // accept input.
            results = Current<Screen_LeagueResults>();
            return results && results->canvasGroup()->GetInteractable();
        },
        std::chrono::seconds(60)))
        << "full time leads to the results, answered by END";
    const Measures score = Picture("results", 30);
    EXPECT_GT(score.gold, 0.002) << "the result in gold";
    ASSERT_TRUE(GlobalData::CurrentTournamentData());
    EXPECT_EQ(GlobalData::CurrentTournamentData()->id, matchId) << "END answered for the matched record";
    EXPECT_EQ(GlobalData::CurrentTournamentData()->status, TARN::MatchStatusEnum::COMPLETE);

    // Page by page with the bar's next button to the last one and its finish.
    const int pages = results->paginationBar->pageCount();
    // Page 0 is already open, so three pages take two clicks, to indexes 1 and 2, and a single
    // page takes none.
    for (int page = 1; page < pages; ++page) {
        Click(results->paginationBar->nextPageButton.Get());
        EXPECT_EQ(results->paginationBar->CurrentPageIndex(), page);
        Picture("results-page" + std::to_string(page), 20);
    }
    ASSERT_TRUE(results->btnFinish->GetGameObject()->ActiveInHierarchy()) << "finish on the last page";
    Click(results->btnFinish.Get());
    ASSERT_TRUE(FramesUntil([&] { return OnHub(); })) << "finish returns to the hub";
    EXPECT_EQ(TARNGame::Instance(), nullptr) << "the match is gone";
    const Measures back = Picture("hub-after", 90);
    EXPECT_GT(back.white, 0.002);
    ASSERT_TRUE(GlobalData::LocalUserProfile);
    EXPECT_EQ(GlobalData::LocalUserProfile->coins, coinsBefore + TARN::API::OfflineLeague::WIN.coins);
    EXPECT_EQ(GlobalData::LocalUserProfile->rating, ratingBefore + TARN::API::OfflineLeague::WIN.ratingChange);

    // The hub's line-up button opens the line-up as well.
    Click(Current<Screen_MainScreen>()->editSquadBtn.Get());
    ASSERT_TRUE(Current<Screen_LeagueLineUp>()) << "the hub's line-up button";
    Picture("hub-lineup");
    // The program and the shared store are let go before the second process starts, so that two
    // users do not hold the same data folder at once. The reset in TearDown then finds nothing
    // left to do.
    program.reset();
    TARN::API::OfflineStore::ResetShared();

    // The next launch on the same data folder: straight to the hub, the match kept.
    const auto run = TestSupport::RunTarn({"--frames", "420", "--screenshot", (pictures / "road-relaunch.png").string()},
                                          temp / "second.log");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // No mouse events are sent to this process, so this log line shows that it reached the menu
    // from the kept data without a sign-in click.
    EXPECT_NE(run.output.find("Entering the main menu"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(pictures / "road-relaunch.png"));
    TARN::API::OfflineStore store(temp / "data" / TARN::API::OfflineStore::FILE_NAME);
    ASSERT_TRUE(store.IsPersistent());
    TARN::API::OfflineLeague league(store);
    const auto profile = league.Profile();
    // Still exactly one win above the starting values: the relaunch has neither lost the reward
    // nor paid it again.
    EXPECT_EQ(profile->coins, coinsBefore + TARN::API::OfflineLeague::WIN.coins);
    EXPECT_EQ(profile->rating, ratingBefore + TARN::API::OfflineLeague::WIN.ratingChange);
    const auto history = league.History(record->seasonId, nullptr);
    ASSERT_FALSE(history.history.empty()) << "the match in the history";
    // The 1:0 comes from the single ScoreGoal call, so finishing the match early added no goals to
    // either side.
    EXPECT_EQ(history.history.front()->score, 1);
    EXPECT_EQ(history.history.front()->opponentScore, 0);
    EXPECT_TRUE(store.FindMatch(matchId)) << "the matched record is the one kept";
}

}  // namespace
