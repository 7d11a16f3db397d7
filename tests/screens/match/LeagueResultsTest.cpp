// The league results after a match: the END event, the rewards, rating and
// ranks shown from the answer and the refreshed profile, one count of the
// match however often the screen is shown, and a failed END kept and sent
// again as it was.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <functional>

#include "app/review/NumberOfMatchesTracker.h"
#include "battlepass/BattlePassManager.h"
#include "data/backend/api/BackendSettings.h"
#include "data/backend/api/TARNGameAPI.h"
#include "data/backend/api/dummy/OfflineLeague.h"
#include "data/backend/api/TARNGameAPIPaths.h"
#include "data/backend/api/transport/WebRequestTransport.h"
#include "data/backend/api/transport/WebRequestTransportAuth.h"
#include "data/backend/json/JsonRecord.h"
#include "screens/match/hud/Screen_LeagueHUD.h"
#include "tests/screens/match/ResultsFixture.h"
#include "tests/support/LoopbackServer.h"

namespace {

using namespace TARN;
using API::OfflineLeague;
using API::TARNGameAPIDummy;
using BattlePass::BattlePassManager;
using BattlePass::MissionType;
using Screens::RankingDisplay;

class LeagueResultsTest : public ResultsFixture {
protected:
    template <typename T>
    std::shared_ptr<T> Answer(const std::function<void(API::APICallback<T>)>& call) {
        std::shared_ptr<T> data;
        bool arrived = false;
        call([&](const API::Transport::TARNWebResult<T>& result) {
            data = result.data;
            arrived = true;
        });
        FramesUntil([&] { return arrived; });
        return data;
    }

    std::shared_ptr<API::ITARNGameAPI> api() const { return API::APIManager::instance()->gameAPI; }

    // A match the offline backend handed out and started, ended 3-1 on the
    // pitch with two goals of the first starter, as the match leaves it.
    std::shared_ptr<TournamentResult> PlayedOfflineMatch() {
        GlobalData::SelectedSeason = std::make_shared<SeasonData>();
        GlobalData::SelectedSeason->seasonId = "s1";
        bool loaded = false;
        global->UpdateProfileData([&](auto) { loaded = true; });
        if (!FramesUntil([&] { return loaded; })) return nullptr;
        auto match = Answer<TournamentResult>([&](auto cb) { api()->RequestTournamentMatch("s1", cb); });
        if (!match) return nullptr;
        auto started = Answer<TournamentResult>(
            [&](auto cb) { api()->StartTournamentEvent("s1", match->id, GlobalData::LocalUserProfile->team, cb); });
        if (!started) return nullptr;
        started->goals = 3;
        started->opponentGoals = 1;
        started->statistics = MatchStatistics(started->team.at(0)->id, 2);
        GlobalData::SetCurrentTournamentData(started);
        return started;
    }

    // The real client against `server`: END fails for its first
    // `failedEndAttempts` attempts, then completes the match as a draw
    // without a rating change; the profile and the career list answer.
    void UseLoopbackBackend(TestSupport::LoopbackServer& server, int failedEndAttempts) {
        auto attempts = std::make_shared<std::atomic<int>>(0);
        server.SetFallback([attempts, failedEndAttempts](const TestSupport::RecordedRequest& request) {
            using TestSupport::ScriptedResponse;
            if (request.method == "PUT" && request.path.rfind("/v1/tournaments/", 0) == 0) {
                if (++*attempts <= failedEndAttempts) return ScriptedResponse::Status(500, "down");
                nlohmann::json sent = nlohmann::json::parse(request.body);
                return ScriptedResponse::Ok(nlohmann::json{{"id", "m1"}, {"seasonId", "own"}, {"status", "COMPLETE"},
                                                           {"goals", sent["goals"]}, {"opponentGoals", sent["opponentGoals"]},
                                                           {"result", "DRAW"}, {"resultCoins", 50}, {"resultSkillPoints", 1}}
                                                .dump());
            }
            if (request.path.rfind("/v1/profile/", 0) == 0)
                return ScriptedResponse::Ok(R"({"id":"u1","username":"me","rating":1000,"rankGlobal":12,"rankCountry":3})");
            if (request.path == "/v1/characters/statistics") return ScriptedResponse::Ok(R"({"individualStatistics":[]})");
            return ScriptedResponse::Status(404);
        });
        auto settings = std::make_shared<API::BackendSettings>();
        auto auth = std::make_shared<API::Transport::WebRequestTransportAuth>();
        auth->SetHeader("Content-Type", "application/json");
        API::APIManager::Install(std::make_shared<API::TARNGameAPI>(
            std::make_shared<API::TARNGameAPIPaths>(server.Url("/v1"), settings), auth,
            std::make_shared<API::Transport::WebRequestTransport>()));
    }

