/*
 * Steps small scenes with a recording listener attached and checks which contact events arrive, in
 * what phase, with which ids and at which step. Events are delivered from inside the world's step,
 * so the listener is set and the log's step counter raised before stepping. The first tests cover
 * overlaps, the middle ones the rules by body kind and layer and the direction of normals, and the
 * later ones what happens when owners, colliders or flags change while a pair is touching.
 */
#include <memory>

#include <gtest/gtest.h>

#include "PhysicsScene.h"

using namespace PhysicsTest;

namespace {

// The goal of the match: a static trigger box the ball is carried into.
struct GoalScene {
    PhysicsWorld world;
    EventLog log;
    Collider* goal = nullptr;
    Rigidbody* ball = nullptr;

    GoalScene() {
        world.SetContactListener(&log);
        // Box sizes are full edge lengths: 2 along x around x = 10 puts the faces at 9 and 11.
        goal = &world.CreateStaticCollider(Desc(ColliderShape::Box({2.0f, 2.0f, 4.0f}), 0, true), {10.0f, 0.0f, 0.0f});
        // Kinematic, so gravity leaves it alone and only MovePosition carries it.
        ball = &world.CreateRigidbody(BodyAt({0.0f, 0.0f, 0.0f}, true), Desc(ColliderShape::Sphere(0.25f), 0, true));
    }
    // Carries the ball along x at 5 m/s for the given steps.
    void Carry(int steps) {
        for (int i = 0; i < steps; ++i) {
            // The target builds on the current position, which changes during the step, so each
            // move needs its own step.
            ball->MovePosition(ball->GetPosition() + glm::vec3(0.1f, 0.0f, 0.0f));
            // Raised before the step because the log copies it into events while the step runs;
            // the first step is number 1.
            ++log.step;
            world.Step(0.02f);
        }
    }
};

}  // namespace

TEST(Triggers, KinematicTriggerBallThroughStaticTriggerGoalEntersStaysAndExits) {
    GoalScene s;
    s.Carry(200);  // x from 0 to 20, through the goal spanning 9..11
    // These must stop the test on failure, since front() and back() below need a non-empty list.
    ASSERT_EQ(s.log.Count(true, ContactPhase::Enter), 1u);
    ASSERT_EQ(s.log.Count(true, ContactPhase::Exit), 1u);
    EXPECT_EQ(s.log.events.front().phase, ContactPhase::Enter);
    EXPECT_EQ(s.log.events.back().phase, ContactPhase::Exit);
    // Both colliders are triggers here; the goal, created first, is expected in the trigger's
    // place.
    EXPECT_EQ(s.log.events.front().first, s.goal->GetId());
    EXPECT_EQ(s.log.events.front().second, s.ball->GetCollider().GetId());
    // Entered once the ball's edge crossed x = 9 (centre at 8.75), left past 11.25.
    EXPECT_NEAR(s.log.events.front().step, 88, 1);
    // The centre passes 11.25 between steps 112 and 113, as it passed 8.75 between 87 and 88. One
    // step of slack covers rounding in the summed positions.
    EXPECT_NEAR(s.log.events.back().step, 113, 1);
    // One Stay for each step strictly between the two: 113 - 88 - 1 = 24.
    EXPECT_EQ(s.log.Count(true, ContactPhase::Stay), static_cast<size_t>(s.log.events.back().step - s.log.events.front().step - 1));
}

TEST(Triggers, TriggerOnADynamicBodyFallsThroughAndReports) {
    PhysicsWorld world;
    EventLog log;
    world.SetContactListener(&log);
    Collider& floor = AddFloor(world);
    Rigidbody& sensor = world.CreateRigidbody(BodyAt({0.0f, 1.0f, 0.0f}), Desc(ColliderShape::Sphere(0.25f), 0, true));
    // 1.2 s of free fall is about 7 units, which takes the sensor right through the slab (y from 0
    // to -1) and out below, hence exactly one Exit.
    StepFor(world, 60, &log);
    EXPECT_LT(sensor.GetPosition().y, -2.0f) << "a trigger never collides";
    ASSERT_EQ(log.Count(true, ContactPhase::Enter), 1u);
    EXPECT_EQ(log.Count(true, ContactPhase::Exit), 1u);
    EXPECT_EQ(log.Count(false, ContactPhase::Enter), 0u);
    // With a single trigger in the pair, it comes first even though the floor was created earlier.
    EXPECT_EQ(log.events.front().first, sensor.GetCollider().GetId());
    EXPECT_EQ(log.events.front().second, floor.GetId());
}

