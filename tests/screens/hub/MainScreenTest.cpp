// The main hub on the offline backend: what it counts as unread news, when
// its league and season buttons work, what the season poll shows and offers,
// the battle pass's time left, and a guest's hub.
#include <chrono>
#include <memory>
#include <thread>

#include "app/auth/AuthController.h"
#include "data/backend/json/JsonDateTime.h"
#include "data/seasons/SeasonDataHelper.h"
#include "popups/Popup_AccountAndRating.h"
#include "popups/Popup_GenericWebError.h"
#include "popups/news/Popup_News.h"
#include "app/sound/SoundManager.h"
#include "screens/hub/MainMenuLogic.h"
#include "screens/hub/Screen_MainScreen.h"
#include "screens/hub/Screen_MainSettings.h"
#include "tests/screens/hub/HubFixture.h"

namespace {

using TARN::Screens::Screen_MainScreen;
using namespace std::chrono_literals;
using Clock = std::chrono::system_clock;

// The clock is cut to whole seconds. Season and battle pass ends are built from this value, so
// tests that check a shown time leave a margin for the part of a second lost here and the time
// that passes meanwhile.
std::int64_t UnixNow() { return std::chrono::duration_cast<std::chrono::seconds>(Clock::now().time_since_epoch()).count(); }

// The date goes in as plain text and is not checked here, which lets a test hand the hub an item
// whose date cannot be parsed.
std::shared_ptr<TARN::NewsItemsResult> Item(const std::string& id, const std::string& publishedAt) {
    auto item = std::make_shared<TARN::NewsItemsResult>();
    item->id = id;
    item->title = "Title " + id;
    item->description = "Body " + id;
    item->publishedAt = publishedAt;
    return item;
}

// Anything finer than a millisecond is dropped, so an item's date can fall slightly before the
// time point it was made from. Callers keep whole hours between the dates they compare.
std::string Iso(Clock::time_point t) {
    return TARN::Json::FormatIsoDateTime(std::chrono::time_point_cast<std::chrono::milliseconds>(t));
}

// Stands for a screen the game does not have yet.
class LaterScreenStandIn : public TARN::UI::ScreenBase {
public:
    // Adds no fields of its own. As a template on the describer, it passes whatever visitor it is
    // given on to the base screen.
    static void DescribeFields(auto& t) { TARN::UI::ScreenBase::DescribeFields(t); }
};

// Adds to the hub fixture the two steps nearly every test starts with: showing the hub, then
// running enough frames for the offline answers. Tests that need a certain state set the global
// data before ShowHub, because the hub starts its requests when it is enabled.
class MainScreenTest : public HubFixture {
protected:
    // Uses EXPECT because gtest's ASSERT macros only work in functions returning void. The result
    // can therefore be null, and callers assert on it before using it.
    Screen_MainScreen* ShowHub() {
        screens->Show<Screen_MainScreen>();
        auto* hub = Current<Screen_MainScreen>();
        EXPECT_TRUE(hub && hub->rewardScreenBtn) << "the hub from its template";
        return hub;
    }
    // The offline answers of the enable step (news, unclaimed seasons,
    // profile) have arrived; the season poll runs on, so wait by frames.
    void Settle() { Frames(60); }
};

TEST_F(MainScreenTest, TheMainMenuSceneOpensTheHubOnceAfterAFrameWithItsMusic) {
    auto* sound = TARN::Audio::SoundManager::Instance();
    // Silences any music first, so a running sequence at the end can be put down to the menu scene
    // opening the hub.
    sound->StopMusic();
    Engine::GameObject::Create("MainMenu")->AddComponent<TARN::Screens::MainMenuLogic>();
    app->Frame();  // its first frame: it waits one more
    EXPECT_FALSE(Current<Screen_MainScreen>());
    app->Frame();
    Screen_MainScreen* hub = Current<Screen_MainScreen>();
    ASSERT_TRUE(hub);
    EXPECT_TRUE(sound->SequenceRunning()) << "the menu theme, intro first";
    // The sign-in flow opening it too leaves the same hub in place.
    screens->Show<Screen_MainScreen>();
    EXPECT_EQ(Current<Screen_MainScreen>(), hub);
}

// Each navigation button opens its screen by the name it is registered
// under; a name the game has no screen for leaves the hub in place.
TEST_F(MainScreenTest, NavigationButtonsOpenTheScreensRegisteredUnderTheirNames) {
    // A pointer to member names the button without tying it to one hub. The same table then works
    // on each new hub object the loop below gets.
    struct Case {
        Engine::Ref<Engine::UI::Button> Screen_MainScreen::*button;
        const char* screen;
    };
    const std::vector<Case> cases = {{&Screen_MainScreen::rewardScreenBtn, "Screen_DailyRewards"},
                                     {&Screen_MainScreen::storeScreenBtn, "Screen_MainStore"},
                                     {&Screen_MainScreen::clubRoomBtn, "Screen_MainClub"},
                                     {&Screen_MainScreen::challengeFriendBtn, "Screen_ChallengeAFriend"}};
    Screen_MainScreen* hub = ShowHub();
    ASSERT_TRUE(hub);
    (hub->*cases[0].button)->onClick.Invoke();
    EXPECT_EQ(Current<Screen_MainScreen>(), hub) << "no such screen yet: the hub stays";
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "Screen_DailyRewards is not part of the game yet"), 1u);

    // Stand-ins under those names, registered once per process.
    static bool registered = false;
    if (!registered) {
        for (const Case& c : cases)
            if (!Engine::TypeRegistry::Find(c.screen)) Engine::TypeRegistry::Register<LaterScreenStandIn>(c.screen);
        registered = true;
    }
    for (const Case& c : cases) {
        // The previous round's click left the hub, so it is shown again and the pointer fetched
        // anew rather than kept.
        hub = ShowHub();
        ASSERT_TRUE(hub);
        (hub->*c.button)->onClick.Invoke();
        ASSERT_TRUE(screens->Current());
        EXPECT_FALSE(Current<Screen_MainScreen>()) << c.screen;
        EXPECT_EQ(screens->History().back().screenType, Engine::TypeRegistry::Find(c.screen)->type) << c.screen;
    }
}

