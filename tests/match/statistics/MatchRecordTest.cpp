// The end-of-match statistics record of a player's match as the backend
// receives it, played through the real match controller and ball: own
// goals, assists and walk-ins, a draw with tackles and shots, a match nobody
// touched the ball in, values no tracker answers, and the record's file.
#include <gtest/gtest.h>

#include <fstream>

#include "data/backend/json/JsonRecord.h"
#include "engine/kernel/World.h"
#include "match/events/GameEvents.h"
#include "match/statistics/GameStatisticsTracker.h"
#include "tests/match/statistics/StatisticsFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using TARN::Scripts::Statistics::GameStatisticsTracker;
using TARN::Scripts::Statistics::IndividualAfterMatch;
using TARN::Scripts::Statistics::TeamAfterMatch;

class MatchRecordTest : public StatisticsFixture {};

// B1 takes the ball off A0 and puts it in its own goal: nobody is credited,
// A0 is charged with the dispossession, team A wins 1-0 on the score.
TEST_F(MatchRecordTest, OwnGoalCreditsNoPawnButCountsTheScore) {
    ASSERT_NE(StartMatch(), nullptr);
    Gain(A(0));
    Gain(B(1));
    game->ScoreGoal(TeamID::TeamB);  // the ball entered team B's goal
    EXPECT_EQ(game->statistics->TeamAScore, 1);
    EXPECT_EQ(game->statistics->TeamBScore, 0);

    const auto record = Finish();
    ASSERT_NE(record, nullptr);
    ExpectGolden(*record, "own_goal");
}

// A0 holds the ball, passes to A1, A1 carries it in: a goal and a walk-in
// for A1, an assist and a received pass for A0. Then B2 shoots and A2
// saves: B2 is dispossessed, and no assist is left over for A2.
TEST_F(MatchRecordTest, AssistGoesToTheLastOtherTeammateOnTheBall) {
    ASSERT_NE(StartMatch(), nullptr);
    Gain(A(0));
    Frames(10);  // 0.2 s of team A's possession
    PassTo(A(0), A(1));
    Gain(A(1));
    game->ScoreGoal(TeamID::TeamB);
    // Not in the record, but counted: the scorer still held the ball.
    EXPECT_EQ(game->statistics->TeamAStats[1].WalkInGoals, 1);
    EXPECT_EQ(game->statistics->TeamAStats[1].SuccessfulShots, 1);

    NextPoint();
    Gain(B(2));
    ball().Shoot(*B(2));
    Gain(A(2));

    const auto record = Finish();
    ASSERT_NE(record, nullptr);
    ExpectGolden(*record, "assist");
}

// 1-1: A3 wins the ball from B0 after A2's failed tackle and scores alone
// (no assist); B1 scores with a super shot. Every VurAvur drew.
TEST_F(MatchRecordTest, DrawWithTacklesAndASuperShot) {
    ASSERT_NE(StartMatch(), nullptr);
    Gain(B(0));
    // As the tackle action reports them.
    const auto& registerTackle = TARN::Player::Actions::FormAction::seams.registerTackle;
    registerTackle(*A(2), *B(0), false);
    registerTackle(*A(3), *B(0), true);
    Gain(A(3));
    ball().Shoot(*A(3));
    game->ScoreGoal(TeamID::TeamB);

    NextPoint();
    Gain(B(1));
    ball().SuperShoot(*B(1));
    game->ScoreGoal(TeamID::TeamA);
    EXPECT_EQ(game->statistics->TeamBStats[1].WalkInGoals, 0);  // the ball flew in

    const auto record = Finish();
    ASSERT_NE(record, nullptr);
    ExpectGolden(*record, "draw");
}

// Nobody ever held the ball: possession is 0 for both sides, not 0/0.
TEST_F(MatchRecordTest, NoPossessionAtAllGivesZeroPercentages) {
    ASSERT_NE(StartMatch(), nullptr);
    Frames(10);
    const auto record = Finish();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->statistics->owner->possessionPercentage, 0.0f);
    EXPECT_EQ(record->statistics->opponent->possessionPercentage, 0.0f);
    ExpectGolden(*record, "no_possession");
}