TEST(Contacts, PairRulesFollowBodyKindAndTriggerFlag) {
    enum Kind { Static, Kinematic, Dynamic };
    struct Side {
        Kind kind;
        bool trigger;
    };
    // The rows amount to this: a pair needs a side that isn't static, a trigger on either side
    // makes it an overlap, and a pair without triggers reports a collision only if one side is
    // dynamic.
    struct Case {
        const char* name;
        Side a, b;
        bool triggerEvent, collisionEvent;
    } cases[] = {
        {"static vs static trigger", {Static, false}, {Static, true}, false, false},
        {"kinematic vs static", {Kinematic, false}, {Static, false}, false, false},
        {"kinematic vs kinematic", {Kinematic, false}, {Kinematic, false}, false, false},
        {"kinematic trigger vs static trigger", {Kinematic, true}, {Static, true}, true, false},
        {"kinematic vs static trigger", {Kinematic, false}, {Static, true}, true, false},
        {"dynamic vs static", {Dynamic, false}, {Static, false}, false, true},
        {"dynamic vs kinematic", {Dynamic, false}, {Kinematic, false}, false, true},
        {"dynamic trigger vs static", {Dynamic, true}, {Static, false}, true, false},
    };
    for (const Case& c : cases) {
        PhysicsWorld world;
        EventLog log;
        world.SetContactListener(&log);
        auto make = [&](Side side, glm::vec3 at) {
            ColliderDesc d = Desc(ColliderShape::Sphere(0.5f), 0, side.trigger);
            // Static sides are created by the separate calls below, so this lambda only makes
            // bodies.
            if (side.kind == Static) return;
            world.CreateRigidbody(BodyAt(at, side.kind == Kinematic, false), d);
        };
        // Overlapping from the start.
        if (c.a.kind == Static) world.CreateStaticCollider(Desc(ColliderShape::Sphere(0.5f), 0, c.a.trigger), {0, 0, 0});
        make(c.a, {0.0f, 0.0f, 0.0f});
        // The radii add up to 1.0 and the centres are 0.6 apart, so the pair overlaps by 0.4 and
        // the single step must already report Enter.
        if (c.b.kind == Static) world.CreateStaticCollider(Desc(ColliderShape::Sphere(0.5f), 0, c.b.trigger), {0.6f, 0, 0});
        make(c.b, {0.6f, 0.0f, 0.0f});
        world.Step(0.02f);
        EXPECT_EQ(log.Count(true, ContactPhase::Enter), c.triggerEvent ? 1u : 0u) << c.name;
        EXPECT_EQ(log.Count(false, ContactPhase::Enter), c.collisionEvent ? 1u : 0u) << c.name;
    }
}

TEST(Contacts, LayerMatrixBlocksCollisionsAndTriggers) {
    for (bool collide : {true, false}) {
        PhysicsWorld world;
        EventLog log;
        world.SetContactListener(&log);
        // Ball and sensor are on layer 4, floor and trigger box on layer 6, so this one entry
        // governs both pairs.
        world.SetLayerCollision(4, 6, collide);
        AddFloor(world, 6);
        world.CreateStaticCollider(Desc(ColliderShape::Box({1.0f, 1.0f, 1.0f}), 6, true), {3.0f, 2.0f, 0.0f});
        Rigidbody& ball = world.CreateRigidbody(BodyAt({0.0f, 2.0f, 0.0f}), Desc(ColliderShape::Sphere(0.5f), 4));
        // Kinematic and inside the trigger box from the start. The ball at x = 0 stays clear of
        // that box, which begins at x = 2.5, so each count below belongs to one pair.
        Rigidbody& sensor = world.CreateRigidbody(BodyAt({3.0f, 2.0f, 0.0f}, true), Desc(ColliderShape::Sphere(0.2f), 4));
        StepFor(world, 100, &log);
        if (collide) {
            EXPECT_NEAR(ball.GetPosition().y, 0.5f, 0.02f);
            EXPECT_EQ(log.Count(false, ContactPhase::Enter), 1u);
            EXPECT_EQ(log.Count(true, ContactPhase::Enter), 1u);
        } else {
            // Two seconds of free fall cover about 19.6 units, so a ball the floor doesn't stop is
            // far below this bound.
            EXPECT_LT(ball.GetPosition().y, -5.0f);
            EXPECT_TRUE(log.events.empty());
        }
        EXPECT_EQ(sensor.GetPosition().y, 2.0f);
    }
}

