// The league road before the match in a real window (Xvfb), driven by
// mouse events pushed through SDL's queue on the offline backend: league
// home, Play to matchmaking, the reveal, Next to the line-up, a bench place
// emptied and filled again through the selection, Next to the arena choice. Each screen is saved as league_*.png in the working
// directory (TARN_TEST_PICTURES=<folder> saves them there) and checked by
// simple measures.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>

#include "app/AppTypes.h"
#include "app/popups/PopUpsController.h"
#include "app/screens/MainCanvas.h"
#include "app/screens/ScreensController.h"
#include "characters/CharacterTypes.h"
#include "characters/look/LookTypes.h"
#include "characters/look/VidAdurConfigurator.h"
#include "core/config/Configs.h"
#include "data/environment/ConfigApp.h"
#include "engine/render/RenderComponents.h"
#include "data/backend/api/APIManager.h"
#include "data/backend/api/dummy/OfflineLeague.h"
#include "data/backend/api/dummy/OfflineStore.h"
#include "data/backend/api/dummy/TARNGameAPIDummy.h"
#include "data/global/GlobalData.h"
#include "data/global/GlobalDataHooks.h"
#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/base/PreferenceStore.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Window.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextRegistration.h"
#include "engine/ui/UIComponents.h"
#include "engine/ui/interaction/EventSystem.h"
#include "engine/ui/interaction/UIControlTypes.h"
#include "localization/LocalizationTypes.h"
#include "localization/TARNStyles.h"
#include "popups/GlobalDataPopupHooks.h"
#include "popups/PopupTypes.h"
#include "screens/ScreenTypes.h"
#include "popups/Popup_PurchaseResult.h"
#include "screens/league/Popup_LeagueArenaUnlock.h"
#include "screens/league/Screen_DudAzezIelection.h"
#include "screens/league/Screen_LeagueArenas.h"
#include "screens/league/Screen_LeagueHome.h"
#include "screens/league/Screen_LeagueLineUp.h"
#include "screens/league/Screen_LeagueMatched.h"
#include "screens/league/Screen_LeagueOpponent_Detail.h"
#include "tests/support/PackagedContent.h"
#include "tests/support/PointerEvents.h"
#include "tests/support/TempFolder.h"
#include "ui/WidgetTypes.h"

namespace {

using TestSupport::PushMouse;

using Engine::CapturedImage;
using Engine::Color;
using TARN::GlobalData;
using TARN::UI::ScreensController;
using namespace TARN::Screens;

// Runs the whole application in a window for one test. SetUp builds it in dependency order and
// waits for the first data, the helpers advance frames, click and take pictures, and TearDown
// dismantles it. Nothing moves between calls of Frame, so a request or click shows its effect only
// after frames have run.
class LeagueRoadWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip leaves SetUp at once and the test body does not run, but googletest still calls
        // TearDown. That is why TearDown must cope with an app and a renderer that were never
        // created.
        if (!Engine::Window::IsDisplayAvailable()) GTEST_SKIP() << "no display (run under xvfb-run)";
        TestSupport::UsePackagedContent();
        Engine::Log::SetConsoleLevel(std::getenv("TARN_TEST_LOG") ? Engine::LogType::Info : Engine::LogType::Exception);
        Engine::FileSystem::SetDataDirOverride(temp.Path());
        TARN::API::OfflineStore::ResetShared();
        GlobalData::ResetClassState();
        // The fixture owns the store and GlobalData gets only a raw pointer. TearDown therefore
        // sets that pointer to null before the fixture's members are destroyed.
        preferences = std::make_unique<Engine::PreferenceStore>(temp / "preferences.json");
        GlobalData::SetPreferenceStore(preferences.get());
        // The registrations all come before the application starts and before the first screen is
        // shown, so the component types are known when objects are built from them.
        Engine::UI::RegisterUIComponentTypes();
        Engine::UI::RegisterTextComponentTypes();
        Engine::UI::RegisterUIControlTypes();
        TARN::Localization::RegisterLocalizationTypes();
        TARN::UI::RegisterWidgetTypes();
        Corvane::Character::RegisterCharacterTypes();
        // What the VurAvur portraits need, as start-up provides it.
        TARN::DudAzezi::RegisterLookTypes();
        Engine::RegisterRenderComponentTypes();
        QEL::AI::Training::Config::Configs::LoadFromFile<QEL::AI::Training::Config::ConfigApp>("AppSettings.json");
        TARN::RegisterAppTypes();
        TARN::Popups::RegisterPopupTypes();
        TARN::Screens::RegisterScreenTypes();

