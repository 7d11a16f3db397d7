// The sign-in chain: its steps, their order and progress, and where it hands
// over, against the offline backend and the live client on a fake backend.
#include <algorithm>
#include <fstream>

#include "core/config/Configs.h"
#include "data/backend/api/dummy/OfflineBackendSettings.h"
#include "engine/base/FileSystem.h"
#include "engine/crypto/Sha256.h"
#include "tests/app/auth/AuthFixture.h"

using TestSupport::ScriptedResponse;

namespace {

// Takes the sign-in chain from a token, a guest login or a cached token to its hand-over, and
// checks the order of the steps and the state they leave. Offline tests use built-in answers;
// online tests script failures per path and read the recorded requests, which the helper here
// turns into "GET /seasons" form so that one comparison covers order and count. The fixture
// collects progress, completions, loaded scenes and checks. These records accumulate, so a test
// that signs in more than once clears the ones it compares again.
std::vector<std::string> Paths(const std::vector<TestSupport::RecordedRequest>& requests) {
    std::vector<std::string> paths;
    for (const auto& r : requests) paths.push_back(r.method + " " + r.path);
    return paths;
}

}  // namespace

// Covers two launches in one process. The first has no cached token and goes from the sign-in
// screen through the loading screen to the reveal; the second finds the token the first one saved
// and ends in the main menu.
TEST_F(AuthFixture, OfflineGuestSignInRunsTheWholeChainAndRevealsOnTheFirstLaunch) {
    UseOfflineBackend();
    auth->Initialize();
    ASSERT_TRUE(FramesUntil([&] { return CurrentScreen<TARN::Screens::Screen_Auth>() != nullptr; }));
    EXPECT_FALSE(loadingNow) << "no cached token: the sign-in screen waits with loading off";
    EXPECT_EQ(environmentChecks, 1);

    auth->GuestSignIn(false);
    ASSERT_TRUE(RunSignIn());

    EXPECT_EQ(progress, kFullProgress);
    EXPECT_EQ(completions, std::vector<bool>{true});
    EXPECT_EQ(popups->Top(), nullptr) << "every step, the battle pass included, has an offline answer";
    EXPECT_TRUE(GlobalData::LocalUserProfile);
    EXPECT_FALSE(GlobalData::Skills.empty());
    EXPECT_EQ(CachedToken(), "offline-guest");
    // The loading screen comes first, then the reveal of the team on the first launch.
    ASSERT_TRUE(FramesUntil([&] { return !scenesLoaded.empty(); }));
    EXPECT_EQ(scenesLoaded, std::vector<int>{AuthController::reveal});
    EXPECT_EQ(revealed, GlobalData::LocalUserProfile->team.size());
    EXPECT_FALSE(AuthController::IsFirstTimeLaunch());
    EXPECT_TRUE(AuthController::isInitialized);

    // The next launch: the cached token signs in without Screen_Auth and goes to the main menu.
    AuthController::isInitialized = false;
    // Static state outlives a launch here, so the flag and the profile are reset by hand to
    // resemble a new process. The saved token and the first-launch mark stay, and they are what
    // makes the second launch differ.
    GlobalData::LocalUserProfile.reset();
    screens->Show<MainScreenStandIn>();  // anything but the sign-in screen
    scenesLoaded.clear();
    progress.clear();
    completions.clear();
    auth->Initialize();
    ASSERT_TRUE(RunSignIn());
    ASSERT_TRUE(FramesUntil([&] { return !scenesLoaded.empty(); }));
    EXPECT_EQ(progress, kFullProgress);
    EXPECT_EQ(scenesLoaded, std::vector<int>{AuthController::mainMenu});
    EXPECT_TRUE(CurrentScreen<MainScreenStandIn>());
    const auto& history = screens->History();
    // New entries go to the back of the history, so begin() + 1 leaves out the oldest one, which
    // belongs to the first launch, and searches the rest.
    EXPECT_TRUE(std::none_of(history.begin() + 1, history.end(), [](const auto& entry) {
        return entry.screenType == typeid(TARN::Screens::Screen_Auth);
    })) << "the sign-in screen was not shown on the second launch";
}