    // A match ended 2-2 on the pitch, of the season "own", against "rival".
    std::shared_ptr<TournamentResult> EndedOnThePitch() {
        auto record = std::make_shared<TournamentResult>();
        record->id = "m1";
        record->seasonId = "own";
        record->status = MatchStatusEnum::ACTIVE;
        record->goals = 2;
        record->opponentGoals = 2;
        record->opponent = std::make_shared<UserProfileBaseResult>();
        record->opponent->id = "r1";
        record->opponent->username = "rival";
        record->statistics = MatchStatistics("c1", 1);
        return record;
    }

    int SkillPointMissions() const { return *_skillPoints; }
    void CountSkillPointMissions() {
        auto counter = _skillPoints;
        BattlePassManager::OnUpdateMissionByType.Clear();
        BattlePassManager::OnUpdateMissionByType.AddListener([counter](MissionType type, int amount) {
            if (type == MissionType::SkillPointsEarned) *counter += amount;
        });
    }
    void TearDown() override {
        BattlePassManager::OnUpdateMissionByType.Clear();
        ResultsFixture::TearDown();
    }

private:
    std::shared_ptr<int> _skillPoints = std::make_shared<int>(0);
};

// On the offline backend: END pays the win, the pages show it, and a second
// show (back from the match statistics) counts nothing again. After a
// restart of the backend the rewards, the rating and the match are still
// there, and the career record holds the match once.
TEST_F(LeagueResultsTest, AMatchIsEndedAndCountedOnceAndItsResultSurvivesARestart) {
    API::APIManager::Install(std::make_shared<TARNGameAPIDummy>());
    const auto record = PlayedOfflineMatch();
    ASSERT_TRUE(record);
    const auto before = GlobalData::LocalUserProfile;
    const int matchesBefore = Review::NumberOfMatchesTracker::NumberOfMatchesPlayed();
    CountSkillPointMissions();

    Screen_LeagueResults* results = ShowResults();
    ASSERT_NE(results, nullptr);
    const auto& ended = GlobalData::CurrentTournamentData();
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->status, MatchStatusEnum::COMPLETE);
    EXPECT_EQ(TextOf(results->panelRewards->_textCoins), "+" + std::to_string(OfflineLeague::WIN.coins));
    EXPECT_EQ(TextOf(results->panelRewards->_textSkillPoints), "+" + std::to_string(OfflineLeague::WIN.skillPoints));
    EXPECT_EQ(TextOf(results->panelLeagueMatchRanking->_textPoints), "+" + std::to_string(OfflineLeague::WIN.ratingChange));
    EXPECT_TRUE(results->panelLeagueMatchRanking->ratingRankingDisplay->rankingChangeImage->GetGameObject()->ActiveSelf());
    EXPECT_EQ(TextOf(results->panelFinalScore->textPlayerScore), "3");
    EXPECT_EQ(TextOf(results->panelFinalScore->textOpponentScore), "1");
    EXPECT_EQ(SkillPointMissions(), OfflineLeague::WIN.skillPoints);

    // Back to the results from another screen: the same COMPLETE record.
    screens->Show<Screens::Screen_LeagueHUD>();
    ASSERT_NE(ShowResults(), nullptr);
    EXPECT_EQ(GlobalData::CurrentTournamentData(), ended) << "no second END";
    EXPECT_EQ(Review::NumberOfMatchesTracker::NumberOfMatchesPlayed(), matchesBefore + 1);
    EXPECT_EQ(SkillPointMissions(), OfflineLeague::WIN.skillPoints);
    FramesUntil([] { return Engine::RoutineScheduler::RunningCount() == 0; }, std::chrono::seconds(5));

    // A new process: only the database file carries the state.
    API::OfflineStore::ResetShared();
    API::APIManager::Install(std::make_shared<TARNGameAPIDummy>());
    const auto after = Answer<UserProfileResult>([&](auto cb) { api()->GetUserProfile("s1", cb); });
    ASSERT_TRUE(after);
    EXPECT_EQ(after->coins, before->coins + OfflineLeague::WIN.coins);
    EXPECT_EQ(after->rating, before->rating + OfflineLeague::WIN.ratingChange);
    EXPECT_EQ(after->wins, before->wins + 1);
    const auto history = Answer<MatchHistoryResult>([&](auto cb) { api()->GetGlobalMatchHistory(cb); });
    ASSERT_TRUE(history);
    ASSERT_EQ(history->history.size(), 1u);
    EXPECT_EQ(history->history[0]->score, 3);
    const auto career = Answer<IndividualStatisticsResult>([&](auto cb) { api()->GetCharactersStats(cb); });
    ASSERT_TRUE(career && career->individualStatistics);
    ASSERT_EQ(career->individualStatistics->size(), 1u);
    EXPECT_EQ((*career->individualStatistics)[0]->goals, 2.0f) << "the match added once";
}

