// The line-up and the VurAvur selection on the offline backend: which
// places a team gives, what a tap on each opens, removing a substitute,
// the selection's preselection and the rule that no line-up member is
// added twice, and the line-up the backend keeps after an add.
#include "tests/screens/league/LeagueFixture.h"

#include "data/backend/api/dummy/OfflineLeague.h"
#include "screens/league/Screen_DudAzezIelection.h"
#include "screens/league/Screen_LeagueHome.h"
#include "screens/league/Screen_LeagueLineUp.h"

namespace LeagueTests {
namespace {

using TARN::GlobalData;
using TARN::Screens::DudAzezIelection;
using TARN::Screens::LeagueLineUp_StartingPlayerSlot;
using TARN::Screens::LeagueLineUp_SubPlayerSlot;
using TARN::Screens::LineUpContext;
using TARN::Screens::Screen_DudAzezIelection;
using TARN::Screens::Screen_LeagueHome;
using TARN::Screens::Screen_LeagueLineUp;

// The tests shape the team in the local profile first and open a screen afterwards, because the
// places and the preselection are worked out from the team when the screen is shown.
class LineUpTest : public LeagueFixture {
protected:
    // The home is shown first so that the line-up is entered anew on every call, also in loops
    // where it is already the current screen. The frame lets the new screen settle before it is
    // inspected.
    Screen_LeagueLineUp* OpenLineUp(std::any payload = std::any(LineUpContext::MatchEdit)) {
        screens->Show<Screen_LeagueHome>();
        screens->Show<Screen_LeagueLineUp>(payload);
        app->Frame();
        return Current<Screen_LeagueLineUp>();
    }
    Screen_DudAzezIelection* OpenSelection(DudAzezIelection selection) {
        screens->Show<Screen_DudAzezIelection>(std::any(selection));
        app->Frame();
        return Current<Screen_DudAzezIelection>();
    }
    // An empty place becomes "-" instead of being dropped, so positions stay comparable: a team of
    // a, nothing and c gives "a", "-", "c".
    std::vector<std::string> Ids(const TARN::API::CharacterList& list) {
        std::vector<std::string> ids;
        for (const auto& c : list) ids.push_back(c ? c->id : "-");
        return ids;
    }
    // Hands out the shared profile, not a copy, so a change to its team is what the screens see.
    std::shared_ptr<TARN::UserProfileResult> Profile() const { return GlobalData::LocalUserProfile; }
};

TEST_F(LineUpTest, TheTeamGivesFourStartingPlacesAndOnePlacePerSubstitute) {
    const auto profile = Profile();
    // Guards the iterator arithmetic below, which reaches up to begin() + 5.
    ASSERT_GE(profile->characters.size(), 5u);
    const struct {
        int substitutes;
        std::vector<const char*> kinds;  // S starting, + substitute
    } cases[] = {{0, {"S", "S", "S", "S"}}, {1, {"S", "S", "S", "S", "+"}}};
    for (const auto& c : cases) {
        profile->team.assign(profile->characters.begin(), profile->characters.begin() + 4 + c.substitutes);
        auto* screen = OpenLineUp();
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->Slots().size(), c.kinds.size());
        for (std::size_t i = 0; i < c.kinds.size(); ++i) {
            auto* slot = screen->Slots()[i].Get();
            // Names count from 1 and lineupIndex from 0: the third place is "PlayerSlot 3" with
            // index 2.
            EXPECT_EQ(slot->GetGameObject()->GetName(), "PlayerSlot " + std::to_string(i + 1));
            EXPECT_EQ(slot->lineupIndex, static_cast<int>(i));
            // The cast succeeds exactly for starting places, so "+" expects null. The std::string
            // makes this a comparison of text and not of two addresses.
            EXPECT_EQ(dynamic_cast<LeagueLineUp_StartingPlayerSlot*>(slot) != nullptr, std::string(c.kinds[i]) == "S");
        }
    }
}

TEST_F(LineUpTest, AnEmptiedSubstitutePlaceOpensTheSelectionAndNothingIsSentUntilAnAdd) {
    const auto profile = Profile();
    profile->team.assign(profile->characters.begin(), profile->characters.begin() + 5);
    auto* screen = OpenLineUp();
    auto* sub = dynamic_cast<LeagueLineUp_SubPlayerSlot*>(screen->Slots()[4].Get());
    ASSERT_NE(sub, nullptr);
    EXPECT_FALSE(sub->IsEmpty());

    sub->OnRemoveSubButtonClicked();
    EXPECT_TRUE(sub->IsEmpty());
    ASSERT_EQ(profile->team.size(), 5u) << "the place stays";
    // Removing leaves a null entry instead of shortening the team, so index 4 stays valid for the
    // add that follows.
    EXPECT_EQ(profile->team[4], nullptr);

    sub->OnClicked.Invoke(4);
    auto* selection = Current<Screen_DudAzezIelection>();
    ASSERT_NE(selection, nullptr) << "an empty place opens the selection";
    EXPECT_EQ(selection->Selection().lineupIndex, 4);
    // The first owned VurAvur outside the line-up is preselected and may be added.
    EXPECT_EQ(selection->Selection().vidadurId, profile->characters[4]->id);
    EXPECT_TRUE(selection->IsAddButtonShown());
    EXPECT_FALSE(selection->IsGetMoreShown());

    selection->OnAddToMatchdaySquadButtonClicked();
    EXPECT_EQ(profile->team[4], profile->characters[4]);
    auto* back = Current<Screen_LeagueLineUp>();
    ASSERT_NE(back, nullptr) << "back to the line-up";
    EXPECT_FALSE(dynamic_cast<LeagueLineUp_SubPlayerSlot*>(back->Slots()[4].Get())->IsEmpty());
    for (int i = 0; i < 10; ++i) app->Frame();  // the upload's answer
    // Compared by id, because the stored line-up need not consist of the same objects as the local
    // one. An empty place would show up as "-" and fail.
    EXPECT_EQ(Ids(TARN::API::OfflineLeague(TARN::API::OfflineStore::Shared()).Profile()->team), Ids(profile->team))
        << "the backend keeps the whole line-up";
}

TEST_F(LineUpTest, ALineUpMemberIsNeverAddedTwice) {
    const auto profile = Profile();
    profile->team.assign(profile->characters.begin(), profile->characters.begin() + 4);
    const auto before = Ids(profile->team);

    // Swapping a starter preselects that starter: a member, so no add button until another is picked.
    auto* selection = OpenSelection({1, profile->team[1]->id});
    EXPECT_FALSE(selection->IsAddButtonShown());
    auto rows = selection->dudAzeziList->Items();
    ASSERT_EQ(rows.size(), profile->characters.size());
    // The rows follow the order of the owned characters, and the team is the first four of them,
    // so rows 0 to 3 carry the marker and row 4 is the first without it.
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->IsInTeamShown(), i < 4) << "in-team marker of row " << i;
    EXPECT_TRUE(rows[1]->IsOn());

