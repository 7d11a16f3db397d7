// Possession: who holds the ball, which side counts as possessing it, the
// possession times and the holder's reward.
#include <gtest/gtest.h>

#include "tests/match/ball/BallFixture.h"

namespace BallTests {
namespace {

using BallPossessionTest = BallFixture;
using TARN::BallLogic::BallIncentive;

// Takes one ball through free, held by a, stolen by b and free again, checking the body after each
// move. AttachToPlayer returns true only where the holder changed, so freeing a free ball and
// giving it to its present holder both return false.
TEST_F(BallPossessionTest, TakingAndFreeingTheBallSwitchesItsBody) {
    PlayerForm* a = MakePawn(TeamID::TeamA, {-3, 0, 0});
    PlayerForm* b = MakePawn(TeamID::TeamB, {3, 0, 0});
    auto* collider = ball->GetComponent<Engine::Collider>();

    EXPECT_FALSE(ball->AttachToPlayer(nullptr));  // already free: nothing changes
    ASSERT_TRUE(ball->AttachToPlayer(a));
    EXPECT_FALSE(ball->AttachToPlayer(a));
    EXPECT_EQ(ball->state, BallState::Possessed);
    // A held ball follows its holder instead of the physics: the body is kinematic, without
    // gravity, and its collider only detects overlaps.
    EXPECT_TRUE(Body()->IsKinematic());
    EXPECT_FALSE(Body()->UsesGravity());
    EXPECT_TRUE(collider->IsTrigger());
    EXPECT_NEAR(glm::distance(BallPosition(), a->possessionBallPosition()), 0.0f, 1e-4f);  // snapped at once
    EXPECT_EQ(ball->PossessingTeam(), TeamID::TeamA);

    // The steal goes straight from a to b with no release between, so the ball must jump to b's
    // hold position just as it did from the ground.
    ASSERT_TRUE(ball->AttachToPlayer(b));  // a steal
    EXPECT_EQ(ball->lastPossessingPlayer.Get(), b);
    EXPECT_EQ(ball->PossessingTeam(), TeamID::TeamB);
    EXPECT_NEAR(glm::distance(BallPosition(), b->possessionBallPosition()), 0.0f, 1e-4f);

    ASSERT_TRUE(ball->AttachToPlayer(nullptr));
    EXPECT_EQ(ball->state, BallState::Possessed);  // until a kick sets its own
    EXPECT_FALSE(Body()->IsKinematic());
    EXPECT_TRUE(Body()->UsesGravity());
    // Releasing the ball clears the holder but not lastPossessingPlayer, so a loose ball still
    // knows who had it.
    EXPECT_EQ(ball->lastPossessingPlayer.Get(), b);
    // The body flags are checked right after the release, the collider only after one step.
    Steps(1);
    EXPECT_FALSE(collider->IsTrigger());
}

TEST_F(BallPossessionTest, TheSideKeepsPossessionForTheFreeBallTimerThenNobodyCounts) {
    // One second puts the two checks below, at 0.9 s and 1.1 s after the release, on either side
    // of the timer.
    settings->freeBallTimer = 1.0f;
    PlayerForm* a = MakePawn(TeamID::TeamA, {-3, 0, 0});
    game->SetMatchRunning(true);
    EXPECT_EQ(ball->PossessionPercentage(TeamID::TeamA), 0.0f);  // nobody held it yet: 0, not 0/0
    EXPECT_EQ(ball->PossessionPercentage(TeamID::TeamB), 0.0f);

    ASSERT_TRUE(ball->AttachToPlayer(a));
    Steps(StepsFor(1.0f));
    ball->AttachToPlayer(nullptr);
    Steps(StepsFor(0.9f));
    EXPECT_EQ(ball->PossessingTeam(), TeamID::TeamA);
    Steps(StepsFor(0.2f));
    EXPECT_EQ(ball->PossessingTeam(), TeamID::TeamNone);
    // By now a held the ball for 1 s and it lay free for 1.1 s. The expected 2.0 leaves out the
    // last 0.1 s, and the tolerance of 0.05 is tight enough to notice if that were counted too.
    const float counted = ball->TimePossessionTeamA;
    Steps(StepsFor(1.0f));
    EXPECT_EQ(ball->TimePossessionTeamA, counted);  // free and unowned: counts for nobody
    EXPECT_NEAR(counted, 2.0f, 0.05f);              // held 1 s plus the free-ball second
    EXPECT_EQ(ball->TimePossessionTeamB, 0.0f);
    // The share is taken of the counted time, not of the match time: 2 s of 2 s is 100, although
    // the ball also lay unowned for over a second.
    EXPECT_EQ(ball->PossessionPercentage(TeamID::TeamA), 100.0f);

    // Only while play runs.
    game->SetMatchRunning(false);
    // With the match stopped, a full second of holding must leave A's time exactly where it was.
    ASSERT_TRUE(ball->AttachToPlayer(a));
    Steps(StepsFor(1.0f));
    EXPECT_EQ(ball->TimePossessionTeamA, counted);
}

TEST_F(BallPossessionTest, HoldingForFiveSecondsGivesTheHolderTwoRewards) {
    PlayerForm* a = MakePawn(TeamID::TeamA, {-3, 0, 0});
    a->blackboard->canMove = false;
    game->SetMatchRunning(true);
    ASSERT_TRUE(ball->AttachToPlayer(a));
    Steps(StepsFor(5.0f));
    // Other rewards may be in the list as well, so only the entries of this kind are counted.
    EXPECT_EQ(std::count(incentives.begin(), incentives.end(), BallIncentive::AgentPossession5), 2);
}

// A pass is judged when somebody takes the ball, by comparing the receiver's side with the
// passer's. It is logged either way, but only a teammate's reception raises the counter.
TEST_F(BallPossessionTest, APassIsLoggedAndCountedByWhoReceivesIt) {
    const struct {
        const char* name;
        TeamID receiverSide;
        bool success;
        int received;
    } cases[] = {
        {"a teammate", TeamID::TeamA, true, 1},
        {"an opponent", TeamID::TeamB, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share the log and the counter. Without this reset the second case would find
        // two records where it expects one.
        records.clear();
        passesReceived = 0;
        PlayerForm* passer = MakePawn(TeamID::TeamA, {-3, 0, 0});
        PlayerForm* receiver = MakePawn(c.receiverSide, {3, 0, 0});
        ASSERT_TRUE(ball->AttachToPlayer(passer));
        passer->blackboard->passDirection = {1, 0, 0};
        ball->Pass(*passer, 10);
        // The pass stays open from the kick until the next player takes the ball, which closes it
        // and writes its record.
        ASSERT_TRUE(ball->passInfo());

        ASSERT_TRUE(ball->AttachToPlayer(receiver));
        EXPECT_FALSE(ball->passInfo());
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].kind, "pass");
        // The record belongs to the passer and the passer's side, even when an opponent received
        // the ball.
        EXPECT_EQ(records[0].form, passer);
        EXPECT_EQ(records[0].side, TeamID::TeamA);
        EXPECT_EQ(records[0].success, c.success);
        EXPECT_EQ(passesReceived, c.received);
        // Frees the ball so that the next passer picks up a loose ball instead of stealing it from
        // this case's receiver.
        ball->AttachToPlayer(nullptr);
    }
}

TEST_F(BallPossessionTest, AShotTakenByAnyoneIsAMissAndADefenderBlockedIt) {
    PinKickValues(1.0f, 1.0f, 0.0f);
    PlayerForm* shooter = MakePawn(TeamID::TeamA, {-5, 0, 0});
    PlayerForm* defender = MakePawn(TeamID::TeamB, {5, 0, 0});
    // Read before the shot, so that the check at the end measures the whole change: exactly one
    // temperamentalShootErrorAddition.
    const float mood = shooter->blackboard->temperamentalMood;
    ASSERT_TRUE(ball->AttachToPlayer(shooter));
    ball->Shoot(*shooter);

    // Taking the ball ends the open shot as a miss. Because the taker is from the other side, it
    // also brings one OppTeamShotBlocked reward.
    ASSERT_TRUE(ball->AttachToPlayer(defender));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].kind, "shoot");
    EXPECT_FALSE(records[0].success);
    EXPECT_FALSE(ball->shootInfo());
    EXPECT_FLOAT_EQ(shooter->blackboard->temperamentalMood, mood + settings->temperamentalShootErrorAddition);
    EXPECT_EQ(std::count(incentives.begin(), incentives.end(), BallIncentive::OppTeamShotBlocked), 1);
}

}  // namespace
}  // namespace BallTests