TEST(Contacts, LayerMatrixChangeAppliesToExistingPairs) {
    PhysicsWorld world;
    AddFloor(world, 6);
    Rigidbody& ball = world.CreateRigidbody(BodyAt({0.0f, 0.5f, 0.0f}), Desc(ColliderShape::Sphere(0.5f), 4));
    // Lets the ball rest first, so the pair already exists when the matrix changes.
    StepFor(world, 10);
    EXPECT_NEAR(ball.GetPosition().y, 0.5f, 0.02f);
    world.SetLayerCollision(4, 6, false);
    // One second of fall is about 4.9 units, well past the bound if the old contact no longer
    // holds the ball.
    StepFor(world, 50);
    EXPECT_LT(ball.GetPosition().y, -2.0f);
}

TEST(Contacts, CollisionNormalPointsFromBTowardA) {
    // Both creation orders: the event's a is always the lower id.
    for (bool ballFirst : {true, false}) {
        PhysicsWorld world;
        EventLog log;
        world.SetContactListener(&log);
        Rigidbody* ball = nullptr;
        if (ballFirst) ball = &world.CreateRigidbody(BodyAt({0.0f, 2.0f, 0.0f}), Desc(ColliderShape::Sphere(0.5f)));
        Collider& floor = AddFloor(world);
        if (!ballFirst) ball = &world.CreateRigidbody(BodyAt({0.0f, 2.0f, 0.0f}), Desc(ColliderShape::Sphere(0.5f)));
        // The fall of 1.5 takes about 0.55 s, or 28 steps, which leaves some 30 steps of resting
        // contact for the Stay count.
        StepFor(world, 60, &log);

        ASSERT_GE(log.events.size(), 1u);
        const Recorded& enter = log.events.front();
        ASSERT_FALSE(enter.trigger);
        ASSERT_EQ(enter.phase, ContactPhase::Enter);
        const bool ballIsA = enter.first == ball->GetCollider().GetId();
        EXPECT_EQ(ballIsA, ballFirst);
        EXPECT_EQ(ballIsA ? enter.second : enter.first, floor.GetId());
        // Also used to flip the velocity: the ball falls at about 5.4, so y is -5.4 when the ball
        // is a and +5.4 when it is b, and the product is -5.4 both times.
        const float up = ballIsA ? 1.0f : -1.0f;  // from b toward a
        EXPECT_NEAR(enter.normal.y, up, 1e-4f);
        EXPECT_NEAR(enter.point.y, ballIsA ? 0.0f : -0.5f + 0.0f, 0.6f);
        EXPECT_GE(enter.contactCount, 1u);
        // The approach speed of the fall from 1.5 m, before the solver stopped it.
        EXPECT_NEAR(enter.relativeVelocity.y * up, -std::sqrt(2.0f * 9.81f * 1.5f), 0.5f);
        EXPECT_GT(log.Count(false, ContactPhase::Stay), 10u) << "resting contact keeps reporting";
        EXPECT_EQ(log.Count(false, ContactPhase::Exit), 0u);
    }
}

TEST(Contacts, DestroyedOwnersAndCollidersGetNoFurtherCallbacks) {
    GoalScene s;
    auto liveness = std::make_shared<Engine::Liveness>();
    // Only the address of this int is used, as an identity to compare with.
    int ownerObject = 0;
    liveness->target = &ownerObject;
    s.ball->GetCollider().SetOwner({&ownerObject, liveness});
    // 95 steps bring the centre to x = 9.5, well after the Enter near step 88.
    s.Carry(95);  // inside the goal
    ASSERT_EQ(s.log.Count(true, ContactPhase::Enter), 1u);
    EXPECT_EQ(s.ball->GetCollider().GetOwner(), &ownerObject);

    // The owner is destroyed; its collider lingers until the end of the frame.
    liveness->target = nullptr;
    const size_t before = s.log.events.size();
    // The ball only reaches 9.8 and still overlaps the goal, so a live owner would have got a Stay
    // in each of these steps.
    s.Carry(3);
    EXPECT_EQ(s.log.events.size(), before);
    EXPECT_EQ(s.ball->GetCollider().GetOwner(), nullptr);

    // Then the collider goes while inside the trigger: the pair ends silently.
    s.world.Destroy(*s.ball);
    // Carry would dereference the destroyed body, so the remaining steps go through StepFor.
    s.ball = nullptr;
    StepFor(s.world, 5, &s.log);
    EXPECT_EQ(s.log.events.size(), before);
    EXPECT_EQ(s.log.Count(true, ContactPhase::Exit), 0u);
}