TEST_F(AuthFixture, AnOfflineSignInIsAGuest) {
    UseOfflineBackend();
    // This is the token the offline guest login hands out, so the chain can start without that
    // login.
    auth->LaunchWithToken("offline-guest");
    ASSERT_TRUE(RunSignIn());
    EXPECT_TRUE(GlobalData::UserIsGuest);
    EXPECT_EQ(log.Count(Engine::LogType::Info, "User has guest attribute: True"), 1u);
}

TEST_F(AuthFixture, TheOfflineProfileCanStartWithTheTutorial) {
    namespace fs = std::filesystem;
    const fs::path content = temp / "content";
    fs::create_directories(content / "Configs");
    auto loadSetting = [&](bool on) {
        // The stream is a temporary that is destroyed at the end of this statement, so the file is
        // flushed and closed before LoadFromFile opens it.
        std::ofstream(content / "Configs" / TARN::API::OfflineBackendSettings::FILE_NAME)
            << R"({"className": "TARN.API.OfflineBackendSettings", "version": "1", "profileStartsWithTutorial": )"
            << (on ? "true" : "false") << "}";
        // The content folder is switched just for this one load; the sign-in that follows reads
        // its other content from the usual place.
        Engine::FileSystem::SetContentDirOverride(content);
        QEL::AI::Training::Config::Configs::LoadFromFile<TARN::API::OfflineBackendSettings>(
            TARN::API::OfflineBackendSettings::FILE_NAME);
        Engine::FileSystem::SetContentDirOverride({});
    };
    loadSetting(true);
    UseOfflineBackend();
    auth->LaunchWithToken("offline-guest");
    ASSERT_TRUE(RunSignIn());
    EXPECT_TRUE(GlobalData::ShouldPlayTutorial());
    EXPECT_EQ(log.Count(Engine::LogType::Info, "User has tutorial attribute: True"), 1u);
    // The loaded setting outlives the test, so it is turned off again for the tests that run later
    // in this process.
    loadSetting(false);
}

TEST_F(AuthFixture, OnlineChainAsksInOrderWithTheBearerToken) {
    UseFakeBackend();
    // The dot and the plus sign let the header check below show that the token is sent unaltered.
    auth->LaunchWithToken("tok.en+1");
    ASSERT_TRUE(RunSignIn());

    EXPECT_EQ(progress, kFullProgress);
    EXPECT_EQ(completions, std::vector<bool>{true});
    // A copy taken once, so the path and header checks see the same requests even if the loading
    // screen sends more meanwhile.
    const auto requests = backend.Server().Requests();
    auto paths = Paths(requests);
    // The chain first; then the loading screen asks for the bundle list.
    ASSERT_GE(paths.size(), 7u);
    // Indexes 0 to 5 are the chain. From 6 on the list request may occur more than once, but
    // nothing else may.
    for (std::size_t i = 6; i < paths.size(); ++i) EXPECT_EQ(paths[i], "GET /config/asset-bundles/prod/android");
    paths.resize(6);
    // The second /profile/global belongs to the chain and is not a repeated attempt, as nothing
    // fails in this test.
    EXPECT_EQ(paths, (std::vector<std::string>{"GET /seasons", "GET /profile/global", "GET /profile/global",
                                               "GET /skills", "GET /characters/inventory", "GET /battlepass"}));
    for (const auto& request : requests)
        EXPECT_EQ(request.Header("Authorization"), "Bearer tok.en+1") << request.path;
    // Either may hold: the loading screen can already have handed over by the time RunSignIn
    // returns.
    EXPECT_TRUE(CurrentScreen<TARN::Screens::Screen_LoadingScreen>() || !scenesLoaded.empty());
}

