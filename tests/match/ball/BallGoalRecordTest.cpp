// The goal record of a whole match: a pawn that carries the ball into the
// goal it attacks gets a successful "shoot" record with no error angle.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/components/Rigidbody.h"
#include "match/ball/Ball.h"
#include "match/config/GameplaySettings.h"
#include "match/arena/Arena.h"
#include "match/players/PlayerBlackboard.h"
#include "match/players/PlayerForm.h"
#include "match/teams/TeamController.h"
#include "tests/match/support/MatchFixture.h"

namespace {

using QEL::AI::Teams::TeamID;

using BallGoalRecordTest = MatchFixture;

TEST_F(BallGoalRecordTest, CarryingTheBallIntoTheGoalIsLoggedAsAScoredShot) {
    TARNGame* game = MakeMatch(GameMode::Evaluation);
    ASSERT_NE(game, nullptr);
    Frames(1);
    ASSERT_TRUE(TARNGame::initialized());
    TARN::BallLogic::Ball* ball = game->ball();
    std::vector<TARN::BallLogic::BallLogRecord> records;
    ball->reports.onLogRecord = [&](const TARN::BallLogic::BallLogRecord& r) { records.push_back(r); };

    game->StartGame();
    game->OnKickOffShot();
    TARN::Player::PlayerForm* carrier = game->teamA()->activeDudAzezi.front();
    ASSERT_TRUE(ball->AttachToPlayer(carrier));
    const float mood = carrier->blackboard->temperamentalMood;

    // Walk the carrier in so that the ball at its feet sits in the goal it attacks.
    const glm::vec3 goal = game->arena()->GetOppositeGoalPosition(*carrier);
    const glm::vec3 offset = carrier->possessionBallPosition() - carrier->GetTransform()->GetPosition();
    carrier->GetComponent<Engine::Rigidbody>()->SetPosition(goal - glm::vec3(offset.x, 0, offset.z));
    for (int step = 0; step < 10 && records.empty(); ++step) Frames(1);

    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].kind, "shoot");
    EXPECT_EQ(records[0].form, carrier);
    EXPECT_EQ(records[0].side, TeamID::TeamA);
    EXPECT_TRUE(records[0].success);
    EXPECT_EQ(records[0].accuracy, 0.0f);
    EXPECT_EQ(records[0].actionType, "NULL");  // no form action runs in this match
    EXPECT_EQ(game->State()->scoreTeamA, 1);
    EXPECT_FLOAT_EQ(carrier->blackboard->temperamentalMood,
                    mood + QEL::AI::Training::Config::Configs::Get<TARN::Config::GameplaySettings>()
                                       ->temperamentalSelfGoalAddition);
}

}  // namespace
