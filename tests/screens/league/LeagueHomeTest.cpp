// The league home on the offline backend: the global season is selected on
// every show, the ranks come from the profile refresh, and its buttons lead
// to matchmaking (a league match) and to the arenas for browsing.
#include "tests/screens/league/LeagueFixture.h"

#include "screens/league/Screen_LeagueArenas.h"
#include "screens/league/Screen_LeagueHome.h"
#include "screens/league/Screen_LeagueMatched.h"

namespace LeagueTests {
namespace {

using TARN::GlobalData;
using TARN::Screens::Screen_LeagueArenas;
using TARN::Screens::Screen_LeagueHome;
using TARN::Screens::Screen_LeagueMatched;

class LeagueHomeTest : public LeagueFixture {};

TEST_F(LeagueHomeTest, ShowingSelectsTheGlobalSeasonAndFillsTheRanksFromTheRefresh) {
    // A copy under another id makes the selected season a different object from the global one.
    // The comparison after the show is between pointers, so it passes only if showing the screen
    // replaced the selection.
    auto seasonal = std::make_shared<TARN::SeasonData>(*globalData->GetGlobalSeason());
    seasonal->seasonId = "season_B";
    GlobalData::SelectedSeason = seasonal;
    screens->Show<Screen_LeagueHome>();
    auto* home = Current<Screen_LeagueHome>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(GlobalData::SelectedSeason, globalData->GetGlobalSeason());
    // No frame has run since the show, so a rank text here could not have come from an answer that
    // arrives with later frames.
    EXPECT_EQ(home->_rankingGlobal->GetText(), "") << "empty until the refresh answers";
    EXPECT_EQ(home->leagueNameText->GetTextRenderer()->GetText(), GlobalData::LocalUserProfile->username);
    // Waits for the text itself, not for a fixed number of frames. The assertion stops the test on
    // a timeout, before an empty text is compared with a rank.
    ASSERT_TRUE(FramesUntil([&] { return !home->_rankingGlobal->GetText().empty(); }));
    EXPECT_EQ(home->_rankingGlobal->GetText(), std::to_string(GlobalData::LocalUserProfile->rankGlobal));
    EXPECT_EQ(home->_rankingFriends->GetText(), "") << "a profile without a friends rank shows none";
}

TEST_F(LeagueHomeTest, PlayAsksForALeagueMatchAndArenasOpensTheListForBrowsing) {
    screens->Show<Screen_LeagueHome>();
    Current<Screen_LeagueHome>()->OnClick_Arenas();
    auto* arenas = Current<Screen_LeagueArenas>();
    ASSERT_NE(arenas, nullptr);
    EXPECT_FALSE(arenas->btnKickOff->GetGameObject()->ActiveSelf()) << "browsing offers no kick-off";

    // The arenas are on top now, so the home is shown and fetched again before its second button
    // is used.
    screens->Show<Screen_LeagueHome>();
    Current<Screen_LeagueHome>()->OnClick_PlayMatch();
    ASSERT_NE(Current<Screen_LeagueMatched>(), nullptr);
    EXPECT_FALSE(Current<Screen_LeagueMatched>()->isFriendChallenge());
    // The request is counted only once the match data is there. The exact list then proves that
    // one league request went out and nothing else.
    ASSERT_TRUE(FramesUntil([&] { return GlobalData::CurrentTournamentData() != nullptr; }));
    EXPECT_EQ(Operations(), (std::vector<std::string>{"request"}));
    EXPECT_EQ(backend->calls[0].seasonId, globalData->GetGlobalSeason()->seasonId);
}

}  // namespace
}  // namespace LeagueTests