        Engine::ApplicationSettings settings;
        settings.batchmode = false;
        settings.firstScene = -1;
        app = std::make_unique<Engine::Application>(settings);
        app->Startup();
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("MainMenu"));
        Engine::WindowSettings w;
        w.width = 1280;
        w.height = 720;
        render = Engine::RenderSystem::Create(w);
        // Here the application already exists, so after this skip TearDown has an app to release
        // but no renderer.
        if (!render) GTEST_SKIP() << "no OpenGL 3.3 core context";
        Engine::UI::EventSystem::EnsureExists();
        Engine::UI::EventSystem::AttachTo(*render);
        auto* styles = TARN::Settings::TARNStyles::Instance();
        // A fixed language keeps the texts, and with them the pixel shares measured later,
        // independent of any other locale setting.
        styles->SetCurrentLocale(styles->GetLocaleFromLanguageCode("en"));
        ASSERT_NE(TARN::UI::MainCanvas::Instance(), nullptr);
        screens = ScreensController::instance();
        ASSERT_NE(screens, nullptr);
        globalData = GlobalData::Instance();
        ASSERT_NE(globalData, nullptr);
        TARN::GlobalDataHooks::Clear();
        TARN::Popups::InstallGlobalDataHooks();
        // The dummy replaces the current API instance before the first request below, so seasons,
        // profile, skills and everything the test does later are answered offline.
        TARN::API::APIManager::DestroyInstance();
        TARN::API::APIManager::Install(std::make_shared<TARN::API::TARNGameAPIDummy>());

        // Each answer arrives while frames run. A callback sets its flag, FramesUntil waits for
        // it, and the next request starts only after the previous one has answered.
        bool seasons = false, profile = false;
        globalData->UpdateSeasonsData([&](const auto&) { seasons = true; });
        ASSERT_TRUE(FramesUntil([&] { return seasons; }));
        globalData->UpdateProfileData([&](auto) { profile = true; });
        ASSERT_TRUE(FramesUntil([&] { return profile; }));
        // As after the sign-in: the skill catalogue is known. The roster's
        // fifth VurAvur sits on the bench, so the line-up shows a substitute.
        bool skills = false;
        globalData->UpdateSkillData([&](const auto&) { skills = true; });
        ASSERT_TRUE(FramesUntil([&] { return skills; }));
        TARN::API::OfflineLeague league(TARN::API::OfflineStore::Shared());
        auto stored = league.Profile();
        // With five characters and a team of four, characters[4] is appended as the fifth member.
        // If everyone owned already plays, the team stays as it is, which also keeps the index in
        // range.
        if (stored->characters.size() > stored->team.size()) stored->team.push_back(stored->characters[stored->team.size()]);
        league.SaveProfile(*stored);
    }
    // Releases things against the order of their creation: the API first, then the renderer, then
    // the application it was created after. The shared state (hooks, preference pointer, class
    // state, offline store, data folder) is reset last, so that the next test in this process
    // starts from nothing.
    void TearDown() override {
        TARN::API::APIManager::DestroyInstance();
        render.reset();
        app.reset();
        TARN::GlobalDataHooks::Clear();
        GlobalData::SetPreferenceStore(nullptr);
        GlobalData::ResetClassState();
        TARN::API::OfflineStore::ResetShared();
        Engine::FileSystem::SetDataDirOverride({});
    }

    void Frame() {
        app->Frame();
        render->DrawFrame();
        render->Present();
    }
    // The condition is tested before the first frame, so one that already holds returns true
    // without advancing the game. It is also tested before the deadline, so a result that came
    // with the last frame still counts. The limit is real time, not engine time.
    template <typename F>
    bool FramesUntil(F done, std::chrono::seconds limit = std::chrono::seconds(30)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frame();
        }
        return true;
    }
    // Gives null when the current screen is of another type, so a null check on the result also
    // checks which screen a click led to.
    template <typename T>
    T* Current() const {
        return dynamic_cast<T*>(screens->Current());
    }
    // A click in the middle of a control, in window pixels (y down).
    void Click(Engine::Component* control) {
        for (int i = 0; i < 3; ++i) Frame();  // laid out and drawn, so the raycast finds it
        // The rectangle is looked up through the game object, so any component of a control will
        // do as the argument, even the RectTransform itself.
        auto* rect = control->GetGameObject()->GetComponent<Engine::UI::RectTransform>();
        glm::vec3 corners[4];
        rect->GetWorldCorners(corners);
        int width = 0, height = 0;
        SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &width, &height);
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre.
        const int x = static_cast<int>((corners[0].x + corners[2].x) * 0.5f);
        // World y grows upwards and SDL's y downwards. In a window 720 high, corners at y 100 and
        // 140 have their centre at 120, which becomes 720 - 120 = 600 for the mouse.
        const int y = height - static_cast<int>((corners[0].y + corners[2].y) * 0.5f);
        PushMouse(SDL_MOUSEMOTION, x, y);
        // Press and release are handled in separate frames, as with a real click. The frame after
        // the release lets the control act, so callers can ask for the new screen right away.
        PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
        Frame();
        PushMouse(SDL_MOUSEBUTTONUP, x, y);
        Frame();
    }
    // Lets two seconds of engine time pass, then draws one more frame, saves it as a PNG and
    // returns the same pixels for measuring. The game goes on meanwhile, so pending answers may
    // arrive during the call.
    CapturedImage Picture(const std::string& file) {
        // Fades and pop-ins have ended.
        const double end = Engine::Time::time() + 2.0;
        while (Engine::Time::time() < end) Frame();
        // The steps of Frame are written out because the pixels must be read between drawing and
        // presenting: after a buffer swap OpenGL leaves the content of the back buffer undefined.
        app->Frame();
        render->DrawFrame();
        CapturedImage image = Engine::ScreenCapture::ReadScreen();
        render->Present();
        const char* folder = std::getenv("TARN_TEST_PICTURES");
        const std::filesystem::path dir = folder ? std::filesystem::path(folder) : std::filesystem::current_path();
        Engine::ScreenCapture::WritePNG((dir / file).string(), image);
        return image;
    }
    // Share of the picture's pixels that pass the test.
    static float Share(const CapturedImage& image, bool (*test)(const Color&)) {
        int hits = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (test(image.At(x, y))) ++hits;
        return static_cast<float>(hits) / static_cast<float>(image.width * image.height);
    }
    // The blue limit separates gold from white: (0.95, 0.75, 0.2) passes, while (0.95, 0.95, 0.95)
    // has enough red and green but fails on blue.
    static bool Gold(const Color& c) { return c.r > 0.8f && c.g > 0.6f && c.b < 0.4f; }
    static bool White(const Color& c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; }
    // A VurAvur figure: neither the pale disc behind it, nor the card's dark
    // panel, nor the screen's greens.
    static bool Figure(const Color& c) {
        // Adds up the differences of the three channels. (0.7, 0.8, 0.9) is 0.08 + 0.02 + 0.03 =
        // 0.13 away from the first colour below, so it counts as background and not as figure.
        auto near = [&](float r, float g, float b) {
            return std::abs(c.r - r) + std::abs(c.g - g) + std::abs(c.b - b) < 0.25f;
        };
        // Green must lead both other channels: (0.2, 0.5, 0.3) is green, but (0.5, 0.55, 0.3) is
        // not, since 0.55 does not exceed 0.58. Yellowish and skin-like tones thus stay part of a
        // figure.
        const bool green = c.g > c.r + 0.08f && c.g > c.b + 0.05f;
        return !near(0.78f, 0.82f, 0.93f) && !near(0.07f, 0.1f, 0.14f) && !near(0.1f, 0.12f, 0.16f) && !green;
    }
    // Share of pixels in a band of the picture (fractions of its height) that pass the test.
    static float BandShare(const CapturedImage& image, float top, float bottom, bool (*test)(const Color&)) {
        // The bottom row is excluded. With 720 rows, a band from 0.32 to 0.53 covers rows 230 to
        // 380, which is 151 rows. A band without pixels gives 0 instead of a division by zero.
        int hits = 0, all = 0;
        for (int y = static_cast<int>(top * image.height); y < static_cast<int>(bottom * image.height); ++y)
            for (int x = 0; x < image.width; ++x, ++all)
                if (test(image.At(x, y))) ++hits;
        return all ? static_cast<float>(hits) / static_cast<float>(all) : 0.0f;
    }

    // Declared first and so destroyed last, after the preference store and the application that
    // may use files in the folder.
    TestSupport::TempFolder temp;
    std::unique_ptr<Engine::PreferenceStore> preferences;
    std::unique_ptr<Engine::Application> app;
    std::unique_ptr<Engine::RenderSystem> render;
    // Not owned: both are looked up in SetUp once the application runs, and stay null if SetUp
    // skips earlier.
    ScreensController* screens = nullptr;
    GlobalData* globalData = nullptr;
};

