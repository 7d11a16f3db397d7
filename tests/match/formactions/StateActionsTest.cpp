// The actions the game forces by type, on a real match: the kick-off that
// starts play, the knock-down push and spin, the stun, and the two ways of
// standing still.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "match/game/TARNGame.h"
#include "match/teams/TeamController.h"
#include "tests/match/config/LogCapture.h"
#include "tests/match/formactions/ActionsMatchFixture.h"

namespace FormActionTests {
namespace {

using BallState = TARN::BallLogic::Ball::BallState;
using TARN::Config::KnockDownStrength;

// Each test starts an action on a real match, advances it in steps of 0.02 s, and reads the
// outcome from the pawn's blackboard, its current action and the ball. Timing checks either
// bracket the expected moment with two frame counts or allow one or two steps of tolerance.
class StateActionsTest : public ActionsMatchFixture {};

TEST_F(StateActionsTest, KickOffOutsideAPlayersMatchPassesAfterSevenTenthsAndStartsPlay) {
    game->StartGame();
    PlayerForm* kicker = game->kickOffTeam()->kickerForm();
    ASSERT_NE(kicker, nullptr);
    ASSERT_NE(dynamic_cast<FormAction_KickOff*>(Current(*kicker)), nullptr);

    // The two waits bracket 0.7 s, which is 35 steps: 33 is two short of it and 37 two past it, so
    // a step of rounding on either side does not upset the test.
    Frames(33);  // 0.66 s: no countdown, camera or whistle, but not yet
    EXPECT_FALSE(game->isMatchRunning());
    EXPECT_EQ(ball->state, BallState::KickOff) << "the ball waits on the spot";
    Frames(4);  // 0.74 s
    EXPECT_TRUE(game->isMatchRunning());
    EXPECT_EQ(ball->state, BallState::FromPass);
    ASSERT_TRUE(ball->passInfo());
    EXPECT_EQ(ball->passInfo()->form.Get(), kicker);

    // The pass went at a teammate that stands wide when there is one.
    std::vector<PlayerForm*> mates, wide;
    // `wide` is the subset of `mates` at least `safeOffset` away from the centre line in z, on
    // either side. The kicker is left out because it cannot be its own target.
    for (PlayerForm* form : kicker->team->activeDudAzezi) {
        if (form == kicker) continue;
        mates.push_back(form);
        if (std::fabs(form->GetTransform()->GetPosition().z) >= kickOff.safeOffset) wide.push_back(form);
    }
    const glm::vec3 from = kicker->possessionBallPosition();
    const glm::vec3 pass = kicker->blackboard->passDirection;
    // The height difference is dropped so that only the heading on the pitch counts. With unit
    // vectors, a dot product above 0.99 means within about 8 degrees. An empty candidate list
    // gives false, so a kicker without teammates would fail here.
    const auto aimedAt = [&](const std::vector<PlayerForm*>& candidates) {
        return std::any_of(candidates.begin(), candidates.end(), [&](PlayerForm* form) {
            glm::vec3 to = form->GetTransform()->GetPosition() - from;
            to.y = 0.0f;
            return glm::dot(glm::normalize(to), pass) > 0.99f;
        });
    };
    EXPECT_TRUE(aimedAt(wide.empty() ? mates : wide));
    // The action outlives the pass by a little. Ten more steps let it end, and it stays readable
    // as the current action afterwards.
    Frames(10);
    EXPECT_TRUE(Current(*kicker)->isTerminated);
}

TEST_F(StateActionsTest, KickOffWithNobodyWideEnoughPassesToAnyTeammate) {
    // No pawn stands 1000 units out, so the wide group is empty and the kick-off has to fall back
    // on the other teammates. Without that fallback, no pass would leave the kicker.
    kickOff.safeOffset = 1000.0f;
    game->StartGame();
    PlayerForm* kicker = game->kickOffTeam()->kickerForm();
    Frames(40);
    EXPECT_TRUE(game->isMatchRunning());
    ASSERT_TRUE(ball->passInfo());
    EXPECT_EQ(ball->passInfo()->form.Get(), kicker);
}

TEST_F(StateActionsTest, ASideOfOnePawnStartsPlayWithTheBallAtTheKickersFeet) {
    // Each side is left with one pawn (the others stay on the pitch, idle).
    game->teamA()->activeDudAzezi.resize(1);
    game->teamB()->activeDudAzezi.resize(1);
    // Capturing begins before the match starts, so the warning is counted whenever the kick-off
    // gives it; exactly one is expected, not one per step.
    MatchConfigTests::LogCapture log;
    game->StartGame();
    PlayerForm* kicker = game->kickOffTeam()->kickerForm();
    ASSERT_NE(kicker, nullptr);
    Frames(40);
    EXPECT_TRUE(game->isMatchRunning()) << "a side of one must not stall the match";
    EXPECT_EQ(ball->possessingPlayer.Get(), kicker);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "No teammate found to kickoff for FormAction_KickOff"), 1u);
}

