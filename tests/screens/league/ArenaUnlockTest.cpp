// The arena list and its unlock against the offline backend in a temp data
// folder: the order and first page, the coins that leave the device only
// once the backend accepted, the price the backend charges and keeps across
// launches, and the kick-off's START event.
#include "tests/screens/league/LeagueFixture.h"

#include "data/backend/api/dummy/OfflineLeague.h"
#include "popups/Popup_GenericMessage.h"
#include "popups/Popup_GenericWebError.h"
#include "popups/Popup_PurchaseResult.h"
#include "screens/league/Popup_LeagueArenaUnlock.h"
#include "screens/league/Screen_LeagueArenas.h"
#include "screens/league/Screen_LeagueHome.h"

namespace LeagueTests {
namespace {

using TARN::GlobalData;
using TARN::Screens::Popup_LeagueArenaUnlock;
using TARN::Screens::Screen_LeagueArenas;
using TARN::Screens::ScreenArenasDisplayConfig;

class ArenaUnlockTest : public LeagueFixture {
protected:
    Screen_LeagueArenas* OpenArenas(const char* config = "UI/Data/ArenasDisplaySelect") {
        Engine::Ref<ScreenArenasDisplayConfig> payload(Engine::Resources::Load<ScreenArenasDisplayConfig>(config));
        screens->Show<Screen_LeagueArenas>(std::any(payload));
        app->Frame();  // the bar's first layout fills the page
        return Current<Screen_LeagueArenas>();
    }
    std::vector<std::string> Order(const Screen_LeagueArenas* screen) {
        std::vector<std::string> ids;
        for (const auto& arena : screen->OrderedArenas()) ids.push_back(arena.uniqueId);
        return ids;
    }
    // The offline backend's own view of the profile, as a new launch reads it.
    std::shared_ptr<TARN::UserProfileResult> StoredProfile() {
        TARN::API::OfflineStore::ResetShared();
        return TARN::API::OfflineLeague(TARN::API::OfflineStore::Shared()).Profile();
    }
    bool KickOffInteractable(Screen_LeagueArenas* screen) { return screen->btnKickOff->interactable(); }
};

TEST_F(ArenaUnlockTest, BuyingALockedArenaChargesOnceTheBackendAcceptedAndTheStoreKeepsIt) {
    auto* screen = OpenArenas();
    ASSERT_NE(screen, nullptr);
    const auto profile = GlobalData::LocalUserProfile;
    const int coins = profile->coins;
    ASSERT_EQ(Order(screen).front(), "Arena_01") << "the owned arena first";
    EXPECT_EQ(screen->paginationBar->CurrentPageIndex(), 0) << "no arena selected yet: the first";
    EXPECT_EQ(GlobalData::SelectedArena->uniqueId, "Arena_01");
    EXPECT_TRUE(KickOffInteractable(screen));
    EXPECT_TRUE(screen->btnKickOff->GetGameObject()->ActiveSelf()) << "Select context";

    screen->paginationBar->SetPageIndex(3, false);  // Arena_04, 2400 coins
    EXPECT_EQ(GlobalData::SelectedArena->uniqueId, "Arena_04");
    EXPECT_FALSE(KickOffInteractable(screen));
    EXPECT_TRUE(screen->arenaUnlockContainer->ActiveSelf());
    EXPECT_FALSE(screen->arenaGuestUnlockContainer->ActiveSelf());

    screen->OnUnlockTriggered();
    auto* unlock = dynamic_cast<Popup_LeagueArenaUnlock*>(popups->Top());
    ASSERT_NE(unlock, nullptr);
    ASSERT_TRUE(unlock->btnConfirm->interactable());
    unlock->OnBtnConfirmClicked();
    EXPECT_FALSE(unlock->btnConfirm->interactable()) << "one press, one request";
    EXPECT_EQ(profile->coins, coins) << "nothing leaves the device before the answer";

    ASSERT_TRUE(FramesUntil([&] { return dynamic_cast<TARN::Popups::Popup_PurchaseResult*>(popups->Top()); }));
    EXPECT_EQ(profile->coins, coins - 2400);
    EXPECT_TRUE(profile->IsArenaUnlocked("Arena_04"));
    // Re-sorted: the new arena joins the owned group at its catalogue place and its page is shown.
    EXPECT_EQ(Order(screen), (std::vector<std::string>{"Arena_01", "Arena_04", "Arena_02", "Arena_03", "Arena_05",
                                                       "Arena_06", "Arena_07", "Arena_08"}));
    EXPECT_EQ(screen->paginationBar->CurrentPageIndex(), 1);
    EXPECT_TRUE(KickOffInteractable(screen));
    EXPECT_FALSE(screen->arenaUnlockContainer->ActiveSelf());

    // The backend charged the price and keeps it for the next launch.
    const auto stored = StoredProfile();
    EXPECT_EQ(stored->coins, coins - 2400);
    EXPECT_TRUE(stored->IsArenaUnlocked("Arena_04"));
}

TEST_F(ArenaUnlockTest, TooFewCoinsOnTheDeviceOrInTheBackendLeaveCoinsAndArenasAlone) {
    auto* screen = OpenArenas();
    const auto profile = GlobalData::LocalUserProfile;
    screen->paginationBar->SetPageIndex(7, false);  // Arena_08, 4000 coins

    // The device knows the coins do not reach: a message leading to the store, nothing sent.
    profile->coins = 3999;
    screen->OnUnlockTriggered();
    auto* message = dynamic_cast<TARN::Popups::Popup_GenericMessage*>(popups->Top());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->titleTextKey, "Popups/NotEnoughCoins/Title");
    EXPECT_TRUE(message->closeButtonVisible);
    popups->HideAll();

