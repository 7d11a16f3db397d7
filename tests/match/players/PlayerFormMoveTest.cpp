// The pawn's per-step move and turn: where the actions' directions take it,
// how fast, and what stops it.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/components/CapsuleCollider.h"
#include "engine/physics/components/Rigidbody.h"
#include "tests/match/players/PawnFixture.h"

namespace PawnTests {
namespace {

// The fixture leaves the match running and pins run speed at 5 m/s, so the sums below are exact.
// They take one frame as one physics step of 0.02 s.
class PlayerFormMoveTest : public PawnFixture {};

// 5 * 0.9 * 0.02 = 0.09 m, so the four frames of the table below cover 0.36 m.
constexpr float kStepDistance = kRunSpeed * 0.9f * kStep;  // m per physics step at run speed
// 2 / 10 * 25 = 5 degrees per step, so four steps turn 20 degrees, well short of the 90 that a
// move along +x asks for. The table therefore checks the turning rate and not just the final
// heading.
constexpr float kTurnPerStep = 2.0f / 10.0f * 25.0f;       // degrees at RotationSpeed 2

// One pawn per row gets a single MoveInDirection call and then four frames. The request persists
// between frames, and moving and turning are gated separately: canMove stops only the travel,
// isKnockedDown only the turn.
TEST_F(PlayerFormMoveTest, MoveAndTurnTable) {
    const struct {
        const char* name;
        glm::vec3 move;
        bool canMove;
        bool knockedDown;
        float expectedDistance;  // along the move direction after the steps
        float expectedYaw;       // degrees, from facing +z
    } cases[] = {
        {"zero direction stays and keeps its look", {0, 0, 0}, true, false, 0.0f, 0.0f},
        {"tiny direction counts as zero", {1e-6f, 0, 0}, true, false, 0.0f, 0.0f},
        {"moves along +x and turns toward it", {1, 0, 0}, true, false, 4 * kStepDistance, 4 * kTurnPerStep},
        {"length of the direction does not matter", {3, 0, 0}, true, false, 4 * kStepDistance, 4 * kTurnPerStep},
        {"cannot move: stays, still turns", {1, 0, 0}, false, false, 0.0f, 4 * kTurnPerStep},
        {"knocked down: moves, does not turn", {1, 0, 0}, true, true, 4 * kStepDistance, 0.0f},
    };
    // Pawns from earlier rows stay in the scene, so the rows are spaced 6 m apart, from x = -24 to
    // x = 6. A run of 0.36 m cannot reach a neighbour.
    float x = -30.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        x += 6.0f;
        PlayerForm* form = MakePawn(TeamID::TeamA, {x, 0, 0});
        // Face +z exactly, whatever the ball's bearing.
        form->LookAtForwardDirection({0, 0, 1}, true);
        // The instant look is applied by a physics step, not by the call itself, so one frame has
        // to pass before the yaw can be checked and the start position read.
        Frames(1);
        ASSERT_NEAR(Yaw(*form), 0.0f, 1e-3f);
        const glm::vec3 start = form->GetTransform()->GetPosition();
        form->blackboard->canMove = c.canMove;
        form->blackboard->isKnockedDown = c.knockedDown;
        form->MoveInDirection(c.move);
        Frames(4);
        const glm::vec3 end = form->GetTransform()->GetPosition();
        EXPECT_NEAR(end.x - start.x, c.expectedDistance, 1e-3f);
        EXPECT_NEAR(end.z - start.z, 0.0f, 1e-3f);
        EXPECT_NEAR(Yaw(*form), c.expectedYaw, 0.05f);
        // Only the exact zero row gets this check: a zero direction must leave the earlier look
        // request at +z rather than overwrite it with a zero vector.
        if (c.move == glm::vec3(0.0f)) {
            EXPECT_EQ(form->blackboard->expectedLookDirection.z, 1.0f);
        }
        // A direction stays in force until it is replaced, so without this the pawn would keep
        // running toward the next row's spot.
        form->MoveInDirection({0, 0, 0});
    }
}

// The pawn starts 0.4 m up and is told to move partly upward. The very first step must already
// bring it to the ground, since y is checked after each frame.
TEST_F(PlayerFormMoveTest, HeightIsZeroAfterEveryMove) {
    PlayerForm* form = MakePawn(TeamID::TeamA, {0, 0.4f, 0});
    form->MoveInDirection({1, 1, 0});  // an upward part must not lift it
    for (int i = 0; i < 5; ++i) {
        Frames(1);
        EXPECT_NEAR(form->GetTransform()->GetPosition().y, 0.0f, 1e-4f) << "step " << i;
    }
    // Guards against a false pass: a pawn that never moved sideways would not have exercised the
    // upward part of the direction.
    EXPECT_GT(form->GetTransform()->GetPosition().x, 0.0f);
}

// MoveSpeed is read straight after each change, with no frame between, so it must work from the
// current ball holder and fatigue. It gives the nominal speed, without the 0.9 that kStepDistance
// includes.
TEST_F(PlayerFormMoveTest, SpeedFollowsBallAndFatigueAndDistanceIsCounted) {
    PlayerForm* free = MakePawn(TeamID::TeamA, {-10, 0, 0});
    PlayerForm* carrier = MakePawn(TeamID::TeamB, {10, 0, 0});
    ASSERT_TRUE(game->ball()->AttachToPlayer(carrier));
    EXPECT_NEAR(free->MoveSpeed(), kRunSpeed, 1e-5f);
    EXPECT_NEAR(carrier->MoveSpeed(), kRunSpeed * kCarryFactor, 1e-5f);

    using TARN::Runtime::Misc::LevelledFloat;
    // Half the fatigue at a penalty of 0.5 costs a quarter of the speed: 1 - 0.5 * 0.5 = 0.75, so
    // 3.75 m/s. Repeating the value over four levels keeps the pawn's level out of the result.
    settings->fatigueSpeedPenalty = LevelledFloat::Repeated(4, 0.5f);
    free->blackboard->fatigue = 0.5f;
    EXPECT_NEAR(free->MoveSpeed(), kRunSpeed * 0.75f, 1e-5f);
    // Back to zero before the run, or the distance below would be counted at the reduced speed.
    free->blackboard->fatigue = 0.0f;

    // Each move step adds what the pawn covered since the last step, so ten
    // steps of a run count nine moves.
    free->MoveInDirection({0, 0, 1});
    Frames(10);
    // 9 * 0.09 = 0.81 m; the first step has no earlier move to add.
    EXPECT_NEAR(free->DistanceTraveled, 9 * kStepDistance, 1e-3f);
}

// The no-lerp flag is used up by the step that applies it. The last request turns without it, so
// it covers only 5 of the 90 degrees back to +z, ending at -85.
TEST_F(PlayerFormMoveTest, NoLerpFrameTurnsAtOnceOnce) {
    PlayerForm* form = MakePawn(TeamID::TeamA, {0, 0, 0});
    form->LookAtForwardDirection({0, 0, 1}, true);
    Frames(1);
    form->LookAtForwardDirection({-1, 0, 0}, true);
    Frames(1);
    EXPECT_NEAR(Yaw(*form), -90.0f, 0.05f);
    EXPECT_FALSE(form->blackboard->noLerpRotationFrame);
    form->LookAtForwardDirection({0, 0, 1}, false);
    Frames(1);
    EXPECT_NEAR(Yaw(*form), -90.0f + kTurnPerStep, 0.05f);
}

TEST_F(PlayerFormMoveTest, NothingMovesWhileTheMatchIsStopped) {
    PlayerForm* form = MakePawn(TeamID::TeamA, {0, 0, 0});
    game->SetMatchRunning(false);
    form->MoveInDirection({1, 0, 0});
    Frames(3);
    EXPECT_NEAR(form->GetTransform()->GetPosition().x, 0.0f, 1e-4f);
    // The timers halt along with the movement; a single counted step would show here as 0.02.
    EXPECT_EQ(form->blackboard->timeSinceLostBall, 0.0f);
}

// TurnToward works on plain rotations, so this test needs no match scene. The limit is in degrees
// per call, and the result must never pass the target.
TEST(PlayerFormTurnToward, StepsAtMostTheLimitAndEndsOnTheTarget) {
    const glm::vec3 up(0, 1, 0);
    const auto yaw = [](const glm::quat& q) {
        const glm::vec3 f = q * glm::vec3(0, 0, 1);
        return glm::degrees(std::atan2(f.x, f.z));
    };
    // GLM's quaternion constructor takes w first, so this is no rotation, facing +z at yaw 0.
    const glm::quat identity(1, 0, 0, 0);
    const struct {
        float targetYaw;
        float maxDegrees;
        float expectedYaw;
    } cases[] = {
        {90.0f, 5.0f, 5.0f},     // limited
        {-90.0f, 5.0f, -5.0f},   // either way
        {3.0f, 5.0f, 3.0f},      // within reach: exactly the target
        {179.0f, 45.0f, 45.0f},  // the short way round
        {0.0f, 5.0f, 0.0f},      // already there
    };
    for (const auto& c : cases) {
        const glm::quat target = glm::angleAxis(glm::radians(c.targetYaw), up);
        EXPECT_NEAR(yaw(PlayerForm::TurnToward(identity, target, c.maxDegrees)), c.expectedYaw, 1e-3f)
            << c.targetYaw;
    }
    // q and -q are the same rotation: no spin the long way.
    const glm::quat target = glm::angleAxis(glm::radians(30.0f), up);
    // The dot product of the two is -1, which read naively is a full turn of 360 degrees. Treated
    // as the same rotation, the yaw stays at 30 instead of moving by 5.
    EXPECT_NEAR(yaw(PlayerForm::TurnToward(target, -target, 5.0f)), 30.0f, 1e-3f);
}

// The object starts with a PlayerForm and nothing else, so the collider and body found after one
// frame come from the component itself.
TEST_F(PlayerFormMoveTest, CreationGivesAMissingBodyThePawnSettings) {
    Engine::GameObject* bare = Engine::GameObject::Create("Bare");
    auto* form = bare->AddComponent<PlayerForm>();
    Frames(1);
    ASSERT_NE(form->collider(), nullptr);
    Engine::Rigidbody* body = form->RigidBody();
    ASSERT_NE(body, nullptr);
    using C = Engine::RigidbodyConstraints;
    // Movement in x and z and rotation about y stay free, which is all that running and turning on
    // the ground need.
    EXPECT_EQ(body->GetConstraints(), C::FreezePositionY | C::FreezeRotationX | C::FreezeRotationZ);
    EXPECT_EQ(body->GetMass(), 50.0f);
    EXPECT_EQ(body->GetDrag(), 10.0f);
    EXPECT_EQ(body->GetAngularDrag(), 10.0f);
    EXPECT_FALSE(body->UsesGravity());
    EXPECT_EQ(body->GetMaxAngularVelocity(), 500.0f);
    // Any mode but discrete will do at this stage, because Initialize chooses the final one,
    // checked below.
    EXPECT_NE(body->GetCollisionDetectionMode(), Engine::CollisionDetectionMode::Discrete);

    // Initialising sets the pawn's radius and the continuous-dynamic sweep.
    PlayerForm* pawn = MakePawn(TeamID::TeamA, {5, 0, 5});
    EXPECT_EQ(pawn->radius(), PlayerForm::PAWN_RADIUS);
    EXPECT_EQ(pawn->RigidBody()->GetCollisionDetectionMode(), Engine::CollisionDetectionMode::ContinuousDynamic);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that leaves the rest of the name open.
    EXPECT_EQ(pawn->GetGameObject()->GetName().rfind("Pawn_TeamA_pawn", 0), 0u);
}

}  // namespace
}  // namespace PawnTests