// Runs the same fixture in Gameplay mode, where the kick-off goes through camera, HUD and
// countdown before the pass.
class GameplayKickOffTest : public StateActionsTest {
protected:
    GameMode MatchMode() const override { return GameMode::Gameplay; }
};

TEST_F(GameplayKickOffTest, APlayersKickOffWaitsForTheCameraThenCountsDownBeforeThePass) {
    bool cameraDone = false;
    int huds = 0, countdowns = 0;
    // The hooks capture the locals by reference: setting `cameraDone` later in the test is what
    // releases the waiting kick-off.
    FormAction::seams.kickOffCameraFinished = [&] { return cameraDone; };
    FormAction::seams.showMatchHud = [&] { ++huds; };
    FormAction::seams.startCountdown = [&] { ++countdowns; };
    game->StartGame();
    Frames(100);  // 2 s: long past the set-up, the camera still flies
    EXPECT_EQ(huds, 0);
    EXPECT_FALSE(game->isMatchRunning());
    EXPECT_EQ(ball->possessingPlayer.Get(), game->kickOffTeam()->kickerForm()) << "placed behind the ball";

    cameraDone = true;
    Frames(3);
    EXPECT_EQ(huds, 1);
    EXPECT_EQ(countdowns, 1);
    // With the 3 steps above, this is 223 steps or 4.46 s after the camera finished; ten more make
    // 4.66 s. The pass must fall between the two.
    Frames(220);  // 4.4 s of the countdown
    EXPECT_FALSE(game->isMatchRunning());
    Frames(10);
    EXPECT_TRUE(game->isMatchRunning());
    EXPECT_EQ(ball->state, BallState::FromPass);
}

