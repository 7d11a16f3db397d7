// Kicks: the velocity rule (power over mass, error angle shrunk by
// accuracy), who may kick, and what a kick leaves behind.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "tests/match/ball/BallFixture.h"

namespace BallTests {
namespace {

// Passing x first makes +z read as 0 and +x as +90 degrees. The height component is ignored, so
// flatness needs its own check.
float YawDegrees(const glm::vec3& v) {
    // Angle from +z toward +x, the way a turn about +y carries +z.
    return glm::degrees(std::atan2(v.x, v.z));
}

// The expected speed is power x powerMult / mass, and the expected angle is errorAngle x (1 -
// accuracyMult). The heavier ball gives 25 x 1 / 2.5 = 10, and half accuracy gives 40 x 0.5 = 20
// degrees.
TEST(BallKickVelocityTest, PowerOverMassTurnedByTheErrorLeftByAccuracy) {
    const struct {
        const char* name;
        glm::vec3 direction;
        float power, mass, powerMult, accuracyMult, errorAngle;
        float speed, angle;  // expected
    } cases[] = {
        {"full accuracy has no error", {0, 0, 1}, 25, 1, 1, 1.0f, 45, 25, 0},
        {"half accuracy halves the error", {0, 0, 1}, 25, 1, 1, 0.5f, 40, 25, 20},
        {"no accuracy keeps the whole error", {0, 0, 1}, 25, 1, 1, 0.0f, 30, 25, 30},
        {"a heavier ball flies slower", {0, 0, 1}, 25, 2.5f, 1, 1.0f, 0, 10, 0},
        {"the power multiplier scales", {0, 0, 1}, 25, 1, 0.2f, 1.0f, 0, 5, 0},
        {"a zero direction gives no speed", {0, 0, 0}, 25, 1, 1, 0.0f, 30, 0, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [v, angle] =
            Ball::KickVelocity(c.direction, c.power, c.mass, c.powerMult, c.accuracyMult, c.errorAngle);
        EXPECT_NEAR(glm::length(v), c.speed, 1e-4f);
        EXPECT_NEAR(angle, c.angle, 1e-4f);
        // A zero velocity has no heading: its yaw would read 0 while the reported angle is still
        // 30. The angle is thus reported whatever the direction, and only moving cases compare the
        // two.
        if (c.speed > 0) {
            EXPECT_NEAR(YawDegrees(v), c.angle, 1e-3f);
            EXPECT_NEAR(v.y, 0.0f, 1e-5f);  // the turn is about the vertical only
        }
    }
}

// The second argument picks the side: 0 and 50 push toward -x, 51 and 99 toward +x. The values 50
// and 51 pin the switch-over. A flight too small to have a direction gives a zero push instead of
// a blown-up unit vector.
TEST(BallKickVelocityTest, AStrandedPawnIsPushedAcrossTheFlight) {
    const glm::vec3 flight{0, 0, 8};  // along +z
    EXPECT_EQ(Ball::StrandingDirection(flight, 0), glm::vec3(-1, 0, 0));
    EXPECT_EQ(Ball::StrandingDirection(flight, 50), glm::vec3(-1, 0, 0));
    EXPECT_EQ(Ball::StrandingDirection(flight, 51), glm::vec3(1, 0, 0));
    EXPECT_EQ(Ball::StrandingDirection(flight, 99), glm::vec3(1, 0, 0));
    EXPECT_EQ(Ball::StrandingDirection(glm::vec3(0.000001f), 0), glm::vec3(0));
}

using BallKickTest = BallFixture;

TEST_F(BallKickTest, AKickFromAPawnWithoutTheBallDoesNothing) {
    PlayerForm* holder = MakePawn(TeamID::TeamA, {-3, 0, 0});
    PlayerForm* other = MakePawn(TeamID::TeamB, {3, 0, 0});
    // A usable direction, so that a refused pass can only be due to not holding the ball.
    other->blackboard->passDirection = {1, 0, 0};

    // Nobody holds the ball, then someone else does.
    for (bool held : {false, true}) {
        SCOPED_TRACE(held ? "held by another" : "free");
        if (held) {
            ASSERT_TRUE(ball->AttachToPlayer(holder));
        }
        // Read after the attach, so that only a change made by the kicks below can show up.
        const BallState before = ball->state;
        // Every kind of kick is tried on the same ball with no reset between them, so one that got
        // through would show in the checks that follow.
        ball->Pass(*other, 25);
        ball->OverheadPass(*other);
        ball->Shoot(*other);
        ball->Shoot(*other, {1, 0, 0}, 25);
        ball->SuperShoot(*other);
        EXPECT_EQ(ball->state, before);
        EXPECT_EQ(ball->possessingPlayer.Get(), held ? holder : nullptr);
        EXPECT_FALSE(ball->passInfo() || ball->shootInfo() || ball->isSuperShot);
        EXPECT_TRUE(Body()->IsKinematic());
    }
}

TEST_F(BallKickTest, APassLeavesTheFeetFreeWithTheTablesSpeedAndError) {
    PinKickValues(0.4f, 0.75f, 20.0f);  // error 20 x (1 - 0.75) = 5 degrees
    PlayerForm* passer = MakePawn(TeamID::TeamA, {-3, 0, 0});
    ASSERT_TRUE(ball->AttachToPlayer(passer));
    passer->blackboard->passDirection = {0, 0, 1};

    // The checks follow without a physics step, so gravity has not yet altered the launch
    // velocity.
    ball->Pass(*passer, 30);

    EXPECT_EQ(ball->possessingPlayer.Get(), nullptr);
    EXPECT_EQ(ball->state, BallState::FromPass);
    EXPECT_FALSE(Body()->IsKinematic());
    EXPECT_TRUE(Body()->UsesGravity());
    // The pinned ball mass is 1, so the speed is simply 30 x 0.4 = 12. The pass points along +z,
    // which lets the yaw be read directly as the error.
    EXPECT_NEAR(glm::length(Body()->GetVelocity()), 30 * 0.4f, 1e-3f);
    EXPECT_NEAR(YawDegrees(Body()->GetVelocity()), 5.0f, 1e-2f);
    ASSERT_TRUE(ball->passInfo());
    EXPECT_EQ(ball->passInfo()->form.Get(), passer);
    EXPECT_NEAR(ball->passInfo()->angleOfError, 5.0f, 1e-4f);
    EXPECT_FALSE(ball->shootInfo());
}

TEST_F(BallKickTest, AShotGoesForTheGoalThePawnAttacks) {
    PinKickValues(1.0f, 1.0f, 30.0f);  // full accuracy: straight at the goal
    PlayerForm* shooter = MakePawn(TeamID::TeamA, {-5, 0, 0});
    ASSERT_TRUE(ball->AttachToPlayer(shooter));
    const glm::vec3 goal = game->arena()->GetOppositeGoalPosition(*shooter);

    ball->Shoot(*shooter);

    const glm::vec3 v = Body()->GetVelocity();
    // With multiplier and mass both 1, the configured shoot power is the speed itself.
    EXPECT_NEAR(glm::length(v), settings->playerShootPower, 1e-3f);
    const glm::vec3 toGoal = goal - shooter->GetTransform()->GetPosition();
    // Normalizing a zero vector would give NaN, so the distance is checked first.
    ASSERT_GT(glm::length(toGoal), 0.0f);
    // A dot product above 0.999 allows about 2.5 degrees of deviation. Some slack is needed
    // because the line is taken from the pawn's position, not from the ball's.
    EXPECT_GT(glm::dot(glm::normalize(v), glm::normalize(toGoal)), 0.999f);
    EXPECT_EQ(ball->state, BallState::FromShoot);
    ASSERT_TRUE(ball->shootInfo());
    EXPECT_EQ(ball->shootInfo()->angleOfError, 0.0f);
}

TEST_F(BallKickTest, ASuperShotKnocksDownAnyoneButASuperSizedPawnAndFliesOn) {
    PlayerForm* shooter = MakePawn(TeamID::TeamA, {-6, 0, 0});
    PlayerForm* victim = MakePawn(TeamID::TeamB, {6, 0, 5});
    PlayerForm* giant = MakePawn(TeamID::TeamB, {6, 0, -5});
    giant->blackboard->isInSuperSize = true;
    ASSERT_TRUE(ball->AttachToPlayer(shooter));
    ball->SuperShoot(*shooter);
    ASSERT_TRUE(ball->isSuperShot);
    // Taken before any pawn touches the ball, so the push is compared with the flight as it was at
    // the hit.
    const glm::vec3 flight = Body()->GetVelocity();

    // A refused attach still has effects: the pawn is marked for a knockdown and the ball changes
    // state, but it stays a super shot that nobody holds.
    EXPECT_FALSE(ball->AttachToPlayer(victim));
    EXPECT_EQ(ball->state, BallState::Stranding);
    EXPECT_EQ(ball->possessingPlayer.Get(), nullptr);
    EXPECT_TRUE(ball->isSuperShot);
    EXPECT_EQ(victim->blackboard->expectedKnockdownStrength, TARN::Config::KnockDownStrength::Medium);
    // Sideways: across the flight, flat.
    const glm::vec3 push = victim->blackboard->knockdownDirection;
    // A zero push would pass the perpendicular check below, so its length is checked first. Either
    // side is accepted.
    EXPECT_GT(glm::length(push), 0.5f);
    EXPECT_NEAR(glm::dot(push, flight), 0.0f, 1e-3f);
    EXPECT_EQ(push.y, 0.0f);

    // The same shot is still live after the first hit. The super-sized pawn takes it like an
    // ordinary ball, and that ends the super shot.
    EXPECT_TRUE(ball->AttachToPlayer(giant));
    EXPECT_EQ(ball->possessingPlayer.Get(), giant);
    EXPECT_FALSE(ball->isSuperShot);
}

}  // namespace
}  // namespace BallTests