// Against the real client on a loopback server: END fails, the web-error
// popup's retry sends it again with the same score and statistics, to the
// record's own season (the selected one has moved on). The answer carries no
// rating change: shown as none, not as a loss.
TEST_F(LeagueResultsTest, AFailedEndIsKeptAndSentAgainToTheRecordsSeason) {
    TestSupport::LoopbackServer server;
    UseLoopbackBackend(server, API::Transport::WebRequestTransport::_MAX_RETRY_ATTEMPTS);

    int popups = 0;
    std::function<void()> retry;
    GlobalDataHooks::Get().showWebError = [&](const auto&, auto, auto again) {
        ++popups;
        retry = again;
    };
    GlobalData::LocalUserProfile = std::make_shared<UserProfileResult>();
    GlobalData::LocalUserProfile->rankGlobal = 12;
    GlobalData::SelectedSeason = std::make_shared<SeasonData>();
    GlobalData::SelectedSeason->seasonId = "other";
    auto record = EndedOnThePitch();
    GlobalData::SetCurrentTournamentData(record);

    screens->Show<Screen_LeagueResults>();
    Engine::Ref<Screen_LeagueResults> results(Results());
    ASSERT_TRUE(FramesUntil([&] { return popups == 1; }));
    EXPECT_EQ(GlobalData::CurrentTournamentData(), record) << "the failed END leaves the record as it was";
    EXPECT_FALSE(results->canvasGroup()->GetInteractable());
    retry();
    ASSERT_TRUE(FramesUntil([&] { return results && results->canvasGroup()->GetInteractable(); }));

    const auto ends = server.RequestsTo("/v1/tournaments/own/m1");
    ASSERT_EQ(ends.size(), static_cast<std::size_t>(API::Transport::WebRequestTransport::_MAX_RETRY_ATTEMPTS + 1));
    for (const auto& end : ends) {
        const auto body = nlohmann::json::parse(end.body);
        EXPECT_EQ(body["event"], "END");
        EXPECT_EQ(body["goals"], 2);
        EXPECT_EQ(body["opponentGoals"], 2);
        EXPECT_EQ(body["statistics"]["owner"]["individualStatistics"][0]["playerId"], "c1");
    }
    EXPECT_EQ(popups, 1);
    // A draw without a rating change: "0" and no arrow; the rank did not move.
    EXPECT_EQ(TextOf(results->panelLeagueMatchRanking->_textPoints), "0");
    EXPECT_FALSE(results->panelLeagueMatchRanking->ratingRankingDisplay->rankingChangeImage->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(results->panelLeagueMatchStatsAndEnd->globalRankingDisplay->rankingChangeImage->GetGameObject()->ActiveSelf());
    const std::string drawn = results->panelFinalScore->DrawnLocaKey.GetLocalizedText();
    EXPECT_FALSE(drawn.empty());
    EXPECT_EQ(TextOf(results->panelFinalScore->textResult), drawn);
    GlobalDataHooks::Clear();
}

}  // namespace

namespace {

// A friend challenge shows the score and the exit only (no pages to turn)
// and records the opponent among the recent challenges; an automated run
// sends no END and shows the record as the match left it.
TEST_F(LeagueResultsTest, FriendChallengesAndAutomatedRuns) {
    for (const bool automated : {false, true}) {
        SCOPED_TRACE(automated ? "automated" : "friend challenge");
        TestSupport::LoopbackServer server;
        UseLoopbackBackend(server, 0);
        GlobalDataHooks::Get().automationActive = [automated] { return automated; };
        GlobalData::SelectedSeason = std::make_shared<SeasonData>();
        GlobalData::SelectedSeason->seasonId = "own";
        GlobalData::LocalUserProfile = std::make_shared<UserProfileResult>();
        GlobalData::PreviousChallenges.clear();
        auto record = EndedOnThePitch();
        record->friendChallenge = !automated;
        GlobalData::SetCurrentTournamentData(record);

        screens->Show<Screen_LeagueResults>();
        Engine::Ref<Screen_LeagueResults> results(Results());
        ASSERT_TRUE(results);
        if (automated) {
            FramesUntil([] { return false; }, std::chrono::seconds(1));
            EXPECT_EQ(server.CountTo("/v1/tournaments/own/m1"), 0u) << "no END in an automated run";
            EXPECT_EQ(GlobalData::CurrentTournamentData(), record);
            EXPECT_TRUE(results->pageContainer->GetTransform()->GetChild(0)->GetGameObject()->ActiveSelf());
        } else {
            ASSERT_TRUE(FramesUntil([&] { return results->canvasGroup()->GetInteractable(); }));
            EXPECT_TRUE(results->_friendGameExitButton->GetGameObject()->ActiveSelf());
            EXPECT_FALSE(results->paginationBar->GetGameObject()->ActiveSelf());
            EXPECT_FALSE(results->rightButton->ActiveSelf());
            EXPECT_TRUE(GlobalData::CurrentTournamentData()->friendChallenge) << "kept on the device";
            ASSERT_EQ(GlobalData::PreviousChallenges.size(), 1u);
            EXPECT_EQ(GlobalData::PreviousChallenges.back().username, "rival");
        }
        screens->Show<Screens::Screen_LeagueHUD>();
        app->Frame();
    }
    GlobalDataHooks::Clear();
}

}  // namespace