TEST(Contacts, CallbackMayDestroyCollidersNamedByLaterEvents) {
    // Three balls enter one trigger in the same step; the first callback
    // destroys the other two, whose events must then be dropped.
    struct Destroyer : EventLog {
        PhysicsWorld* world = nullptr;
        std::vector<Rigidbody*> victims;
        void OnTrigger(const TriggerEvent& e) override {
            EventLog::OnTrigger(e);
            for (Rigidbody* v : victims) world->Destroy(*v);
            // The survivor reports again in the second step; without this the destroyed bodies
            // would be destroyed twice.
            victims.clear();
        }
    } log;
    PhysicsWorld world;
    log.world = &world;
    world.SetContactListener(&log);
    world.CreateStaticCollider(Desc(ColliderShape::Box({4.0f, 4.0f, 4.0f}), 0, true), {0.0f, 0.0f, 0.0f});
    // Created before the victims, so it has the lowest id of the three and its event is delivered
    // first.
    Rigidbody& first = world.CreateRigidbody(BodyAt({-1.0f, 0.0f, 0.0f}, true), Desc(ColliderShape::Sphere(0.2f)));
    log.victims = {&world.CreateRigidbody(BodyAt({0.0f, 0.0f, 0.0f}, true), Desc(ColliderShape::Sphere(0.2f))),
                   &world.CreateRigidbody(BodyAt({1.0f, 0.0f, 0.0f}, true), Desc(ColliderShape::Sphere(0.2f)))};
    world.Step(0.02f);
    ASSERT_EQ(log.events.size(), 1u);
    EXPECT_EQ(log.events[0].second, first.GetCollider().GetId());
    // The static trigger box isn't counted as a body.
    EXPECT_EQ(world.GetBodyCount(), 1u);
    world.Step(0.02f);
    ASSERT_EQ(log.events.size(), 2u);
    EXPECT_EQ(log.events[1].phase, ContactPhase::Stay);
}

TEST(Contacts, SteppingFromACallbackIsRefused) {
    struct Stepper : ContactListener {
        PhysicsWorld* world = nullptr;
        // The exception from this nested step isn't caught here, so it leaves through the callback
        // and the outer step.
        void OnTrigger(const TriggerEvent&) override { world->Step(0.02f); }
    } stepper;
    PhysicsWorld world;
    stepper.world = &world;
    world.SetContactListener(&stepper);
    world.CreateStaticCollider(Desc(ColliderShape::Box({4.0f, 4.0f, 4.0f}), 0, true));
    world.CreateRigidbody(BodyAt({0.0f, 0.0f, 0.0f}, true), Desc(ColliderShape::Sphere(0.2f)));
    EXPECT_THROW(world.Step(0.02f), std::logic_error);
    // The overlap persists, so the old listener would be called and throw again.
    world.SetContactListener(nullptr);
    EXPECT_NO_THROW(world.Step(0.02f)) << "the world is usable again";
}

TEST(Contacts, SwitchingABallToTriggerWhileHeldEndsTheCollisionAndStartsAnOverlap) {
    PhysicsWorld world;
    EventLog log;
    world.SetContactListener(&log);
    AddFloor(world);
    Rigidbody& ball = world.CreateRigidbody(BodyAt({0.0f, 0.5f, 0.0f}), Desc(ColliderShape::Sphere(0.5f)));
    StepFor(world, 5, &log);
    ASSERT_EQ(log.Count(false, ContactPhase::Enter), 1u);
    // Picked up: kinematic trigger, carried just into the floor.
    ball.SetKinematic(true);
    ball.GetCollider().SetTrigger(true);
    // The ball's lowest point goes to -0.2, so it still overlaps the floor: the Exit below comes
    // from the switch of kind, not from moving apart.
    ball.MovePosition({0.0f, 0.3f, 0.0f});
    StepFor(world, 2, &log);
    EXPECT_EQ(log.Count(false, ContactPhase::Exit), 1u);
    EXPECT_EQ(log.Count(true, ContactPhase::Enter), 1u);
    // A kinematic body lands exactly on its target, so no tolerance is needed.
    EXPECT_EQ(ball.GetPosition().y, 0.3f);
}