    // The device thinks it can pay, the backend's coins say otherwise.
    profile->coins = 10000;
    {
        auto store = TARN::API::OfflineLeague(TARN::API::OfflineStore::Shared());
        auto serverProfile = store.Profile();
        serverProfile->coins = 100;
        store.SaveProfile(*serverProfile);
    }
    screen->OnUnlockTriggered();
    auto* unlock = dynamic_cast<Popup_LeagueArenaUnlock*>(popups->Top());
    ASSERT_NE(unlock, nullptr);
    unlock->OnBtnConfirmClicked();
    ASSERT_TRUE(FramesUntil([&] { return dynamic_cast<TARN::Popups::Popup_GenericWebError*>(popups->Top()); }));
    EXPECT_EQ(profile->coins, 10000);
    EXPECT_FALSE(profile->IsArenaUnlocked("Arena_08"));
    EXPECT_EQ(screen->paginationBar->CurrentPageIndex(), 0 + 7) << "the page redrawn unchanged";
    EXPECT_FALSE(KickOffInteractable(screen));
    EXPECT_EQ(StoredProfile()->coins, 100);
}

TEST_F(ArenaUnlockTest, AGuestIsOfferedTheSignUpAndBrowsingHidesTheKickOff) {
    GlobalData::UserIsGuest = true;
    auto* screen = OpenArenas("UI/Data/ArenasDisplayView");
    EXPECT_FALSE(screen->btnKickOff->GetGameObject()->ActiveSelf());
    for (int page : {1, 4, 7}) {
        screen->paginationBar->SetPageIndex(page, false);
        EXPECT_EQ(GlobalData::SelectedArena->uniqueId, screen->OrderedArenas()[page].uniqueId) << "paging still selects";
        EXPECT_TRUE(screen->arenaGuestUnlockContainer->ActiveSelf());
        EXPECT_FALSE(screen->arenaUnlockContainer->ActiveSelf());
    }
    screen->paginationBar->SetPageIndex(0, false);
    EXPECT_FALSE(screen->arenaGuestUnlockContainer->ActiveSelf()) << "an owned arena needs no unlock";
}

TEST_F(ArenaUnlockTest, KickOffSendsTheStartEventWithTheLineUpAndLocksTheScreen) {
    bool matched = false;
    backend->RequestTournamentMatch(GlobalData::SelectedSeason->seasonId, [&](const auto& result) {
        GlobalData::SetCurrentTournamentData(result.data);
        matched = true;
    });
    ASSERT_TRUE(FramesUntil([&] { return matched; }));
    backend->calls.clear();
    auto* screen = OpenArenas();
    screen->OnKickOffTriggered();
    EXPECT_FALSE(KickOffInteractable(screen));
    EXPECT_FALSE(screen->GetGameObject()->GetComponent<Engine::UI::CanvasGroup>()->GetInteractable());
    ASSERT_EQ(backend->calls.size(), 1u);
    EXPECT_EQ(backend->calls[0].operation, "start");
    EXPECT_EQ(backend->calls[0].seasonId, GlobalData::SelectedSeason->seasonId);
    EXPECT_EQ(backend->calls[0].id, GlobalData::CurrentTournamentData()->id);
    EXPECT_EQ(backend->startTeam, GlobalData::LocalUserProfile->team);

    // An unknown match fails: the screen takes input again but offers only the popup's ways on.
    GlobalData::CurrentTournamentData()->id = "no-such-match";
    screens->Show<TARN::Screens::Screen_LeagueHome>();
    screen = OpenArenas();
    screen->OnKickOffTriggered();
    ASSERT_TRUE(FramesUntil([&] { return dynamic_cast<TARN::Popups::Popup_GenericWebError*>(popups->Top()); }));
    EXPECT_TRUE(screen->GetGameObject()->GetComponent<Engine::UI::CanvasGroup>()->GetInteractable());
    EXPECT_FALSE(KickOffInteractable(screen));
}

}  // namespace
}  // namespace LeagueTests