// One long test, because each screen is reached only through the click before it. The fatal
// assertions stand where a later step would otherwise use a missing screen or control.
TEST_F(LeagueRoadWindowTest, HomeMatchmakingLineUpAndArenasByClicks) {
    screens->Show<Screen_LeagueHome>();
    auto* home = Current<Screen_LeagueHome>();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return !home->_rankingGlobal->GetText().empty(); })) << "ranks from the refresh";
    const CapturedImage homeShot = Picture("league_home.png");
    // In a picture of 1280 by 720 pixels, 0.02 means more than 18432 gold pixels. The limits are
    // lower bounds for something being drawn, not a comparison with a stored picture.
    EXPECT_GT(Share(homeShot, Gold), 0.02f) << "the league name and the Play button";
    EXPECT_GT(Share(homeShot, White), 0.002f) << "texts";

    Click(home->_btnPlayMatch.Get());
    auto* matched = Current<Screen_LeagueMatched>();
    ASSERT_NE(matched, nullptr) << "Play leads to matchmaking";
    ASSERT_TRUE(FramesUntil([&] { return matched->IsNextOn(); })) << "the opponent's team revealed";
    const CapturedImage matchedShot = Picture("league_matched.png");
    // Measuring only the band with the cards keeps the rest of the screen from making up for a
    // missing figure.
    EXPECT_GT(BandShare(matchedShot, 0.32f, 0.53f, Figure), 0.08f) << "four VurAvur figures, all faded in";

    // A tap on an opponent shows it in full; back resumes the same match.
    Click(matched->vidAdurDisplay2.Get());
    auto* detail = Current<Screen_LeagueOpponent_Detail>();
    ASSERT_NE(detail, nullptr);
    const CapturedImage detailShot = Picture("league_opponent.png");
    EXPECT_GT(BandShare(detailShot, 0.3f, 0.8f, Figure), 0.05f) << "the figure and its panel";
    // Kept while the detail screen is open. After going back the same object must still be
    // current; a fresh search would have put another one in its place.
    const auto match = GlobalData::CurrentTournamentData();
    Click(Engine::GameObject::Find("Back")->GetComponent<Engine::UI::RectTransform>());
    // The screen is asked for again after the return, and the wait makes sure that Next can be
    // used before it is clicked.
    matched = Current<Screen_LeagueMatched>();
    ASSERT_NE(matched, nullptr);
    EXPECT_EQ(GlobalData::CurrentTournamentData(), match);
    ASSERT_TRUE(FramesUntil([&] { return matched->IsNextOn(); }));

    Click(matched->btnNext.Get());
    auto* lineUp = Current<Screen_LeagueLineUp>();
    ASSERT_NE(lineUp, nullptr) << "Next leads to the line-up";
    const CapturedImage lineUpShot = Picture("league_lineup.png");
    EXPECT_GT(BandShare(lineUpShot, 0.32f, 0.5f, Figure), 0.08f) << "the four starters' figures";
    EXPECT_EQ(lineUp->Slots().size(), 5u) << "four starters and the substitute";

    // The bench place emptied and filled again through the selection screen.
    auto* sub = dynamic_cast<LeagueLineUp_SubPlayerSlot*>(lineUp->Slots()[4].Get());
    ASSERT_NE(sub, nullptr);
    Click(sub->removeButton.Get());
    ASSERT_TRUE(sub->IsEmpty());
    Click(sub->button.Get());
    auto* selection = Current<Screen_DudAzezIelection>();
    ASSERT_NE(selection, nullptr) << "the empty place leads to the selection";
    const CapturedImage selectionShot = Picture("league_selection.png");
    EXPECT_GT(BandShare(selectionShot, 0.25f, 0.8f, Figure), 0.05f) << "the owned VurAvur and the chosen one";
    // Checked first, since a click on a hidden button would do nothing and the failure would only
    // show up at the next screen.
    ASSERT_TRUE(selection->IsAddButtonShown());
    Click(selection->addToMatchDaySquadButton.Get());
    lineUp = Current<Screen_LeagueLineUp>();
    ASSERT_NE(lineUp, nullptr) << "adding goes back to the line-up";
    // The size is a fatal check because the next line reads index 4.
    ASSERT_EQ(lineUp->Slots().size(), 5u);
    EXPECT_FALSE(dynamic_cast<LeagueLineUp_SubPlayerSlot*>(lineUp->Slots()[4].Get())->IsEmpty());

    Click(lineUp->nextBtn.Get());
    auto* arenas = Current<Screen_LeagueArenas>();
    ASSERT_NE(arenas, nullptr) << "Next leads to the arena choice";
    EXPECT_TRUE(arenas->btnKickOff->GetGameObject()->ActiveInHierarchy()) << "chosen for the match";
    // Page indexes start at 0, so one click on the arrow leads to index 1, the second arena.
    Click(arenas->paginationBar->nextPageButton.Get());
    EXPECT_EQ(arenas->paginationBar->CurrentPageIndex(), 1);
    const CapturedImage arenasShot = Picture("league_arenas.png");
    EXPECT_GT(Share(arenasShot, Gold), 0.004f) << "the arena's name and price";

    // Buying the locked arena of this page: the popup, then its result.
    const int coins = GlobalData::LocalUserProfile->coins;
    Click(arenas->btnUnlock.Get());
    auto* popups = TARN::UI::PopUpsController::Get();
    auto* unlock = dynamic_cast<Popup_LeagueArenaUnlock*>(popups->Top());
    ASSERT_NE(unlock, nullptr);
    const CapturedImage unlockShot = Picture("league_arena_unlock.png");
    EXPECT_GT(Share(unlockShot, Gold), 0.002f) << "the title and the price";
    Click(unlock->btnConfirm.Get());
    // The purchase is answered in later frames. Until then the top popup is not a result, so the
    // cast stays null and the wait goes on.
    ASSERT_TRUE(FramesUntil([&] { return dynamic_cast<TARN::Popups::Popup_PurchaseResult*>(popups->Top()) != nullptr; }));
    EXPECT_EQ(GlobalData::LocalUserProfile->coins, coins - 1800);
    Picture("league_arena_unlocked.png");
    Click(Engine::GameObject::Find("Button_OK")->GetComponent<Engine::UI::RectTransform>());
    // An empty stack proves that the unlock popup is gone too, not only the result that was closed
    // on top of it.
    EXPECT_TRUE(popups->Stack().empty());
    // The popups lay over the arena screen without replacing it, so the pointer from before the
    // purchase still serves and the screen must have refreshed itself in place.
    EXPECT_TRUE(arenas->btnKickOff->interactable()) << "the bought arena can be played";
    Picture("league_arenas_owned.png");
}

}  // namespace