TEST_F(MainScreenTest, UnreadNewsArePublishedAfterTheLastRead) {
    // A day back leaves room for items that are newer than the last read and still in the past,
    // the latest being 20 hours after it.
    const auto readAt = Clock::now() - 24h;
    GlobalData::SetNewsReadTimeStamp(readAt);
    EXPECT_EQ(Screen_MainScreen::GetUnreadNewsCount(), 0) << "no news";
    GlobalData::NewsData = std::make_shared<TARN::NewsResult>();
    EXPECT_EQ(Screen_MainScreen::GetUnreadNewsCount(), 0) << "an empty list";
    GlobalData::NewsData->news = {Item("a", Iso(readAt + 1h)), Item("b", Iso(readAt + 2h)),
                                  Item("c", Iso(readAt + 20h)), Item("old", Iso(readAt - 1h)),
                                  Item("undated", "next tuesday")};
    // a, b and c lie 1, 2 and 20 hours after the last read and count. The one from an hour before
    // it does not, nor does the one whose date cannot be parsed, which gives 3.
    EXPECT_EQ(Screen_MainScreen::GetUnreadNewsCount(), 3);
}

TEST_F(MainScreenTest, TheNewsBadgeCountsTheUnreadAndClosingTheNewsClearsIt) {
    // The offline news item is dated 2026-01-01.
    GlobalData::SetNewsReadTimeStamp(Clock::time_point(std::chrono::seconds(1735689600)));  // 2025-01-01
    Screen_MainScreen* hub = ShowHub();
    ASSERT_TRUE(hub);
    EXPECT_FALSE(hub->_newsCount->ActiveSelf()) << "no badge before the answer";
    Settle();
    EXPECT_EQ(hub->ShownUnreadNews(), 1);
    EXPECT_TRUE(hub->_newsCount->ActiveSelf());
    EXPECT_EQ(hub->_newsCountUI->GetText(), "1");

    hub->newsPopupButton->onClick.Invoke();
    auto* news = TopPopup<TARN::Popups::Popup_News>();
    ASSERT_TRUE(news);
    ASSERT_EQ(news->Rows().size(), 1u);
    EXPECT_EQ(news->Rows()[0]->heading->GetText(), "Welcome to the league");
    // Two seconds of slack, so a stamp slightly behind this clock reading still passes. The stamp
    // set at the top is from 2025, so the check holds only if closing the popup moved it.
    const auto before = Clock::now() - 2s;
    popups->CloseTop(false);
    EXPECT_GE(GlobalData::NewsReadTimeStamp(), before);
    EXPECT_EQ(hub->ShownUnreadNews(), 0);
    EXPECT_FALSE(hub->_newsCount->ActiveSelf());
}

