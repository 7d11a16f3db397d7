// The policy-chosen general actions on a real match: the clearance's aim
// and tilt, de-bunching, and the chase with its standing steal.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "match/game/TARNGame.h"
#include "tests/match/formactions/ActionsMatchFixture.h"

namespace FormActionTests {
namespace {

using BallState = TARN::BallLogic::Ball::BallState;

class GeneralActionsTest : public ActionsMatchFixture {};

TEST_F(GeneralActionsTest, AClearanceAimsAtTheHalfwayLineAndTiltsUpBetweenThirtyAndSixtyDegrees) {
    const struct {
        TeamID side;
        // Each pawn stands 12 m from the halfway line x = 0 on its own side, so the two clearances
        // must go in opposite x directions.
        glm::vec3 at;
    } cases[] = {{TeamID::TeamA, {-12, 0, 4}}, {TeamID::TeamB, {12, 0, -6}}};
    for (const auto& c : cases) {
        PlayerForm* pawn = Pawn(c.side, 0);
        // Aim and tilt are only held to ranges, so several kicks per side are checked.
        for (int kick = 0; kick < 6; ++kick) {
            SCOPED_TRACE(kick);
            GiveBall(*pawn, c.at);
            Start<FormAction_ClearBall>(*pawn);
            EXPECT_FALSE(pawn->blackboard->canMove);
            Frames(3);
            ASSERT_EQ(ball->state, BallState::FromPass) << "the ball was cleared";

            // d = (h.x cos a, |h.x| sin a, h.z) for the ground direction h to the aim.
            const glm::vec3 d = pawn->blackboard->passDirection;
            // The tilt turns only the x part of h, so z stays out of the angle. With h.x = 0.8 and
            // a = 45 degrees, x and y are both about 0.566 and atan2 gives 45 back.
            const float tilt = glm::degrees(std::atan2(d.y, std::fabs(d.x)));
            EXPECT_GE(tilt, 30.0f - 1e-3f);
            EXPECT_LE(tilt, 60.0f + 1e-3f);
            // Undoes the tilt: the root is |h.x|, and d.x supplies the sign.
            const float groundX = std::copysign(std::sqrt(d.x * d.x + d.y * d.y), d.x);
            ASSERT_GT(std::fabs(groundX), 1e-4f);
            // Follows the ground direction from the pawn to x = 0. From (-12, 4) with h = (0.8,
            // 0.6), z is 4 + 0.6 * 12 / 0.8 = 13, just at the limit.
            const float aimZ = c.at.z + d.z * (0.0f - c.at.x) / groundX;
            EXPECT_LE(std::fabs(aimZ), 13.0f + 1e-3f);
            EXPECT_GT(d.x * (0.0f - c.at.x), 0.0f) << "toward the halfway line";

            EXPECT_GT(FramesUntilEnded(*pawn), 0);
            EXPECT_TRUE(pawn->blackboard->canMove);
        }
    }
}

TEST_F(GeneralActionsTest, DebunchClosesOnNearTeammatesAndEndsAtOnceWhenNoneIsNear) {
    // Equal minimum and maximum fix the speed at 5 m/s, so ten steps of 0.02 s cover at most about
    // 1 m.
    settings->runSpeedMinMax = TARN::Runtime::Misc::LevelledMinMaxFloat::Repeated(4, {5.0f, 5.0f});
    game->SetMatchRunning(true);
    PlayerForm* pawn = Pawn(TeamID::TeamA, 0);
    Place(*pawn, {0, 0, 0});
    // The three teammates lie symmetrically about z = 0, so their sideways pulls cancel and the
    // pawn should move along x only.
    Place(*Pawn(TeamID::TeamA, 1), {6, 0, 0});
    Place(*Pawn(TeamID::TeamA, 2), {6, 0, 3});
    Place(*Pawn(TeamID::TeamA, 3), {6, 0, -3});
    Frames(1);

    Start<FormAction_Debunch>(*pawn);
    Frames(10);
    EXPECT_FALSE(Current(*pawn)->isTerminated);
    EXPECT_GT(pawn->GetTransform()->GetPosition().x, 0.5f);
    EXPECT_NEAR(pawn->GetTransform()->GetPosition().z, 0.0f, 0.05f);

    // The nearest teammate is 6 m from the origin.
    settings->maximumRepulsionDistance = 4.0f;  // every teammate is farther
    Place(*pawn, {0, 0, 0});
    Frames(1);
    Start<FormAction_Debunch>(*pawn);
    EXPECT_EQ(FramesUntilEnded(*pawn), 0);
    Frames(3);
    EXPECT_LT(glm::length(pawn->GetTransform()->GetPosition()), 0.05f);
}

TEST_F(GeneralActionsTest, AChaseAgainstATeammateEndsAtOnceWithAnUnsuccessfulRecord) {
    PlayerForm* chaser = Pawn(TeamID::TeamA, 0);
    // Long past, so the cool-down cannot be what ends the chase.
    chaser->blackboard->lastTimeStandingStealAttempt = -100.0f;
    GiveBall(*Pawn(TeamID::TeamA, 1), {0, 0, 0});
    Place(*chaser, {3, 0, 3});
    Frames(1);
    Start<FormAction_ChasePlayerWithBall>(*chaser);
    EXPECT_EQ(FramesUntilEnded(*chaser), 0);
    const auto chases = RecordsOf(*chaser, "chase_tackle");
    ASSERT_EQ(chases.size(), 1u);
    EXPECT_FALSE(chases[0].wasSuccessful);
    // The attempt is still recorded, but without an opponent, because the holder is a teammate.
    EXPECT_TRUE(chases[0].agentEntities.empty());
}

TEST_F(GeneralActionsTest, AStandingStealWonTakesTheBallAndALostOneStunsAndStartsTheCoolDown) {
    const struct {
        const char* name;
        float chaserPower, holderSkill;
        // The extreme genome values decide the contest, so each row has a fixed outcome.
        bool won;
    } cases[] = {{"won", 1.0f, 0.0f, true}, {"lost", 0.0f, 1.0f, false}};
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerForm* chaser = Pawn(TeamID::TeamA, round);
        // The increment comes after both lookups, so chaser and holder share an index and each row
        // gets a fresh pair, free of the previous row's stun or knock-down.
        PlayerForm* holder = Pawn(TeamID::TeamB, round++);
        SetGenome(*chaser, c.chaserPower, 0.5f);
        SetGenome(*holder, 0.5f, c.holderSkill);
        chaser->blackboard->lastTimeStandingStealAttempt = -100.0f;
        // The held ball (1.1 m in front of the holder) lies in the chaser's sensor.
        GiveBall(*holder, {0, 0, 0});
        Place(*chaser, {1.2f, 0, 1.6f});
        Frames(2);
        ASSERT_TRUE(chaser->blackboard->ballInSensor);

        Start<FormAction_ChasePlayerWithBall>(*chaser);
        // No step has run since Start: the steal is decided and recorded as the action begins.
        const auto chases = RecordsOf(*chaser, "chase_tackle");
        ASSERT_EQ(chases.size(), 1u);
        EXPECT_EQ(chases[0].wasSuccessful, c.won);
        ASSERT_EQ(chases[0].agentEntities.size(), 1u);
        EXPECT_EQ(chases[0].agentEntities[0].name, holder->vidAdurConfig->id);

        if (c.won) {
            EXPECT_EQ(ball->possessingPlayer.Get(), chaser);
            EXPECT_NE(dynamic_cast<FormAction_KnockedDown*>(Current(*holder)), nullptr);
            EXPECT_TRUE(chase.CanExecuteForForm(*chaser)) << "a won steal starts no cool-down";
        } else {
            EXPECT_EQ(ball->possessingPlayer.Get(), holder);
            EXPECT_NE(dynamic_cast<FormAction_StandingMiniStun*>(Current(*chaser)), nullptr);
            EXPECT_FALSE(chaser->blackboard->canMove);
            EXPECT_FALSE(chase.CanExecuteForForm(*chaser));
            // Stops five steps short of the cool-down and then goes five past it. A cool-down of 2
            // s would be 100 steps, checked at 95 and 105.
            Frames(static_cast<int>(settings->standingStealCooldown / 0.02f) - 5);
            EXPECT_FALSE(chase.CanExecuteForForm(*chaser));
            Frames(10);
            EXPECT_TRUE(chase.CanExecuteForForm(*chaser));
            EXPECT_TRUE(chaser->blackboard->canMove) << "the stun is over";
        }
        // Frees the ball and moves this pair far off, so that neither interferes with the next
        // row.
        ball->AttachToPlayer(nullptr);
        Place(*chaser, {-30, 0, 40});
        Place(*holder, {30, 0, 40});
    }
}

}  // namespace
}  // namespace FormActionTests