// Which failures forget the token. Each case fails one request of the chain
// (every attempt of it) and says what must follow.
TEST_F(AuthFixture, OnlyARejectionForgetsTheToken) {
    UseFakeBackend();
    struct Case {
        const char* name;
        std::string path;
        ScriptedResponse answer;
        bool deleted;
        std::size_t progressSteps;  // progress values reported before the chain stopped
        bool chainPopup;            // the chain's own popup with retry and cancel
    };
    // 401 and 403 delete the token at whichever step they occur; a drop, a 404 or a 5xx keeps it.
    // The count of progress values tells how far the chain got: 1 when /seasons fails, 2 at the
    // attributes, 6 at the battle pass, the last request. A battle-pass 500 keeps the token and
    // waits for no chain popup, yet the sign-in still completes as failed.
    const std::vector<Case> cases = {
        {"seasons 401", "/seasons", ScriptedResponse::Status(401), true, 1, false},
        {"seasons 403", "/seasons", ScriptedResponse::Status(403), true, 1, false},
        {"seasons dropped", "/seasons", ScriptedResponse::Drop(), false, 1, true},
        {"seasons 500", "/seasons", ScriptedResponse::Status(500), false, 1, true},
        {"seasons 404", "/seasons", ScriptedResponse::Status(404), false, 1, true},
        {"attributes 401", "/profile/global", ScriptedResponse::Status(401), true, 2, false},
        {"attributes 503", "/profile/global", ScriptedResponse::Status(503), false, 2, true},
        {"battle pass 403", "/battlepass", ScriptedResponse::Status(403), true, 6, false},
        {"battle pass 500", "/battlepass", ScriptedResponse::Status(500), false, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Popups and records last from case to case. With an old completion or popup left in
        // place, the wait below would end at once and the checks would read the previous case.
        popups->HideAll();
        progress.clear();
        completions.clear();
        tokenInvalid = 0;
        backend.FailNext("GET", c.path, c.answer);

        auth->LaunchWithToken("tok");
        // A rejection completes the chain by itself, while other failures can hold it at the
        // popup. Waiting for a completion alone would time out there, because it comes after the
        // popup is answered.
        ASSERT_TRUE(FramesUntil([&] { return !completions.empty() || WebError(); }));
        if (c.chainPopup) {
            ASSERT_TRUE(WebError());
            EXPECT_TRUE(auth->IsLoading()) << "the chain waits for the popup";
            popups->CloseTop(false);  // the way out: cancel
        }
        ASSERT_TRUE(RunSignIn());

        // The token is cached before the chain has succeeded: a dropped /seasons still leaves it
        // there. An empty cache therefore means it was deleted, not that it was never saved.
        EXPECT_EQ(CachedToken().has_value(), !c.deleted);
        EXPECT_EQ(tokenInvalid, c.deleted ? 1 : 0);
        EXPECT_EQ(completions, std::vector<bool>{false});
        EXPECT_EQ(progress.size(), c.progressSteps);
        EXPECT_FALSE(auth->IsLoading());
        if (c.path == "/battlepass") {
            EXPECT_TRUE(WebError()) << "the battle-pass refresh shows its own popup";
        }
        // A count of 0 withdraws the scripted failure, so no unused part of it reaches the next
        // case, which often asks the same path.
        backend.FailNext("GET", c.path, ScriptedResponse::Status(200), 0);
    }
}

TEST_F(AuthFixture, RetryFromThePopupRepeatsTheStepAndFinishes) {
    UseFakeBackend();
    backend.FailNext("GET", "/seasons", ScriptedResponse::Drop());
    auth->LaunchWithToken("tok");
    ASSERT_TRUE(FramesUntil([&] { return WebError() != nullptr; }));
    // The scripted drops cover one round of attempts and are spent once the popup shows, so the
    // retry gets the normal answer.
    WebError()->OnRetryButtonClicked();
    ASSERT_TRUE(RunSignIn());
    EXPECT_EQ(completions, std::vector<bool>{true});
    // The first progress value was reported before the drop. Equality with the full list shows
    // that the retry does not report it a second time.
    EXPECT_EQ(progress, kFullProgress);
    EXPECT_EQ(CachedToken(), "tok");
}

TEST_F(AuthFixture, WithoutAGlobalSeasonTheSignInStopsWithAMessage) {
    UseFakeBackend();
    // The request itself succeeds with a well-formed season, so what stops the chain is the
    // content of the list: no entry is the global season.
    backend.SetSeasons(nlohmann::json::array({{{"seasonId", "vantor"},
                                               {"name", "Vantor"},
                                               {"leadTime", 1},
                                               {"startDate", 1000},
                                               {"endDate", 4102444800}}}));
    auth->LaunchWithToken("tok");
    ASSERT_TRUE(RunSignIn());
    auto* message = dynamic_cast<TARN::Popups::Popup_GenericMessage*>(popups->Top());
    ASSERT_TRUE(message);
    EXPECT_EQ(message->bodyLiteralText, "Could not find Global Season");
    EXPECT_EQ(completions, std::vector<bool>{false});
    EXPECT_EQ(CachedToken(), "tok") << "the token was not at fault";
    // The chain stops right after the seasons, before it asks for the profile.
    EXPECT_EQ(backend.CountTo("/profile/global"), 0u);
}

TEST_F(AuthFixture, AGuestLoginWithoutATokenIsAFailure) {
    UseFakeBackend();
    // Filled by the handler and read further down, once the popup and Settle show that the request
    // is over.
    std::string body;
    // A 200 with an empty token: the HTTP status alone would pass, so the failure has to come from
    // looking at the token.
    backend.Server().On("POST", "/authentication/guest-login",
                        [&](const TestSupport::RecordedRequest& request) {
                            body = request.body;
                            return ScriptedResponse::Ok(R"({"token":""})");
                        });
    auth->GuestSignIn(true);
    ASSERT_TRUE(FramesUntil([&] { return WebError() != nullptr; }));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(auth->IsLoading());
    EXPECT_EQ(backend.CountTo("/seasons"), 0u) << "no chain without a token";
    EXPECT_FALSE(CachedToken());
    // The secret travels only as its hash, in the body.
    const auto sent = nlohmann::json::parse(body);
    EXPECT_EQ(sent["secretHash"], Engine::Crypto::Sha256Hex(auth->GetSecret()));
    // SHA-256 yields 32 bytes, written as two hex digits each, hence 64 characters.
    EXPECT_EQ(sent["secretHash"].get<std::string>().size(), 64u);
}

TEST_F(AuthFixture, ASecondTokenWhileLoadingIsIgnored) {
    UseFakeBackend();
    auth->LaunchWithToken("first");
    // Called before any frame is pumped, while the first sign-in is still loading. The second
    // token is dropped and not queued: "first" stays cached and /seasons is asked once.
    auth->LaunchWithToken("second");
    ASSERT_TRUE(RunSignIn());
    EXPECT_EQ(CachedToken(), "first");
    EXPECT_EQ(backend.CountTo("/seasons"), 1u);
}

TEST_F(AuthFixture, SignOutClearsThePreviousPlayerAndTheNextSignInSkipsTheLoadingScreen) {
    UseOfflineBackend();
    auth->GuestSignIn(false);
    ASSERT_TRUE(RunSignIn());
    ASSERT_TRUE(FramesUntil([&] { return !scenesLoaded.empty(); }));
    ASSERT_TRUE(GlobalData::LocalUserProfile);
    // Planted by hand so that the checks after the sign-out have something that must be cleared.
    GlobalData::BattlePassId = "bp-of-the-last-player";
    GlobalData::PreviousChallenges.push_back({});

    // Emptied so that the list holds just what SignOut loads.
    scenesLoaded.clear();
    const int checksBefore = environmentChecks;
    AuthController::SignOut();
    ASSERT_TRUE(FramesUntil([&] { return CurrentScreen<TARN::Screens::Screen_Auth>() != nullptr; }));
    EXPECT_EQ(scenesLoaded, std::vector<int>{AuthController::auth});
    EXPECT_FALSE(CachedToken());
    EXPECT_FALSE(GlobalData::LocalUserProfile);
    EXPECT_FALSE(globalData->globalSeason);
    EXPECT_TRUE(GlobalData::BattlePassId.empty());
    EXPECT_TRUE(GlobalData::PreviousChallenges.empty());
    EXPECT_TRUE(GlobalData::Skills.empty());
    EXPECT_EQ(environmentChecks, checksBefore) << "the second sign-in of a process checks no environment";

    // In again: straight to the menus, no loading screen.
    scenesLoaded.clear();
    completions.clear();
    auth->GuestSignIn(false);
    ASSERT_TRUE(RunSignIn());
    ASSERT_TRUE(FramesUntil([&] { return !scenesLoaded.empty(); }));
    // isInitialized is still true from the first sign-in of this process, so the hand-over goes
    // directly to the main menu.
    EXPECT_EQ(scenesLoaded, std::vector<int>{AuthController::mainMenu});
    const auto& history = screens->History();
    EXPECT_NE(history.back().screenType, typeid(TARN::Screens::Screen_LoadingScreen));
    EXPECT_TRUE(CurrentScreen<MainScreenStandIn>());
}

TEST_F(AuthFixture, AForcedGuestSignInOpensTheUpgradePageInsteadOfTheLoadingScreen) {
    UseOfflineBackend();
    auth->Initialize();
    ASSERT_TRUE(FramesUntil([&] { return CurrentScreen<TARN::Screens::Screen_Auth>() != nullptr; }));
    loginUrl = "not a web address";  // the page would open in the browser; only the request is checked here
    // The backend is already in use at this point, so the address is written into the target
    // environment as well.
    GlobalData::targetEnvironment->loginUrl = loginUrl;
    auth->GuestSignIn(true);
    ASSERT_TRUE(RunSignIn());
    auto* screen = CurrentScreen<TARN::Screens::Screen_Auth>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->guestUpgradeOpened, 1);
    EXPECT_TRUE(scenesLoaded.empty());

    // The flag is used once.
    completions.clear();
    AuthController::isInitialized = true;  // skip the loading screen's own wait
    auth->GuestSignIn(false);
    ASSERT_TRUE(RunSignIn());
    // The counter lives on the same screen object; still 1 means that the unforced sign-in did not
    // open the page again.
    EXPECT_EQ(screen->guestUpgradeOpened, 1);
}