TEST_F(MainScreenTest, LeagueAndSeasonButtonsWorkOnlyWithAProfile) {
    GlobalData::LocalUserProfile = nullptr;
    Screen_MainScreen* hub = ShowHub();
    ASSERT_TRUE(hub);
    app->Frame();
    GlobalData::LocalUserProfile = nullptr;  // the refresh may have answered already
    app->Frame();
    EXPECT_FALSE(hub->_leagueButton->IsInteractable());
    EXPECT_FALSE(hub->_seasonButton->IsInteractable());
    // An empty profile is enough: the buttons depend on whether one exists, not on its contents.
    // The hub is not shown again, so it has to notice the change while frames run.
    GlobalData::LocalUserProfile = std::make_shared<TARN::UserProfileResult>();
    app->Frame();
    EXPECT_TRUE(hub->_leagueButton->IsInteractable());
    EXPECT_TRUE(hub->_seasonButton->IsInteractable());
}

TEST_F(MainScreenTest, AnEndingSeasonSwitchesTheTextAndAsksOnceForItsReward) {
    // The season began a minute ago and ends in two seconds. That must outlast Settle, or the
    // active state checked first would already be gone, yet be short enough to end within the wait
    // below.
    auto active = TARN::SeasonDataHelper::CreateRandomSeason(UnixNow() - 60, UnixNow() + 2, "Vantor", "Vantor");
    GlobalData::CurrentSeasonsData = std::make_shared<TARN::SeasonsResult>();
    GlobalData::CurrentSeasonsData->seasons = {active};
    Screen_MainScreen* hub = ShowHub();
    ASSERT_TRUE(hub);
    Settle();
    EXPECT_EQ(hub->CurrentSeason(), active);
    EXPECT_EQ(hub->seasonStatusText->LocaleItemKey(), hub->seasonActiveKey.Key());
    EXPECT_EQ(ClaimSeasonRewardStandIn::payloads.size(), 1u) << "the unclaimed seasons asked at the enable step";
    popups->HideAll();

    // Past its end the next poll shows the coming-soon state and asks again, once.
    ASSERT_TRUE(FramesUntil([&] { return ClaimSeasonRewardStandIn::payloads.size() == 2; }, std::chrono::seconds(10)));
    for (int i = 0; i < 200; ++i) app->Frame();  // 4 s more of polls
    EXPECT_EQ(ClaimSeasonRewardStandIn::payloads.size(), 2u);
    EXPECT_EQ(hub->CurrentSeason(), nullptr);
    EXPECT_EQ(hub->seasonStatusText->LocaleItemKey(), hub->seasonComingSoonKey.Key());

    // With nothing to go to, the season button selects none and opens nothing.
    GlobalData::SelectedSeason = active;
    hub->_seasonButton->onClick.Invoke();
    // It was set to the ended season just before the click, so null shows that the handler cleared
    // it and did not merely leave it alone.
    EXPECT_EQ(GlobalData::SelectedSeason, nullptr);
    EXPECT_EQ(Current<Screen_MainScreen>(), hub);
}

