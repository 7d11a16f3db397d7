/*
 * Builds a small physics world for each scenario, advances it in steps of 0.02 s and compares
 * positions, velocities and sleep state with values worked out from the set-up. Tests share no
 * state, and loops over cases make a fresh world per case so that no contact or speed carries
 * over. Within a test the order is create, request a change, step, read, because moves and pushes
 * show their effect on the pose only after a step. The test on set-up errors takes no steps and
 * checks exceptions and the counts left behind.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "PhysicsScene.h"

using namespace PhysicsTest;

TEST(Rigidbody, BallDroppedOnStaticBoxComesToRestOnTopAndSleeps) {
    PhysicsWorld world;
    AddFloor(world);
    Rigidbody& ball = world.CreateRigidbody(BodyAt({0.0f, 3.0f, 0.0f}), Desc(ColliderShape::Sphere(0.5f)));
    StepFor(world, 250);  // 5 s: the fall, the settling and Bullet's 2 s before sleep
    EXPECT_NEAR(ball.GetPosition().y, 0.5f, 0.02f);
    EXPECT_NEAR(ball.GetPosition().x, 0.0f, 1e-3f);
    EXPECT_LT(glm::length(ball.GetVelocity()), 1e-3f);
    EXPECT_TRUE(ball.IsSleeping());
}

TEST(Rigidbody, DragScalesVelocityByOneOverOnePlusDragDtEachStep) {
    for (float drag : {0.0f, 1.0f, 10.0f}) {
        PhysicsWorld world;
        RigidbodyDesc desc = BodyAt({0.0f, 0.0f, 0.0f}, false, false);
        desc.drag = drag;
        desc.angularDrag = drag;
        Rigidbody& body = world.CreateRigidbody(desc, Desc(ColliderShape::Sphere(0.5f)));
        body.SetVelocity({10.0f, 0.0f, 0.0f});
        body.SetAngularVelocity({0.0f, 5.0f, 0.0f});
        StepFor(world, 50);
        // A step divides velocity by 1 + drag * 0.02, so 50 steps apply that quotient to the 50th
        // power. Drag 1 gives 1 / 1.02^50, about 0.372, which leaves 3.72 of the 10 m/s; drag 0
        // gives 1, so an undamped body must keep its speed.
        const float factor = std::pow(1.0f / (1.0f + drag * 0.02f), 50.0f);
        EXPECT_NEAR(body.GetVelocity().x, 10.0f * factor, 1e-3f) << "drag " << drag;
        EXPECT_NEAR(body.GetAngularVelocity().y, 5.0f * factor, 1e-3f) << "drag " << drag;
    }
}

TEST(Rigidbody, ForceModesChangeVelocityByTheirOwnRule) {
    // Force and Acceleration are scaled by the step length, while Force and Impulse are divided by
    // mass. The rows come to 0.1, 0.2, 5 and 10 m/s, all different, so a mode handled by another's
    // rule fails.
    struct Case {
        ForceMode mode;
        float expectedDeltaV;  // mass 2, amount 10, one step of 0.02 s
    } cases[] = {
        {ForceMode::Force, 10.0f / 2.0f * 0.02f},
        {ForceMode::Acceleration, 10.0f * 0.02f},
        {ForceMode::Impulse, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        PhysicsWorld world;
        RigidbodyDesc desc = BodyAt({0.0f, 0.0f, 0.0f}, false, false);
        desc.mass = 2.0f;
        Rigidbody& body = world.CreateRigidbody(desc, Desc(ColliderShape::Sphere(0.5f)));
        body.AddForce({10.0f, 0.0f, 0.0f}, c.mode);
        world.Step(0.02f);
        EXPECT_NEAR(body.GetVelocity().x, c.expectedDeltaV, 1e-4f) << static_cast<int>(c.mode);
        // A force lasts one step only.
        world.Step(0.02f);
        // In the Force case, a push still acting in the second step would show here as 0.2 instead
        // of 0.1.
        EXPECT_NEAR(body.GetVelocity().x, c.expectedDeltaV, 1e-4f) << static_cast<int>(c.mode);
    }
}

TEST(Rigidbody, FreezesKeepTheirAxesUnderForcesAndContacts) {
    PhysicsWorld world;
    // A pawn-like capsule: no vertical motion, no tipping over.
    RigidbodyDesc desc = BodyAt({0.0f, 1.0f, 0.0f});
    desc.constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotationX |
                       RigidbodyConstraints::FreezeRotationZ;
    // The torque below asks for (5, 5, 5), a spin of about 8.7 rad/s, which is above the default
    // limit of 7. Raising the limit keeps the clamp out of this test.
    desc.maxAngularVelocity = 500.0f;
    Rigidbody& pawn = world.CreateRigidbody(desc, Desc(ColliderShape::Capsule(0.5f, 2.0f)));
    // Something heavy strikes it off-centre, high up.
    RigidbodyDesc hammer = BodyAt({-3.0f, 1.8f, 0.3f}, false, false);
    hammer.mass = 20.0f;
    Rigidbody& ball = world.CreateRigidbody(hammer, Desc(ColliderShape::Sphere(0.3f)));
    // The ball's path runs 0.8 above the capsule's centre and 0.3 to its side, so the blow would
    // tip the pawn as well as turn it. The shapes meet after about 2.3 m, some 8 of the 60 steps.
    ball.SetVelocity({15.0f, 0.0f, 0.0f});
    pawn.AddTorque({5.0f, 5.0f, 5.0f}, ForceMode::VelocityChange);
    pawn.AddForce({0.0f, 100.0f, 0.0f}, ForceMode::Impulse);
    StepFor(world, 60);

    EXPECT_FLOAT_EQ(pawn.GetPosition().y, 1.0f);
    EXPECT_GT(pawn.GetPosition().x, 0.1f) << "the strike should have pushed it";
    const glm::vec3 w = pawn.GetAngularVelocity();
    // Exact zero is required: spin about a frozen axis must be removed, not merely damped.
    EXPECT_EQ(w.x, 0.0f);
    EXPECT_EQ(w.z, 0.0f);
    // Yaw leaves the body's y axis upright, while a tilt by t lowers up.y to cos t. The tolerance
    // of 1e-5 allows a tilt of only about 0.26 degrees.
    const glm::vec3 up = pawn.GetRotation() * glm::vec3(0.0f, 1.0f, 0.0f);
    EXPECT_NEAR(up.y, 1.0f, 1e-5f) << "only yaw may change";
}

TEST(Rigidbody, AngularVelocityIsClampedToItsMaximum) {
    PhysicsWorld world;
    RigidbodyDesc desc = BodyAt({0.0f, 0.0f, 0.0f}, false, false);
    desc.angularDrag = 0.0f;
    Rigidbody& body = world.CreateRigidbody(desc, Desc(ColliderShape::Sphere(0.5f)));
    body.SetAngularVelocity({0.0f, 100.0f, 0.0f});
    // The setter itself applies the limit, since no step has run yet: 100 rad/s is asked for and 7
    // is kept.
    EXPECT_NEAR(glm::length(body.GetAngularVelocity()), 7.0f, 1e-4f);
    body.SetMaxAngularVelocity(500.0f);
    body.AddTorque({0.0f, 0.0f, 300.0f}, ForceMode::VelocityChange);
    world.Step(0.02f);
    // The earlier 7 about y is still there, so the length is sqrt(7^2 + 300^2), about 300.08, well
    // within the tolerance.
    EXPECT_NEAR(glm::length(body.GetAngularVelocity()), 300.0f, 1.0f);
}

TEST(Rigidbody, KinematicBodyIgnoresForcesAndPushesDynamicBodies) {
    PhysicsWorld world;
    Rigidbody& paddle = world.CreateRigidbody(BodyAt({0.0f, 0.0f, 0.0f}, true), Desc(ColliderShape::Box({1.0f, 2.0f, 2.0f})));
    Rigidbody& ball = world.CreateRigidbody(BodyAt({1.5f, 0.0f, 0.0f}, false, false), Desc(ColliderShape::Sphere(0.5f)));
    paddle.AddForce({0.0f, 1000.0f, 0.0f}, ForceMode::Impulse);
    for (int i = 1; i <= 25; ++i) {
        // The target advances 0.1 m before each step, and the velocity checked below is that
        // distance over 0.02 s.
        paddle.MovePosition({0.1f * i, 0.0f, 0.0f});  // 5 m/s
        world.Step(0.02f);
    }
    EXPECT_NEAR(paddle.GetPosition().x, 2.5f, 1e-5f);
    EXPECT_EQ(paddle.GetPosition().y, 0.0f) << "no gravity or forces on a kinematic body";
    EXPECT_NEAR(paddle.GetVelocity().x, 5.0f, 1e-3f) << "velocity derived from the move";
    EXPECT_GT(ball.GetPosition().x, 3.4f) << "pushed ahead of the paddle's face";
    EXPECT_GT(ball.GetVelocity().x, 4.0f);

    // A teleport is not a move: no velocity, nothing pushed.
    paddle.SetPosition({-10.0f, 0.0f, 0.0f});
    world.Step(0.02f);
    // Read as a move, the jump from 2.5 to -10 would give -625 m/s.
    EXPECT_EQ(paddle.GetVelocity().x, 0.0f);
}

TEST(Rigidbody, ContinuousCollisionStopsAFastBallAtAThinWall) {
    for (bool continuous : {false, true}) {
        PhysicsWorld world;
        world.CreateStaticCollider(Desc(ColliderShape::Box({0.1f, 10.0f, 10.0f})), {5.0f, 0.0f, 0.0f});
        RigidbodyDesc desc = BodyAt({0.0f, 0.0f, 0.0f}, false, false);
        desc.continuous = continuous;
        Rigidbody& ball = world.CreateRigidbody(desc, Desc(ColliderShape::Sphere(0.25f)));
        ball.SetVelocity({200.0f, 0.0f, 0.0f});  // 4 m per step
        // Without the sweep the ball is tested at x = 4 and then x = 8. Its radius is 0.25, so it
        // touches the wall at x = 5 in neither place and passes through.
        StepFor(world, 5);
        if (continuous) {
            EXPECT_LT(ball.GetPosition().x, 5.0f) << "swept into the wall, not through it";
        } else {
            EXPECT_GT(ball.GetPosition().x, 5.0f) << "the fixture must tunnel without the sweep";
        }
    }
}

TEST(Rigidbody, BounceFollowsTheCombinedBounciness) {
    struct Case {
        MaterialCombine ballCombine;
        float expected;  // ball 0.8 on a floor of 0
    } cases[] = {{MaterialCombine::Average, 0.4f}, {MaterialCombine::Maximum, 0.8f}, {MaterialCombine::Minimum, 0.0f}};
    for (const Case& c : cases) {
        PhysicsWorld world;
        AddFloor(world);
        ColliderDesc ballDesc = Desc(ColliderShape::Sphere(0.5f));
        ballDesc.material.bounciness = 0.8f;
        ballDesc.material.bounceCombine = c.ballCombine;
        // The gap to the floor is 0.02 m and the ball covers 0.2 m per step, so it strikes within
        // the first step.
        RigidbodyDesc desc = BodyAt({0.0f, 0.5f + 0.02f, 0.0f}, false, false);
        desc.angularDrag = 0.0f;
        Rigidbody& ball = world.CreateRigidbody(desc, ballDesc);
        ball.SetVelocity({0.0f, -10.0f, 0.0f});
        StepFor(world, 3);
        EXPECT_NEAR(ball.GetVelocity().y, 10.0f * c.expected, 0.3f) << static_cast<int>(c.ballCombine);
    }
}

TEST(Rigidbody, SetUpErrorsThrow) {
    PhysicsWorld world;
    std::vector<glm::vec3> tri = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    // A mesh is refused on a dynamic body; the same triangle is accepted further down on a
    // kinematic one.
    EXPECT_THROW(world.CreateRigidbody(BodyAt({}), Desc(ColliderShape::Mesh(tri, {0, 1, 2}))), std::logic_error);
    EXPECT_THROW(world.CreateStaticCollider(Desc(ColliderShape::Mesh(tri, {0, 1, 3}))), std::invalid_argument);
    // Two indices do not make a whole triangle.
    EXPECT_THROW(world.CreateStaticCollider(Desc(ColliderShape::Mesh(tri, {0, 1}))), std::invalid_argument);
    EXPECT_THROW(world.CreateStaticCollider(Desc(ColliderShape::Sphere(0.0f))), std::invalid_argument);
    // NaN compares false with everything, so a size check written as "reject if <= 0" would let it
    // through.
    EXPECT_THROW(world.CreateStaticCollider(Desc(ColliderShape::Box({1.0f, NAN, 1.0f}))), std::invalid_argument);
    EXPECT_THROW(world.CreateStaticCollider(Desc(ColliderShape::Sphere(1.0f), 32)), std::out_of_range);
    RigidbodyDesc massless = BodyAt({});
    massless.mass = 0.0f;
    EXPECT_THROW(world.CreateRigidbody(massless, Desc(ColliderShape::Sphere(1.0f))), std::invalid_argument);
    // The failed calls must leave nothing registered in the world.
    EXPECT_EQ(world.GetBodyCount(), 0u);
    EXPECT_EQ(world.GetStaticColliderCount(), 0u);

    Rigidbody& dome = world.CreateRigidbody(BodyAt({}, true), Desc(ColliderShape::Mesh(tri, {0, 1, 2})));
    EXPECT_THROW(dome.SetKinematic(false), std::logic_error);
    // A collider attached to a body takes its pose from that body, so it can be neither placed nor
    // destroyed by itself.
    EXPECT_THROW(dome.GetCollider().SetPose({}, glm::quat(1, 0, 0, 0)), std::logic_error);
    EXPECT_THROW(world.Destroy(dome.GetCollider()), std::invalid_argument);
}

TEST(Rigidbody, NewShapeTakesEffectInPlace) {
    PhysicsWorld world;
    AddFloor(world);
    Rigidbody& ball = world.CreateRigidbody(BodyAt({0.0f, 0.5f, 0.0f}), Desc(ColliderShape::Sphere(0.5f)));
    StepFor(world, 20);
    // The centre is at 0.5 when the radius becomes 1, so the sphere is suddenly 0.5 deep in the
    // floor and the contact must lift it to 1.
    ball.GetCollider().SetShape(ColliderShape::Sphere(1.0f));  // scaled up
    StepFor(world, 50);
    EXPECT_NEAR(ball.GetPosition().y, 1.0f, 0.02f);
    EXPECT_EQ(ball.GetMass(), 1.0f);
    // An offset centre rests the shape, not the origin, on the floor.
    ball.GetCollider().SetShape(ColliderShape::Sphere(0.5f, {0.0f, -0.5f, 0.0f}));
    // The offset turns with the body, so any roll gathered so far is cleared and then frozen to
    // keep the sphere's centre straight below the origin.
    ball.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    ball.SetConstraints(RigidbodyConstraints::FreezeRotation);
    StepFor(world, 50);
    EXPECT_NEAR(ball.GetPosition().y, 1.0f, 0.02f);
}

TEST(Rigidbody, SleepHoldsABodyUntilWokenOrPushed) {
    PhysicsWorld world;
    Rigidbody& body = world.CreateRigidbody(BodyAt({0.0f, 5.0f, 0.0f}), Desc(ColliderShape::Sphere(0.5f)));
    // A few steps of falling give the body a velocity for Sleep to clear.
    StepFor(world, 5);
    body.Sleep();
    EXPECT_TRUE(body.IsSleeping());
    EXPECT_EQ(body.GetVelocity(), glm::vec3(0.0f));
    const float y = body.GetPosition().y;
    StepFor(world, 10);
    EXPECT_EQ(body.GetPosition().y, y);
    body.WakeUp();
    StepFor(world, 10);
    EXPECT_LT(body.GetPosition().y, y - 0.1f);
    body.Sleep();
    // No step follows, so the push itself has to wake the body.
    body.AddForce({0.0f, 0.0f, 1.0f}, ForceMode::VelocityChange);
    EXPECT_FALSE(body.IsSleeping()) << "a push wakes it";
}