// At launch a cached token that does not lead to a session ends on Screen_Auth
// with loading off; only a rejected one is gone from the cache.
TEST_F(AuthFixture, AtLaunchAFailedCachedTokenFallsBackToTheSignInScreen) {
    UseFakeBackend();
    struct Case {
        const char* name;
        ScriptedResponse answer;
        bool kept;
    };
    // The 401 removes the token; the dropped connection keeps it, so a later launch can try it
    // again.
    for (const Case& c : {Case{"rejected", ScriptedResponse::Status(401), false},
                          Case{"no connection, cancelled", ScriptedResponse::Drop(), true}}) {
        SCOPED_TRACE(c.name);
        // Covers the sign-in screen that the first case ends on. Without this the second case
        // would find it at once and its waits would prove nothing.
        screens->Show<MainScreenStandIn>();
        completions.clear();
        // Saved for each case, since the rejection in the first one deletes it.
        auth->SaveToken("cached");
        backend.FailNext("GET", "/seasons", c.answer);

        auth->Initialize();
        // The dropped connection stops at the popup and reaches the sign-in screen only after it
        // is closed, so the wait has two stages: screen or popup first, then the screen itself.
        ASSERT_TRUE(FramesUntil([&] { return CurrentScreen<TARN::Screens::Screen_Auth>() || WebError(); }));
        if (WebError()) popups->CloseTop(false);
        ASSERT_TRUE(FramesUntil([&] { return CurrentScreen<TARN::Screens::Screen_Auth>() != nullptr; }));
        ASSERT_TRUE(Settle());
        EXPECT_FALSE(loadingNow);
        EXPECT_EQ(CachedToken().has_value(), c.kept);
        // The count spans both cases, and neither gets past /seasons, so it stays 0.
        EXPECT_EQ(backend.CountTo("/profile/global"), 0u);
    }
}