TEST_F(MainScreenTest, OnlyTheFirstUnclaimedSeasonIsOfferedAndAFailureOffersARetry) {
    Screen_MainScreen* hub = ShowHub();
    ASSERT_TRUE(hub);
    Settle();
    popups->HideAll();
    // The enable step has already offered a season. Emptying the list makes the counts below start
    // from zero.
    ClaimSeasonRewardStandIn::payloads.clear();

    TARN::API::Transport::TARNWebResult<TARN::UnclaimedSeasonsResult> two;
    two.webResult.responseResult = TARN::API::Transport::TransferResult::Success;
    two.webResult.responseCode = 200;
    two.data = std::make_shared<TARN::UnclaimedSeasonsResult>();
    // Both entries are blank, so only their identity tells them apart. That is why the check below
    // compares pointers.
    two.data->seasons = {std::make_shared<TARN::UnclaimedSeasonData>(), std::make_shared<TARN::UnclaimedSeasonData>()};
    hub->HandleUnclaimedSeasonsResponse(two);
    ASSERT_EQ(ClaimSeasonRewardStandIn::payloads.size(), 1u);
    // any_cast throws unless the payload holds exactly this shared_ptr type, so the line also
    // fixes the type the hub passes to the popup.
    EXPECT_EQ(std::any_cast<std::shared_ptr<TARN::UnclaimedSeasonData>>(ClaimSeasonRewardStandIn::payloads[0]),
              two.data->seasons[0]);
    popups->HideAll();

    TARN::API::Transport::TARNWebResult<TARN::UnclaimedSeasonsResult> failed;
    failed.webResult.responseResult = TARN::API::Transport::TransferResult::ConnectionError;
    hub->HandleUnclaimedSeasonsResponse(failed);
    auto* error = TopPopup<TARN::Popups::Popup_GenericWebError>();
    ASSERT_TRUE(error);
    ASSERT_TRUE(error->retryButtonActive);
    error->OnRetryButtonClicked();  // asks again: the offline answer offers its season
    Settle();
    // One offer from the two-season answer and one from the retry. The failed answer in between
    // added none.
    EXPECT_EQ(ClaimSeasonRewardStandIn::payloads.size(), 2u);
}

TEST_F(MainScreenTest, TheBattlePassButtonShowsTheTimeLeftOrHidesWithoutAPass) {
    GlobalData::BattlePassId = "";
    Screen_MainScreen* hub = ShowHub();
    ASSERT_TRUE(hub);
    EXPECT_FALSE(hub->battlePassButton->GetGameObject()->ActiveSelf());

    GlobalData::BattlePassId = "pass";
    GlobalData::BattlePass = std::make_shared<TARN::BattlePass::UserBattlePassDataResult>();
    // The 30 spare seconds keep the text at 5 minutes while the hub opens. With an exact end, one
    // second gone would leave 3 days, 4 hours and 4 full minutes.
    GlobalData::BattlePass->endDate = UnixNow() + 3 * 86400 + 4 * 3600 + 5 * 60 + 30;
    screens->Show<TARN::Screens::Screen_MainSettings>();  // a new hub on the next visit
    hub = ShowHub();
    ASSERT_TRUE(hub);
    EXPECT_TRUE(hub->battlePassButton->GetGameObject()->ActiveSelf());
    EXPECT_EQ(hub->BattlePassTextShown(), "3 days 4 hours 5 minutes");
    EXPECT_TRUE(hub->RemainingTime().IsPolling());
    screens->Show<TARN::Screens::Screen_MainSettings>();
    EXPECT_FALSE(Current<Screen_MainScreen>());
}