TEST_F(StateActionsTest, KnockDownPushesByStrengthCappedAtTheStrongPushAndSpinsForItsDuration) {
    settings->stunStrengthWeak = 5.0f;  // above the strong push: capped
    settings->stunStrengthMedium = 2.0f;
    settings->stunStrengthHigh = 3.0f;
    settings->knockdownDurationWeak = 0.5f;
    settings->knockdownDurationMedium = 0.3f;
    settings->knockdownDurationStrong = 0.7f;
    // The expected push is the smaller of the strength's own setting and the strong one: weak is
    // min(5, 3) = 3, medium min(2, 3) = 2, strong 3. The duration is not capped and comes from the
    // matching setting.
    const struct {
        KnockDownStrength strength;
        float push;
        float seconds;
    } cases[] = {
        {KnockDownStrength::Weak, 3.0f, 0.5f},
        {KnockDownStrength::Medium, 2.0f, 0.3f},
        {KnockDownStrength::Strong, 3.0f, 0.7f},
    };
    PlayerForm* pawn = Pawn(TeamID::TeamA, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.strength));
        // The same pawn serves all three cases, so it gets the ball back at the origin each time;
        // otherwise the check that the ball is dropped would prove nothing after the first case.
        GiveBall(*pawn, {0, 0, 0});
        const glm::quat before = pawn->GetTransform()->GetRotation();
        pawn->KnockDown({2.0f, 0.0f, 0.0f}, c.strength);
        ASSERT_NE(dynamic_cast<FormAction_KnockedDown*>(Current(*pawn)), nullptr);
        EXPECT_EQ(ball->possessingPlayer.Get(), nullptr) << "the ball is dropped";
        EXPECT_TRUE(pawn->blackboard->isKnockedDown);
        EXPECT_FALSE(pawn->blackboard->canMove);
        const glm::vec3 v = pawn->RigidBody()->GetVelocity();
        // The direction passed in has length 2, yet the speed equals the push alone, so only its
        // heading counts. Checking x and the full length together rules out any sideways or upward
        // part.
        EXPECT_NEAR(v.x, c.push, 1e-4f);
        EXPECT_NEAR(glm::length(v), c.push, 1e-4f);

        Frames(3);
        // A quaternion and its negative are the same rotation, hence the absolute value. A result
        // below 0.999 means the pawn has turned by more than about 5 degrees.
        EXPECT_LT(std::fabs(glm::dot(before, pawn->GetTransform()->GetRotation())), 0.999f) << "it spins";
        // Down for its duration (one more step for the last check).
        const int frames = FramesUntilEnded(*pawn);
        // The 3 steps already run count towards the total. For the weak case the target is 0.52 s,
        // give or take two steps, so 24 to 28 steps pass.
        EXPECT_NEAR((3 + frames) * 0.02f, c.seconds + 0.02f, 0.041f);
        EXPECT_FALSE(pawn->blackboard->isKnockedDown);
        EXPECT_TRUE(pawn->blackboard->canMove);
        EXPECT_FALSE(pawn->RigidBody()->UsesGravity());
    }
}

TEST_F(StateActionsTest, StunAndStandingStillHoldThePawnThenReleaseIt) {
    PlayerForm* pawn = Pawn(TeamID::TeamA, 0);
    // Together these give standing still a total of 0.2 + 0.3 = 0.5 s, the figure checked at its
    // end.
    settings->movementActionMinDuration = 0.2f;
    standStill.waitTime = 0.3f;

    // Stun: for the pawn's stun time, which is spent.
    pawn->blackboard->standingStillStunTime = 0.4f;
    Start<FormAction_StandingMiniStun>(*pawn);
    EXPECT_FALSE(pawn->blackboard->canMove);
    // 0.4 s is 20 steps; one more or one fewer is accepted.
    EXPECT_NEAR(FramesUntilEnded(*pawn) * 0.02f, 0.4f, 0.021f);
    EXPECT_EQ(pawn->blackboard->standingStillStunTime, 0.0f);
    EXPECT_TRUE(pawn->blackboard->canMove);

    // Standing still: locked for the minimum time, then interruptible for
    // the waiting time.
    auto* still = Start<FormAction_StandStill>(*pawn);
    ASSERT_NE(still, nullptr);
    EXPECT_FALSE(still->canBeInterrupted);
    EXPECT_FALSE(pawn->blackboard->canMove);
    // Steps 8 and 12 lie on either side of the 0.2 s minimum, which is step 10, so the lock is
    // seen both held and released.
    Frames(8);  // 0.16 s
    EXPECT_FALSE(still->canBeInterrupted);
    Frames(4);  // 0.24 s
    EXPECT_TRUE(still->canBeInterrupted);
    EXPECT_FALSE(still->isTerminated);
    EXPECT_NEAR((12 + FramesUntilEnded(*pawn)) * 0.02f, 0.5f, 0.041f);
    EXPECT_TRUE(pawn->blackboard->canMove);

    // Idle: stands until replaced, then lets the pawn go.
    Start<FormAction_Idle>(*pawn);
    // 2 s is far longer than the timed actions above last, which shows that idling has no end of
    // its own; terminating it through the controller is what gives movement back.
    Frames(100);
    EXPECT_FALSE(Current(*pawn)->isTerminated);
    EXPECT_FALSE(pawn->blackboard->canMove);
    Controller(*pawn)->Terminate();
    EXPECT_TRUE(pawn->blackboard->canMove);
}

}  // namespace
}  // namespace FormActionTests
