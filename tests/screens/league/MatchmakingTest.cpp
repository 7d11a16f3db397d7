// Matchmaking against the offline backend: which pending match is resumed
// and which is aborted first, the three-second reveal, and answers that
// arrive after the screen was left.
#include "tests/screens/league/LeagueFixture.h"

#include "screens/league/Screen_LeagueHome.h"
#include "screens/league/Screen_LeagueMatched.h"
#include "screens/league/Screen_LeagueOpponent_Detail.h"
#include "screens/league/VidAdurPanels.h"

namespace LeagueTests {
namespace {

using TARN::GlobalData;
using TARN::MatchStatusEnum;
using TARN::Screens::Screen_LeagueHome;
using TARN::Screens::Screen_LeagueMatched;

class MatchmakingTest : public LeagueFixture {
protected:
    // Matchmaking shown and answered; the new match record.
    std::shared_ptr<TARN::TournamentResult> FindMatch(const std::any& payload = {}) {
        // The payload picks the kind of match: an empty one makes a league request, a string is
        // taken as a friend's id and makes a challenge. The wait ends as soon as some record is
        // current, so a resumed match comes back without a backend answer.
        screens->Show<Screen_LeagueMatched>(payload);
        EXPECT_TRUE(FramesUntil([&] { return GlobalData::CurrentTournamentData() != nullptr; }));
        return GlobalData::CurrentTournamentData();
    }
    static bool Interactable(Screen_LeagueMatched* screen) {
        return screen->GetGameObject()->GetComponent<Engine::UI::CanvasGroup>()->GetInteractable();
    }
};

TEST_F(MatchmakingTest, ANewMatchIsRevealedThreeSecondsAfterTheAnswerAndTheScreenWaitsWithoutInput) {
    // Each raise of the event adds one element, so the vector's size is the number of raises.
    std::vector<int> ready;
    screens->Show<Screen_LeagueMatched>();
    auto* screen = Current<Screen_LeagueMatched>();
    ASSERT_NE(screen, nullptr);
    // Added after Show, so a raise during Show itself would not be counted.
    screen->OnMatchReady.AddListener([&] { ready.push_back(1); });
    EXPECT_TRUE(screen->IsSearching());
    EXPECT_FALSE(Interactable(screen)) << "no input while the backend is asked";
    EXPECT_FALSE(screen->IsNextOn());

    ASSERT_TRUE(FramesUntil([&] { return GlobalData::CurrentTournamentData() != nullptr; }));
    // Holding the shared pointer keeps the later checks on this one record, whatever the global
    // points to by then.
    const auto match = GlobalData::CurrentTournamentData();
    EXPECT_EQ(match->status, MatchStatusEnum::PENDING);
    EXPECT_EQ(match->seasonId, GlobalData::SelectedSeason->seasonId);
    EXPECT_FALSE(match->friendChallenge);
    EXPECT_EQ(GlobalData::CurrentOpponentProfile, match->opponent);
    EXPECT_FALSE(screen->IsSearching());
    EXPECT_TRUE(Interactable(screen));
    EXPECT_TRUE(screen->IsOpponentFoundShown());
    EXPECT_EQ(screen->opponentNameText->GetTextRenderer()->GetText(), match->opponent->username + "!");
    EXPECT_FALSE(screen->IsNextOn());

    // 2.8 s here and 0.4 s below bracket the three-second reveal: the checks run at about 2.8 s
    // and 3.2 s, leaving 0.2 s on either side for frame steps.
    Seconds(2.8);
    EXPECT_TRUE(screen->IsOpponentFoundShown()) << "still the name overlay";
    EXPECT_TRUE(ready.empty());
    Seconds(0.4);
    EXPECT_FALSE(screen->IsOpponentFoundShown());
    EXPECT_TRUE(screen->IsNextOn());
    EXPECT_EQ(ready.size(), 2u) << "raised by the team set-up and by the reveal";
    for (int i = 0; i < 4; ++i) {
        // The four displays are separate fields, so they are gathered into an array to pair
        // display i with team member i; a swapped pair would fail here.
        auto* display = std::array{screen->vidAdurDisplay1, screen->vidAdurDisplay2, screen->vidAdurDisplay3,
                                   screen->vidAdurDisplay4}[i].Get();
        ASSERT_NE(display, nullptr);
        EXPECT_TRUE(display->GetGameObject()->ActiveSelf());
        EXPECT_EQ(TARN::Screens::League::ShownVidAdur(display), match->opponent->team[i]);
    }
    // With nothing pending beforehand, one request is the whole traffic: no abort comes before it.
    EXPECT_EQ(Operations(), (std::vector<std::string>{"request"}));
}

TEST_F(MatchmakingTest, APendingMatchIsResumedOrAbortedFirstWhenItNoLongerFits) {
    // What is pending, how matchmaking is opened, and which calls follow.
    const struct {
        const char* name;
        bool pendingIsChallenge;
        bool otherSeason;    // matchmaking opened for another season than the pending one's
        const char* friendId;
        // The backend operations expected once matchmaking is opened again; an empty list means
        // the pending match is resumed.
        std::vector<std::string> calls;
    } cases[] = {
        {"same league match: resumed", false, false, "", {}},
        {"league match of another season", false, true, "", {"abort", "request"}},
        {"pending friend challenge, then Play", true, false, "", {"abort", "request"}},
        {"pending league match, then a challenge", false, false, "friend-7", {"abort", "challenge"}},
    };
    // Kept because one case replaces the global season; each pass puts this one back before it
    // creates its pending match.
    const auto globalSeason = GlobalData::SelectedSeason;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GlobalData::SelectedSeason = globalSeason;
        // Without this, the record left by the previous case would still be pending when FindMatch
        // runs, and could be resumed or aborted there instead of a new one being made.
        GlobalData::SetCurrentTournamentData(nullptr);
        screens->Show<Screen_LeagueHome>();
        auto pending = FindMatch(c.pendingIsChallenge ? std::any(std::string("old-friend")) : std::any());
        ASSERT_TRUE(pending);
        // Runs past the reveal, so the pending match has been fully shown before the screen is
        // left.
        Seconds(3.5);
        screens->Show<Screen_LeagueHome>();
        app->Frame();
        // Forgets the calls that created the pending match, so that calls[0] and calls[1] below
        // belong to the second opening alone.
        backend->calls.clear();

        if (c.otherSeason) {
            // A copy, not the shared record: writing the id through globalSeason would change the
            // season that the later cases restore.
            auto season = std::make_shared<TARN::SeasonData>(*globalSeason);
            season->seasonId = "season_B";
            GlobalData::SelectedSeason = season;
        }
        // An empty friend id becomes an empty payload, not an empty string, because the payload's
        // type is what tells a challenge from league play.
        screens->Show<Screen_LeagueMatched>(*c.friendId ? std::any(std::string(c.friendId)) : std::any());
        auto* screen = Current<Screen_LeagueMatched>();
        // No frame has run since Show, so both branches check what opening the screen does
        // synchronously.
        if (c.calls.empty()) {
            EXPECT_EQ(GlobalData::CurrentTournamentData(), pending) << "the same record";
            EXPECT_TRUE(screen->IsNextOn()) << "revealed at once";
            EXPECT_TRUE(Interactable(screen));
        } else {
            EXPECT_EQ(GlobalData::CurrentTournamentData(), nullptr) << "dropped at once, without waiting for the abort";
        }
        // Already true for a resumed match; the other cases wait here for the replacement record.
        ASSERT_TRUE(FramesUntil([&] { return GlobalData::CurrentTournamentData() != nullptr; }));
        EXPECT_EQ(Operations(), c.calls);
        // A resumed match made no calls, so indexing calls[0] below would be out of range.
        if (c.calls.empty()) continue;
        // The abort names the stale record's own season and id.
        EXPECT_EQ(backend->calls[0].seasonId, pending->seasonId);
        EXPECT_EQ(backend->calls[0].id, pending->id);
        // The second call carries the season selected now. In the other-season case that is
        // "season_B", while the abort before it still named the pending record's season.
        EXPECT_EQ(backend->calls[1].seasonId, GlobalData::SelectedSeason->seasonId);
        EXPECT_EQ(backend->calls[1].id, c.friendId);
        EXPECT_NE(GlobalData::CurrentTournamentData()->id, pending->id);
        EXPECT_EQ(GlobalData::CurrentTournamentData()->friendChallenge, *c.friendId != '\0');
        EXPECT_EQ(screen->opponentStats->GetAlpha(), 0.0f);
        Seconds(3.6);
        EXPECT_EQ(screen->opponentStats->GetAlpha(), *c.friendId ? 0.0f : 1.0f)
            << "the opponent's record shows for a league match only";
    }
}

TEST_F(MatchmakingTest, BackFromAnOpponentsDetailTheSameMatchShowsAtOnceWithoutTheFadeIn) {
    screens->Show<Screen_LeagueHome>();
    const auto match = FindMatch();
    Seconds(3.5);
    auto* screen = Current<Screen_LeagueMatched>();
    // The index counts from zero, so 2 opens the third member, team[2].
    screen->OnVidAdurButtonTriggered(2);
    auto* detail = Current<TARN::Screens::Screen_LeagueOpponent_Detail>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(TARN::Screens::League::ShownVidAdur(detail->characterDisplay.Get()), match->opponent->team[2]);

    // Cleared before going back, so a call made while the match is resumed would be noticed.
    backend->calls.clear();
    screens->GoBack();
    // Fetched again because the screen shown after GoBack need not be the object the earlier
    // pointer refers to.
    screen = Current<Screen_LeagueMatched>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(GlobalData::CurrentTournamentData(), match);
    EXPECT_TRUE(backend->calls.empty()) << "resumed, not requested again";
    // Read with no frame run since GoBack, so an alpha of 1 cannot be a fade that has already
    // finished.
    auto* display = screen->vidAdurDisplay4.Get();
    EXPECT_EQ(display->GetGameObject()->GetComponent<Engine::UI::CanvasGroup>()->GetAlpha(), 1.0f) << "no fade-in";

    // Opened again from the league home, the same match fades in as usual.
    screens->Show<Screen_LeagueHome>();
    screens->Show<Screen_LeagueMatched>();
    display = Current<Screen_LeagueMatched>()->vidAdurDisplay4.Get();
    // Again no frame has run, so 0 is the fade's starting value.
    EXPECT_EQ(display->GetGameObject()->GetComponent<Engine::UI::CanvasGroup>()->GetAlpha(), 0.0f);
}

TEST_F(MatchmakingTest, AnAnswerThatArrivesAfterTheScreenWasLeftIsDropped) {
    screens->Show<Screen_LeagueMatched>();
    // No frame runs between the two Show calls, so the request is still unanswered when the screen
    // is left.
    screens->Show<Screen_LeagueHome>();  // the user went back before the answer
    ASSERT_TRUE(FramesUntil([&] { return backend->answered == 1; }));
    // Extra frames give a late handler time to act before the checks; the answer has to be dropped
    // without storing a record or logging an error.
    for (int i = 0; i < 5; ++i) app->Frame();
    EXPECT_EQ(GlobalData::CurrentTournamentData(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error, ""), 0u) << testing::PrintToString(log.Lines(Engine::LogType::Error));
}

}  // namespace
}  // namespace LeagueTests