TEST_F(MainScreenTest, ACompletedCountdownHidesTheButtonAndForgetsThePassForTheWholeApp) {
    Screen_MainScreen::battlePassTickSeconds = 0.05;
    GlobalData::BattlePassId = "pass";
    GlobalData::BattlePass = std::make_shared<TARN::BattlePass::UserBattlePassDataResult>();
    // The wait below gives up after 5 seconds, long before these 50 are over. The countdown must
    // therefore complete because less than a minute is left, not because it reached zero.
    GlobalData::BattlePass->endDate = UnixNow() + 50;  // under a minute left
    Screen_MainScreen* hub = ShowHub();
    // The tick length is static and shared by all hubs, so the short one is in force only while
    // this hub is shown. It is put back before the assertion, which could otherwise leave the test
    // early and pass 0.05 on to later ones.
    Screen_MainScreen::battlePassTickSeconds = 30.0;
    ASSERT_TRUE(hub);
    EXPECT_TRUE(hub->battlePassButton->GetGameObject()->ActiveSelf());
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (hub->RemainingTime().HasTimer() && std::chrono::steady_clock::now() < deadline) {
        app->Frame();
        // The pass ends by the wall clock, so the loop lets real time go by between frames instead
        // of only counting them.
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_FALSE(hub->RemainingTime().HasTimer());
    EXPECT_FALSE(hub->battlePassButton->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(GlobalData::BattlePassId.empty());
    EXPECT_FALSE(GlobalData::BattlePass);
}

// A guest's battle pass never loads: the overlay the button shows goes off by itself.
TEST_F(MainScreenTest, TheBattlePassOverlayGoesOffAfterFifteenSecondsWithoutAnAnswer) {
    GlobalData::UserIsGuest = true;
    GlobalData::BattlePassId = "pass";
    Screen_MainScreen* hub = ShowHub();
    ASSERT_TRUE(hub);
    hub->battlePassButton->onClick.Invoke();
    ASSERT_TRUE(hub->loadingScreen->ActiveSelf());
    Frames(14 * 50);  // 14 s of the frame loop's clock
    EXPECT_TRUE(hub->loadingScreen->ActiveSelf());
    // At 50 frames a second the first wait stops at 14 seconds and this one at 16. The overlay has
    // to go off between the two, which brackets the 15-second limit.
    Frames(2 * 50);
    EXPECT_FALSE(hub->loadingScreen->ActiveSelf());
}

TEST_F(MainScreenTest, AGuestSeesTheSignUpOfferInPlaceOfTheSeasonText) {
    GlobalData::UserIsGuest = true;
    Screen_MainScreen* hub = ShowHub();
    ASSERT_TRUE(hub);
    // The offer is the button's parent object, and that is what the hub switches on and off. The
    // button's own active flag would not show it.
    Engine::GameObject* offer = hub->_unlockAllButton->GetTransform()->GetParent()->GetGameObject();
    EXPECT_TRUE(offer->ActiveSelf());
    EXPECT_FALSE(hub->seasonStatusText->GetGameObject()->ActiveSelf());
    EXPECT_EQ(log.Count(Engine::LogType::Info, "Displaying mainscreen in guest mode; UserIsGuest is set"), 1u);
    hub->_unlockAllButton->onClick.Invoke();
    EXPECT_TRUE(TopPopup<TARN::Popups::Popup_GuestSignUp>());
    popups->HideAll();

    GlobalData::UserIsGuest = false;
    screens->Show<TARN::Screens::Screen_MainSettings>();
    hub = ShowHub();
    // This is a new hub with its own objects, so the offer is looked up again. The earlier pointer
    // belongs to the hub that was left.
    offer = hub->_unlockAllButton->GetTransform()->GetParent()->GetGameObject();
    EXPECT_FALSE(offer->ActiveSelf());
    EXPECT_TRUE(hub->seasonStatusText->GetGameObject()->ActiveSelf());
    // Invoke runs the listeners directly, without a pointer click, so a hidden button would still
    // open the popup if a handler were attached.
    hub->_unlockAllButton->onClick.Invoke();
    EXPECT_FALSE(popups->Top()) << "the offer's handler is gone";
}

}  // namespace