// A goal no pawn touched cannot be credited: the score copies still follow,
// the failure is reported, and the match goes on to the next point.
TEST_F(MatchRecordTest, AGoalWithoutAScorerIsReportedAndPlayGoesOn) {
    TestSupport::LogCapture log;
    ASSERT_NE(StartMatch(GameMode::Evaluation), nullptr);
    game->ScoreGoal(TeamID::TeamA);
    EXPECT_EQ(game->statistics->TeamBScore, 1);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "Logic Error when Registering a Goal for team TeamB\n"),
              1u);
    EXPECT_EQ(log.CountErrors(), 0u);  // a headless run ends on an error
    Frames(2);
    EXPECT_TRUE(game->isPlayingAPoint());
    for (const auto* list : {&game->statistics->TeamAStats, &game->statistics->TeamBStats})
        for (const auto& stat : *list) EXPECT_EQ(stat.SuccessfulShots, 0) << stat.playerID;
}

// A statistic the match does not answer reads -1 in the record (clearances
// are never asked, and read 0).
TEST_F(MatchRecordTest, StatisticsNoTrackerAnswersReadMinusOne) {
    ASSERT_NE(StartMatch(), nullptr);
    Gain(A(0));
    game->ScoreGoal(TeamID::TeamB);
    game->SetTeamStatistics(TeamAfterMatch::Goals | TeamAfterMatch::TotalPasses);
    game->SetIndividualStatistics(IndividualAfterMatch::Goals);

    const auto record = Finish();
    ASSERT_NE(record, nullptr);
    const TARN::TeamStatistics& owner = *record->statistics->owner;
    EXPECT_EQ(owner.goals, 1.0f);
    EXPECT_EQ(owner.totalPasses, 0.0f);
    EXPECT_EQ(owner.clearances, 0.0f);
    for (float value : {owner.tacklesAmount, owner.possessionPercentage, owner.shotsOnTarget,
                        owner.powerUpsUsed, owner.timeOnTeamField})
        EXPECT_EQ(value, -1.0f);
    const TARN::IndividualStatistic& scorer = *owner.individualStatistics[0];
    EXPECT_EQ(scorer.goals, 1.0f);
    EXPECT_EQ(scorer.assists, -1.0f);
    EXPECT_EQ(scorer.distanceCovered, -1.0f);
    EXPECT_EQ(scorer.blendingStrategy, nullptr);
    EXPECT_EQ(scorer.gamesWin, 1);
}

// Without a published tracker (the match is gone) there is no record; the
// next match publishes its own.
TEST_F(MatchRecordTest, OnlyALiveMatchPublishesTheRecord) {
    ASSERT_NE(StartMatch(), nullptr);
    EXPECT_TRUE(GameStatisticsTracker::Result);
    Engine::DestroyImmediate(game->GetGameObject());
    EXPECT_FALSE(GameStatisticsTracker::Result);
    EXPECT_EQ(TARNGame::seams.statisticsResult("user", {}, "opponent", {}), nullptr);

    ASSERT_NE(StartMatch(), nullptr);
    const auto record = Finish();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->statistics->owner->name, "user");
    EXPECT_EQ(record->statistics->opponent->name, "opponent");
    EXPECT_EQ(record->statistics->owner->individualStatistics.size(), 4u);
}

TEST_F(MatchRecordTest, TheRecordFileReadsBackAsTheRecord) {
    ASSERT_NE(StartMatch(), nullptr);
    Gain(A(0));
    game->ScoreGoal(TeamID::TeamB);
    const auto record = Finish();
    ASSERT_NE(record, nullptr);

    TestSupport::TempFolder folder;
    const auto file = folder / "run/statistics.json";
    EXPECT_EQ(TARN::Scripts::Statistics::WriteStatisticsRecord(*record, file), "");
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto read = TARN::Json::FromJson<TARN::TARNStatisticsResult>(text);
    ASSERT_TRUE(read.Ok()) << read.error;
    ASSERT_NE(read.data, nullptr);
    EXPECT_EQ(TARN::Scripts::Statistics::StatisticsRecordJson(*read.data),
              TARN::Scripts::Statistics::StatisticsRecordJson(*record));
    EXPECT_EQ(text.find("TotalMatches"), std::string::npos);

    // A folder that cannot be made is reported, not thrown.
    std::ofstream(folder / "blocker") << "a file";
    EXPECT_NE(TARN::Scripts::Statistics::WriteStatisticsRecord(*record, folder / "blocker/statistics.json"),
              "");
}

}  // namespace
