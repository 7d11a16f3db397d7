// A whole evaluation match played out headless by the scripted kicker on the
// real physics: goals count for the side whose goal the ball did not enter,
// with the ends swapped after half time; the match ends at clock 0 with the
// score in the tournament record; and the same seed plays the same match.
#include <gtest/gtest.h>

#include <vector>

#include <glm/vec3.hpp>

#include "match/ball/Ball.h"
#include "match/events/GameEvents.h"
#include "match/players/PlayerForm.h"
#include "tests/match/support/MatchFixture.h"
#include "tests/match/support/ScriptedKicker.h"

namespace {

using QEL::AI::Teams::TeamID;
using TARN::Game::MatchOrientation;

struct Goal {
    TeamID scoring;
    MatchOrientation orientation;
    float ballX;  // where the ball was when the goal fell
};

struct MatchRecord {
    std::vector<Goal> goals;
    int scoreA = 0, scoreB = 0;
    int halfTimes = 0;
    int shutDowns = 0;
    bool finished = false;
    float timeRemaining = -1.0f;
    std::vector<glm::vec3> ballTrace;
};

class ScriptedMatchTest : public MatchFixture {
protected:
    static constexpr int MATCH_SECONDS = 60;
    // Bounds the run: a match that never ends fails instead of hanging.
    static constexpr int FRAME_LIMIT = 20000;

    MatchRecord Play(int seconds = MATCH_SECONDS) {
        MatchRecord record;
        TARNGame::seams.shutDown = [&] { ++record.shutDowns; };
        // Pawns that stand still would catch every shot; the kicker alone
        // hands the ball out.
        TARN::Player::PlayerForm::seams.canCatchTheBall = [](TARN::Player::PlayerForm&) { return false; };
        TARNGame* game = MakeMatch(GameMode::Evaluation, seconds);
        if (!game) return record;
        auto* kicker = game->GetGameObject()->AddComponent<TARN::Testing::ScriptedKicker>();
        game->events()->onGoalScored.AddListener([&, game](TeamID scoring) {
            record.goals.push_back(
                {scoring, game->orientation(), game->ball()->GetTransform()->GetPosition().x});
        });
        game->events()->onHalfTime.AddListener([&] { ++record.halfTimes; });
        game->StartGame();
        for (int frame = 0; frame < FRAME_LIMIT && !game->isMatchFinished; ++frame) app->Frame();
        record.finished = game->isMatchFinished;
        record.timeRemaining = game->timeRemaining;
        record.scoreA = game->State()->scoreTeamA;
        record.scoreB = game->State()->scoreTeamB;
        record.ballTrace = kicker->ballTrace;
        TARN::Player::PlayerForm::seams.canCatchTheBall = {};
        return record;
    }
};

TEST_F(ScriptedMatchTest, PlaysBothHalvesAndLeavesTheScoreInTheTournamentRecord) {
    const MatchRecord match = Play();
    ASSERT_TRUE(match.finished);
    EXPECT_EQ(match.timeRemaining, 0.0f);
    EXPECT_EQ(match.halfTimes, 1);
    EXPECT_EQ(match.shutDowns, 1);
    ASSERT_FALSE(match.goals.empty());

    int a = 0, b = 0;
    bool secondHalfGoal = false;
    for (const Goal& goal : match.goals) {
        // Goal B lies at +x. It is team B's in the first half and team A's
        // in the second, and the other side scores in it.
        const bool inPlusGoal = goal.ballX > 0.0f;
        const bool flipped = goal.orientation == MatchOrientation::Flipped;
        const TeamID expected = (inPlusGoal != flipped) ? TeamID::TeamA : TeamID::TeamB;
        EXPECT_EQ(goal.scoring, expected) << "goal at x " << goal.ballX;
        (goal.scoring == TeamID::TeamA ? a : b)++;
        secondHalfGoal = secondHalfGoal || flipped;
    }
    EXPECT_TRUE(secondHalfGoal);
    EXPECT_EQ(match.scoreA, a);
    EXPECT_EQ(match.scoreB, b);
    const auto& tournament = TARN::GlobalData::CurrentTournamentData();
    ASSERT_NE(tournament, nullptr);
    EXPECT_EQ(tournament->goals, a);
    EXPECT_EQ(tournament->opponentGoals, b);
}

TEST_F(ScriptedMatchTest, TheSameSeedPlaysTheSameMatch) {
    constexpr int SECONDS = 20;
    const MatchRecord first = Play(SECONDS);
    // A fresh process in all but name: app, physics and game state again.
    TearDown();
    SetUp();
    const MatchRecord second = Play(SECONDS);
    ASSERT_TRUE(first.finished);
    ASSERT_TRUE(second.finished);
    EXPECT_GT(first.scoreA + first.scoreB, 0);
    EXPECT_EQ(second.scoreA, first.scoreA);
    EXPECT_EQ(second.scoreB, first.scoreB);
    ASSERT_EQ(second.ballTrace.size(), first.ballTrace.size());
    for (std::size_t i = 0; i < first.ballTrace.size(); ++i)
        ASSERT_EQ(second.ballTrace[i], first.ballTrace[i]) << "sample " << i;
}

}  // namespace
