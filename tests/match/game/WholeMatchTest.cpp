// A whole evaluation match played out headless by the pawns' own AI on the
// real physics, from the real kick-off: goals count for the side whose goal
// the ball did not enter, with the ends swapped after half time; the match
// ends at clock 0 with the score in the tournament record; and the same seed
// plays the same match.
#include <gtest/gtest.h>

#include <vector>

#include <glm/vec3.hpp>

#include "match/ball/Ball.h"
#include "match/events/GameEvents.h"
#include "match/players/PlayerForm.h"
#include "tests/match/support/PlayedMatchFixture.h"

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

class WholeMatchTest : public PlayedMatchFixture {
protected:
    static constexpr int MATCH_SECONDS = 180;
    static constexpr int TRACE_PERIOD = 10;  // frames between ball samples
    // Bounds the run: a match that never ends fails instead of hanging.
    static constexpr int FRAME_LIMIT = 60000;

    MatchRecord Play(int seconds = MATCH_SECONDS) {
        MatchRecord record;
        TARNGame* game = MakeMatch(GameMode::Evaluation, seconds);
        if (!game) return record;
        TARNGame::seams.shutDown = [&] { ++record.shutDowns; };
        game->events()->onGoalScored.AddListener([&, game](TeamID scoring) {
            record.goals.push_back(
                {scoring, game->orientation(), game->ball()->GetTransform()->GetPosition().x});
        });
        game->events()->onHalfTime.AddListener([&] { ++record.halfTimes; });
        game->StartGame();
        for (int frame = 0; frame < FRAME_LIMIT && !game->isMatchFinished; ++frame) {
            app->Frame();
            if (frame % TRACE_PERIOD == 0) record.ballTrace.push_back(game->ball()->GetTransform()->GetPosition());
        }
        record.finished = game->isMatchFinished;
        record.timeRemaining = game->timeRemaining;
        record.scoreA = game->State()->scoreTeamA;
        record.scoreB = game->State()->scoreTeamB;
        return record;
    }
};

TEST_F(WholeMatchTest, PlaysBothHalvesAndLeavesTheScoreInTheTournamentRecord) {
    // Whether a goal falls after half time depends on the seed; a few seeds
    // are played until one has, and every goal of every match is checked.
    bool secondHalfGoal = false;
    for (std::uint64_t s : {7u, 8u, 9u, 10u, 11u}) {
        if (secondHalfGoal) break;
        SCOPED_TRACE(s);
        seed = s;
        TearDown();
        SetUp();
        const MatchRecord match = Play();
        ASSERT_TRUE(match.finished);
        EXPECT_EQ(match.timeRemaining, 0.0f);
        EXPECT_EQ(match.halfTimes, 1);
        EXPECT_EQ(match.shutDowns, 1);

        int a = 0, b = 0;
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
        EXPECT_EQ(match.scoreA, a);
        EXPECT_EQ(match.scoreB, b);
        const auto& tournament = TARN::GlobalData::CurrentTournamentData();
        ASSERT_NE(tournament, nullptr);
        EXPECT_EQ(tournament->goals, a);
        EXPECT_EQ(tournament->opponentGoals, b);
    }
    EXPECT_TRUE(secondHalfGoal);
}

TEST_F(WholeMatchTest, TheSameSeedPlaysTheSameMatch) {
    constexpr int SECONDS = 180;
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
