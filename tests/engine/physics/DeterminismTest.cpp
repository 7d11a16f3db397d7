/*
 * Plays the same scripted match twice in fresh worlds and requires the final body states and the
 * recorded events to agree, floats bit for bit. The match uses no random numbers or clock, and
 * creates its objects and applies its forces in a fixed order, so a difference must come from the
 * simulation. The recorded events are then checked for their order within each step.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "PhysicsScene.h"

using namespace PhysicsTest;

namespace {

// A small match: floor, four walls, a goal trigger, four pawns chasing a
// continuous ball that bounces off everything.
std::vector<float> PlayMatch(int steps, std::vector<Recorded>* events) {
    PhysicsWorld world;
    EventLog log;
    world.SetContactListener(&log);
    AddFloor(world);
    // Each pass adds one wall across x and one across z; being 1 thick, their inner faces are at
    // 14.5 and 9.5.
    for (float side : {-1.0f, 1.0f}) {
        world.CreateStaticCollider(Desc(ColliderShape::Box({1.0f, 4.0f, 30.0f})), {side * 15.0f, 2.0f, 0.0f});
        world.CreateStaticCollider(Desc(ColliderShape::Box({30.0f, 4.0f, 1.0f})), {0.0f, 2.0f, side * 10.0f});
    }
    world.CreateStaticCollider(Desc(ColliderShape::Box({2.0f, 2.0f, 4.0f}), 0, true), {13.0f, 1.0f, 0.0f});

    ColliderDesc ballDesc = Desc(ColliderShape::Sphere(0.25f));
    ballDesc.material.bounciness = 0.8f;
    RigidbodyDesc ballBody = BodyAt({0.0f, 3.0f, 0.0f});
    // At about 30 units a second the ball covers 0.6 per step, more than its own diameter of 0.5.
    ballBody.continuous = true;
    Rigidbody& ball = world.CreateRigidbody(ballBody, ballDesc);
    ball.SetVelocity({25.0f, 0.0f, 17.0f});

    std::vector<Rigidbody*> pawns;
    for (int i = 0; i < 4; ++i) {
        RigidbodyDesc d = BodyAt({-6.0f + 4.0f * i, 1.0f, (i % 2 ? 3.0f : -3.0f)}, false, false);
        d.mass = 50.0f;
        d.drag = 10.0f;
        d.angularDrag = 10.0f;
        d.maxAngularVelocity = 500.0f;
        d.continuous = true;
        // With y frozen the pawns stay at height 1, where the 2-high capsules just reach the
        // floor.
        d.constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotationX |
                        RigidbodyConstraints::FreezeRotationZ;
        pawns.push_back(&world.CreateRigidbody(d, Desc(ColliderShape::Capsule(0.85f, 2.0f))));
    }
    for (int step = 0; step < steps; ++step) {
        for (Rigidbody* pawn : pawns) {
            glm::vec3 to = ball.GetPosition() - pawn->GetPosition();
            to.y = 0.0f;
            // Normalizing a zero vector would give NaN, which would then spread into the pawn's
            // state.
            if (glm::length(to) > 1e-3f) pawn->AddForce(glm::normalize(to) * 4000.0f);
        }
        ++log.step;
        world.Step(0.02f);
    }
    std::vector<float> state;
    auto put = [&](const Rigidbody& b) {
        const glm::vec3 p = b.GetPosition(), v = b.GetVelocity();
        const glm::quat q = b.GetRotation();
        // Ten floats per body, so the ball and four pawns give 50.
        state.insert(state.end(), {p.x, p.y, p.z, v.x, v.y, v.z, q.w, q.x, q.y, q.z});
    };
    put(ball);
    for (Rigidbody* pawn : pawns) put(*pawn);
    *events = log.events;
    return state;
}

}  // namespace

TEST(Determinism, SameCallsGiveBitIdenticalWorldsAndEvents) {
    std::vector<Recorded> eventsA, eventsB;
    const std::vector<float> a = PlayMatch(500, &eventsA);
    const std::vector<float> b = PlayMatch(500, &eventsB);
    ASSERT_EQ(a.size(), b.size());
    // Compares bytes, so even 0.0 against -0.0 counts as a difference.
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
    ASSERT_EQ(eventsA.size(), eventsB.size());
    EXPECT_GT(eventsA.size(), 100u) << "the fixture should be busy";
    for (size_t i = 0; i < eventsA.size(); ++i) {
        EXPECT_EQ(eventsA[i].step, eventsB[i].step);
        EXPECT_EQ(eventsA[i].first, eventsB[i].first);
        EXPECT_EQ(eventsA[i].second, eventsB[i].second);
        EXPECT_EQ(eventsA[i].phase, eventsB[i].phase);
        EXPECT_EQ(std::memcmp(&eventsA[i].normal, &eventsB[i].normal, sizeof(glm::vec3)), 0);
        // Stops at the first differing event, as those after it would likely differ too and flood
        // the output.
        if (HasFailure()) break;
    }
    // Within one step, events come in ascending pair order.
    for (size_t i = 1; i < eventsA.size(); ++i) {
        if (eventsA[i].step != eventsA[i - 1].step) continue;
        // Sorted ids, because an overlap lists the trigger first, whichever id is lower.
        const auto key = [](const Recorded& r) {
            return std::make_pair(std::min(r.first, r.second), std::max(r.first, r.second));
        };
        EXPECT_LE(key(eventsA[i - 1]), key(eventsA[i]));
    }
}
