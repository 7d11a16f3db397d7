// Colliders whose shape sits off their frame's origin: the frame is what is
// placed and read back, the shape follows it at its centre, and a body turns
// about its frame's origin, whichever way the offset is carried inside.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "PhysicsScene.h"

namespace {

using namespace PhysicsTest;

// Seconds per step, so a move of 0.1 within one step reads back as 5 units a second.
constexpr float kDt = 0.02f;

// True when a small probe at `point` overlaps `collider`.
bool ShapeAt(PhysicsWorld& world, const glm::vec3& point, const Collider& collider) {
    // Each world in these tests holds one collider, so four slots can't run out and hide it.
    Collider* found[4];
    const int count = world.SphereOverlap(point, 0.05f, found);
    for (int i = 0; i < count; ++i)
        if (found[i] == &collider) return true;
    return false;
}

TEST(ColliderCenter, PoseReadsBackAsSetAndTheShapeSitsAtTheCenter) {
    // A quarter turn about y carries this offset to (0, 0.5, -1), so the shape is expected at
    // (3.1, 3.2, -2.3). Were the rotation left out it would sit at (4.1, 3.2, -1.3), and the probe
    // would miss it.
    const glm::vec3 center(1.0f, 0.5f, 0.0f);
    const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::vec3 position(3.1f, 2.7f, -1.3f);
    enum Kind { Static, Kinematic, DynamicYOnly, DynamicFree };
    for (Kind kind : {Static, Kinematic, DynamicYOnly, DynamicFree}) {
        SCOPED_TRACE(kind);
        PhysicsWorld world;
        const ColliderDesc desc = Desc(ColliderShape::Sphere(0.3f, center));
        Collider* collider = nullptr;
        Rigidbody* body = nullptr;
        if (kind == Static) {
            collider = &world.CreateStaticCollider(desc);
            collider->SetPose(position, turned);
        } else {
            // Created at the origin and moved afterwards, so the setters are tested and not just
            // the description. Gravity is off, so the step has no reason to move a dynamic body.
            RigidbodyDesc d = BodyAt(glm::vec3(0.0f), kind == Kinematic, false);
            if (kind == DynamicYOnly)
                d.constraints = RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ;
            body = &world.CreateRigidbody(d, desc);
            body->SetPosition(position);
            body->SetRotation(turned);
            collider = &body->GetCollider();
        }
        // Exact equality on purpose: 3.1, 2.7 and -1.3 have no exact binary form, so a position
        // rebuilt by adding and subtracting the offset could come back slightly rounded.
        EXPECT_EQ(collider->GetPosition(), position);
        if (body) EXPECT_EQ(body->GetPosition(), position);
        world.Step(kDt);
        EXPECT_EQ(collider->GetPosition(), position);
        EXPECT_TRUE(ShapeAt(world, position + turned * center, *collider));
        // The offset is about 1.12 long, more than the sphere's 0.3 plus the probe's 0.05, so a
        // hit here would mean the offset was dropped.
        EXPECT_FALSE(ShapeAt(world, position, *collider));
    }
}

TEST(ColliderCenter, SpinningBodyTurnsAboutItsFrameOrigin) {
    struct Case {
        RigidbodyConstraints constraints;
        glm::vec3 center;
        glm::vec3 spin;
    };
    // In turn: the offset lies along the spin axis, the offset lies across it so the shape circles
    // the frame, and an unconstrained body with the offset across its spin.
    const Case cases[] = {
        {RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ, {0, 1, 0}, {0, 3, 0}},
        {RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ, {1, 0, 0}, {0, 3, 0}},
        {RigidbodyConstraints::None, {0, 1, 0}, {3, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "center " << c.center.x << "," << c.center.y << "," << c.center.z);
        PhysicsWorld world;
        RigidbodyDesc d = BodyAt({0.0f, 5.0f, 0.0f}, false, false);
        d.constraints = c.constraints;
        // Without drag the spin should stay at 3, which is what the 2.9 bound below relies on.
        d.angularDrag = 0.0f;
        Rigidbody& body = world.CreateRigidbody(d, Desc(ColliderShape::Sphere(0.3f, c.center)));
        body.SetAngularVelocity(c.spin);
        // 0.4 s at 3 rad/s is 1.2 rad. With an offset of 1 across the axis, turning about the
        // shape's centre would shift the frame by 2 * sin(0.6), about 1.13, far beyond the
        // tolerance.
        for (int i = 0; i < 20; ++i) world.Step(kDt);
        EXPECT_NEAR(glm::length(body.GetPosition() - glm::vec3(0.0f, 5.0f, 0.0f)), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::length(body.GetVelocity()), 0.0f, 1e-3f);
        EXPECT_GT(glm::length(body.GetAngularVelocity()), 2.9f);
        EXPECT_TRUE(ShapeAt(world, body.GetPosition() + body.GetRotation() * c.center, body.GetCollider()));
    }
}

TEST(ColliderCenter, ChangingConstraintsOrKinematicKeepsPoseAndVelocity) {
    PhysicsWorld world;
    RigidbodyDesc d = BodyAt({1.0f, 5.0f, 2.0f}, false, false);
    d.constraints = RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ;
    Rigidbody& body = world.CreateRigidbody(d, Desc(ColliderShape::Capsule(0.5f, 2.0f, Axis::Y, {0, 1, 0})));
    body.SetVelocity({2.0f, 0.0f, 0.0f});
    world.Step(kDt);
    // Taken after the step, so the changes below are compared with a pose the simulation produced,
    // not the one that was set.
    const glm::vec3 before = body.GetPosition();
    // The body goes from turning about y only, to turning freely, to not turning at all, and
    // neither change may shift the frame or the velocity.
    for (RigidbodyConstraints constraints :
         {RigidbodyConstraints::None, RigidbodyConstraints::FreezeRotation}) {
        body.SetConstraints(constraints);
        EXPECT_NEAR(glm::length(body.GetPosition() - before), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::length(body.GetVelocity() - glm::vec3(2.0f, 0.0f, 0.0f)), 0.0f, 1e-5f);
    }
    body.SetKinematic(true);
    body.SetKinematic(false);
    EXPECT_NEAR(glm::length(body.GetPosition() - before), 0.0f, 1e-5f);
    world.Step(kDt);
    // The body was never given a spin, so its offset is added unrotated.
    EXPECT_TRUE(ShapeAt(world, body.GetPosition() + glm::vec3(0.0f, 1.0f, 0.0f), body.GetCollider()));
}

TEST(ColliderCenter, KinematicBodyReadsTheVelocityOfItsFrame) {
    PhysicsWorld world;
    RigidbodyDesc d = BodyAt({0.0f, 5.0f, 0.0f}, true, false);
    // Turns the offset from +y to +z, so frame and shape centre differ in z, not in height.
    d.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f));
    Rigidbody& body = world.CreateRigidbody(d, Desc(ColliderShape::Sphere(0.3f, {0, 1, 0})));
    // The target is reached during the next step: 0.1 in 0.02 s gives the 5 expected below.
    body.MovePosition({0.1f, 5.0f, 0.0f});
    world.Step(kDt);
    EXPECT_NEAR(glm::length(body.GetVelocity() - glm::vec3(5.0f, 0.0f, 0.0f)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::length(body.GetPosition() - glm::vec3(0.1f, 5.0f, 0.0f)), 0.0f, 1e-6f);
}

}  // namespace
