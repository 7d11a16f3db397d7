// The ball outside the arena's bounds returns to the centre spot after a
// while; the goal trigger counts a ball once; the sensor hands a near ball
// to its pawn.
#include <gtest/gtest.h>

#include "tests/match/ball/BallFixture.h"

namespace BallTests {
namespace {

using BallBoundsTest = BallFixture;

TEST_F(BallBoundsTest, ABallOutOfBoundsReturnsToTheSpotOnlyAfterItsTime) {
    const struct {
        const char* name;
        glm::vec3 out;  // where the ball is held outside
        bool inGoal;
        float seconds;  // outside, then back in
        bool reset;
    } cases[] = {
        {"0.9 s past a wall keeps playing", {25, 1, 0}, false, 0.9f, false},
        {"1.1 s past a wall resets", {25, 1, 0}, false, 1.1f, true},
        {"under the pitch counts as out", {0, -3, 0}, false, 1.1f, true},
        {"2.5 s in a goal keeps playing", {25, 1, 0}, true, 2.5f, false},
        {"3.1 s in a goal resets", {25, 1, 0}, true, 3.1f, true},
    };
    const glm::vec3 inside{5, 1, 3};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ball->ResetForKickOff();
        ball->state = BallState::FromShoot;
        // Held still by a kinematic body, so only the timer moves it.
        Body()->SetPosition(c.out);
        ball->InGoal = c.inGoal;
        Steps(StepsFor(c.seconds));
        if (!c.reset) {
            Body()->SetPosition(inside);
            Steps(StepsFor(3.0f));  // back in: the timer starts over
            EXPECT_EQ(ball->state, BallState::FromShoot);
            EXPECT_NEAR(glm::distance(BallPosition(), inside), 0.0f, 1e-4f);
        } else {
            EXPECT_EQ(ball->state, BallState::KickOff);
            EXPECT_TRUE(Body()->IsKinematic());
            EXPECT_FALSE(ball->InGoal);
            EXPECT_NEAR(glm::distance(BallPosition(), glm::vec3(0, kBallRadius, 0)), 0.0f, 1e-4f);
        }
    }
}

TEST_F(BallBoundsTest, AGoalTriggerCountsTheBallOnceUntilReArmed) {
    auto* goal = game->arena()->goalTriggerB();
    ASSERT_NE(goal, nullptr);
    std::vector<TeamID> goals;
    goal->onGoalScored.AddListener([&](TeamID side) { goals.push_back(side); });
    PlayerForm* pawn = MakePawn(TeamID::TeamA, {18, 0, 0});  // a pawn standing in the goal raises nothing
    Steps(2);
    EXPECT_TRUE(goals.empty());
    (void)pawn;

    // The ball passes through, lingers, leaves and comes back.
    for (const glm::vec3 at : {glm::vec3(18, 1, 0), glm::vec3(12, 1, 0), glm::vec3(18, 1, 0)}) {
        Body()->SetPosition(at);
        Steps(3);
    }
    EXPECT_EQ(goals, std::vector<TeamID>{TeamID::TeamB});
    EXPECT_TRUE(ball->InGoal);

    goal->ReactivateCollider();
    Body()->SetPosition({12, 1, 0});
    Steps(3);
    Body()->SetPosition({18, 1, 0});
    Steps(3);
    EXPECT_EQ(goals.size(), 2u);
}

TEST_F(BallBoundsTest, TheSensorHandsANearFreeBallToItsPawn) {
    PlayerForm* pawn = MakePawn(TeamID::TeamA, {-6, 0, 0}, true);
    Steps(3);  // the sensor binds once the pawn has its match and the match its ball
    EXPECT_EQ(ball->possessingPlayer.Get(), nullptr);  // 6 m away: out of range
    EXPECT_FALSE(pawn->blackboard->ballInSensor);

    Body()->SetPosition(pawn->GetTransform()->GetPosition() + glm::vec3(0.6f, kBallRadius, 0));
    for (int step = 0; step < 3 && !ball->possessingPlayer; ++step) Steps(1);
    EXPECT_EQ(ball->possessingPlayer.Get(), pawn);
    EXPECT_TRUE(pawn->blackboard->ballInSensor);  // set in the step that took it
    EXPECT_EQ(CountLog(Engine::LogType::Error, "BS Err"), 0u);
}

}  // namespace
}  // namespace BallTests