    rows[4]->toggle->SetIsOn(true);  // another VurAvur picked
    EXPECT_EQ(selection->Selection().vidadurId, profile->characters[4]->id);
    EXPECT_TRUE(selection->IsAddButtonShown());
    rows[2]->toggle->SetIsOn(true);  // a member picked again
    EXPECT_FALSE(selection->IsAddButtonShown());
    // The handler is called directly although its button is hidden, which shows that it refuses a
    // member by itself. The team stays unchanged and the selection remains open.
    selection->OnAddToMatchdaySquadButtonClicked();
    EXPECT_EQ(Ids(profile->team), before) << "a member is not added a second time";
    EXPECT_EQ(Current<Screen_DudAzezIelection>(), selection);

    // Everyone owned already plays: no selection, the get-more panel instead.
    profile->team = profile->characters;
    screens->Show<Screen_LeagueHome>();
    selection = OpenSelection({static_cast<int>(profile->team.size()) - 1, ""});
    EXPECT_FALSE(selection->Selection().HasSelection());
    EXPECT_TRUE(selection->IsGetMoreShown());
    EXPECT_FALSE(selection->IsAddButtonShown());
    for (const auto& row : selection->dudAzeziList->Items()) EXPECT_FALSE(row->IsOn());
}

TEST_F(LineUpTest, TheRecordAndNextShowOnlyWhenTheLineUpIsEditedForAMatch) {
    // The record needs both a match edit and a league match. A friend challenge and a main menu
    // edit only make it transparent, while a missing payload leaves its object inactive as well.
    const struct {
        const char* name;
        std::any payload;
        bool friendChallenge;
        bool done;
        float statsAlpha;
        bool statsActive;
    } cases[] = {
        {"league match", std::any(LineUpContext::MatchEdit), false, true, 1.0f, true},
        {"friend challenge", std::any(LineUpContext::MatchEdit), true, true, 0.0f, true},
        {"main menu edit", std::any(LineUpContext::MainMenuEdit), false, false, 0.0f, true},
        {"no payload", std::any(), false, false, 0.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto match = std::make_shared<TARN::TournamentResult>();
        match->friendChallenge = c.friendChallenge;
        // Set before the line-up opens, because the screen decides by the current match whether
        // the record is visible.
        GlobalData::SetCurrentTournamentData(match);
        auto* screen = OpenLineUp(c.payload);
        EXPECT_EQ(screen->doneButton->ActiveSelf(), c.done);
        EXPECT_EQ(screen->statsContainerCanvasGroup->GetAlpha(), c.statsAlpha);
        EXPECT_EQ(screen->statsContainerCanvasGroup->GetGameObject()->ActiveSelf(), c.statsActive);
        // The text is filled in all four cases, even where the record is hidden.
        EXPECT_EQ(screen->wonMatchesText->GetTextRenderer()->GetText(), std::to_string(Profile()->wins));
    }
}

}  // namespace
}  // namespace LeagueTests
