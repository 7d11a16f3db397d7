// The bounds functions: targets pulled back inside the play field, and
// bodies held inside their bound volumes.
#include <glm/geometric.hpp>

#include "engine/physics/components/Rigidbody.h"
#include "match/arena/Arena.h"
#include "match/arena/ObjectBounds.h"
#include "match/arena/ObjectBoundsEnforcer.h"
#include "tests/match/arena/ArenaFixture.h"

namespace ArenaTests {
namespace {

using TARN::Scripts::Misc::ESolverColliderType;
using TARN::Scripts::Misc::ObjectBounds;
using TARN::Scripts::Misc::ObjectBoundsEnforcer;

// Passed as the buffer, the gap a projected point must keep from the bounds surface. With it, a
// point at x = -21.45 has to land at -20 + 0.85 = -19.15.
constexpr float kPawnRadius = 0.85f;

// Compares axis by axis, so a failure names the axis that is off. The tolerance absorbs float
// rounding in the projection.
void ExpectNear(const glm::vec3& got, const glm::vec3& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.z, want.z, 1e-3f);
}

TEST_F(ArenaFixture, ProjectedWithinTheArenaBounds) {
    ASSERT_NE(Make("Match/Arena"), nullptr);
    Frames(1);

    struct Case {
        const char* what;
        glm::vec3 point;
        // Measured inward from the surface, not from the point being projected.
        float buffer;
        glm::vec3 expected;
    };
    // In the row that starts at z = 14.3 the point is only 0.3 outside, yet it must land at 14 -
    // 0.85 = 13.15, just like the one from z = 18. The depth outside therefore has no effect on
    // the result. Points already inside come back as they were, even though a buffer is given.
    const Case cases[] = {
        // The packaged bounds: x -20..20, z -14..14.
        {"own goal, pulled in front of its line", {-21.45f, 0, 0}, kPawnRadius, {-20.0f + kPawnRadius, 0, 0}},
        {"beyond a side wall", {0, 0, 18.0f}, kPawnRadius, {0, 0, 14.0f - kPawnRadius}},
        {"just beyond, nearer than the buffer", {0, 0, 14.3f}, kPawnRadius, {0, 0, 14.0f - kPawnRadius}},
        {"zero buffer lands on the surface", {25.0f, 0, 0}, 0.0f, {20.0f, 0, 0}},
        {"inside stays, the far side is not looked at", {12.0f, 0, 3.0f}, kPawnRadius, {12.0f, 0, 3.0f}},
        {"the centre itself", {0, 0, 0}, kPawnRadius, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectNear(ObjectBounds::GetPositionProjectedWithinBounds(c.point, c.buffer), c.expected);
    }

    // A point off the axes ends inside, `buffer` from the crossing, on its way to the centre.
    const glm::vec3 corner(30.0f, 0.0f, 10.0f);
    const glm::vec3 projected = ObjectBounds::GetPositionProjectedWithinBounds(corner, kPawnRadius);
    // Scaling by 20/30 works because the line runs to the origin. It gives z = 6.67 at x = 20,
    // well short of the side wall at 14, so the x wall is the one crossed.
    const glm::vec3 crossing = corner * (20.0f / 30.0f);  // where x = 20
    // Distance alone would also accept a point 0.85 beyond the crossing on the outer side. The
    // length comparison after it rules that out.
    EXPECT_NEAR(glm::distance(projected, crossing), kPawnRadius, 1e-3f);
    EXPECT_LT(glm::length(projected), glm::length(crossing));
}

// The wall spans x 9.5 to 10.5 and z -15 to 15, so the line from the point to the centre does pass
// through it, at about z = 0.8. Only its layer keeps it from counting as a surface. With nothing
// to project onto, the point must come back exactly, hence the comparison without tolerance.
TEST_F(ArenaFixture, ProjectedPointWithoutBoundsSurfaceIsUnchanged) {
    // Walls on the obstacle layer are not bounds.
    SetResource("Test/Wall",
                {{"name", "Wall"},
                 {"layer", kObstacleLayer},
                 {"transform", {{"position", Vec(10, 0, 0)}}},
                 {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", Vec(1, 5, 30)}}}}}}});
    ASSERT_NE(Make("Test/Wall"), nullptr);
    Frames(1);
    const glm::vec3 point(25.0f, 0.0f, 2.0f);
    EXPECT_EQ(ObjectBounds::GetPositionProjectedWithinBounds(point, kPawnRadius), point);
}

class EnforcerTest : public ArenaFixture {
protected:
    // A 10 m bound volume around the origin on the bounds layer, and a body in it.
    ObjectBoundsEnforcer* MakeBody(const std::string& name, const Json& collider) {
        // A trigger, so the volume can enclose a body without pushing it out.
        SetResource(
            "Test/Volume",
            {{"name", "Volume"},
             {"layer", kBoundsLayer},
             {"components",
              {{{"type", "BoxCollider"}, {"fields", {{"isTrigger", true}, {"size", Vec(10, 10, 10)}}}}}}});
        // Gravity is off so that the body stays where a test puts it. The collider is the only
        // part that differs between bodies, and the enforcer has to work out its type from it.
        SetResource("Test/" + name,
                    {{"name", name},
                     {"transform", {{"position", Vec(0, 0, 0)}}},
                     {"components",
                      {{{"type", "Rigidbody"}, {"fields", {{"useGravity", false}}}},
                       collider,
                       {{"type", "ObjectBoundsEnforcer"}, {"fields", {{"boundLayers", {"GameBounds"}}}}}}}});
        // Made on the first call and then kept, so a test that makes several bodies has one volume
        // rather than a stack of them. It comes before the body, which therefore starts inside it.
        if (!_volume) _volume = Make("Test/Volume");
        Engine::GameObject* body = Make("Test/" + name);
        // Null when the body could not be made, so callers assert on the result before using it.
        return body ? body->GetComponent<ObjectBoundsEnforcer>() : nullptr;
    }

    // Inside at 3 m; moved out to 8 m it comes back to 3 m, its velocity reversed.
    void CheckPutBack(ObjectBoundsEnforcer& enforcer);

private:
    Engine::GameObject* _volume = nullptr;
};

TEST_F(EnforcerTest, BodyLeavingItsVolumeIsPutBackWithVelocityReversed) {
    struct Case {
        const char* name;
        Json collider;
        ESolverColliderType type;
    };
    const Case cases[] = {
        {"Sphere", {{"type", "SphereCollider"}, {"fields", {{"radius", 0.5f}}}}, ESolverColliderType::Sphere},
        {"Capsule",
         {{"type", "CapsuleCollider"}, {"fields", {{"radius", 0.5f}, {"height", 2.0f}}}},
         ESolverColliderType::Capsule},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ObjectBoundsEnforcer* enforcer = MakeBody(c.name, c.collider);
        ASSERT_NE(enforcer, nullptr);
        EXPECT_EQ(enforcer->colliderType, c.type);
        CheckPutBack(*enforcer);
        // Removed before the next case puts its own body at the same origin, where the two would
        // overlap. The volume stays.
        Engine::DestroyImmediate(enforcer->GetGameObject());
    }
}

void EnforcerTest::CheckPutBack(ObjectBoundsEnforcer& enforcer) {
    auto* body = enforcer.GetComponent<Engine::Rigidbody>();

    // The volume reaches 5 m from the origin. At 3 m a body of radius 0.5 extends to 3.5 and is
    // fully inside, so the frames that follow record this as the last good position.
    body->SetPosition(glm::vec3(3.0f, 0.0f, 0.0f));
    Frames(2);
    EXPECT_EQ(enforcer.lastNonPenetrationPosition(), glm::vec3(3.0f, 0.0f, 0.0f));

    // At 8 m the nearest point of the body is at 7.5, clear of the volume.
    body->SetPosition(glm::vec3(8.0f, 0.0f, 0.0f));
    body->SetVelocity(glm::vec3(2.0f, 0.0f, 0.0f));
    // No frame runs between the move and the check, so the new pose has to be handed to the
    // physics scene here. Running a frame instead would let the body drift at 2 m/s and spoil the
    // exact comparisons below.
    Engine::Physics::SyncTransforms();
    enforcer.CheckOutOfBounds();
    EXPECT_EQ(body->GetPosition(), glm::vec3(3.0f, 0.0f, 0.0f));
    EXPECT_EQ(body->GetVelocity(), glm::vec3(-2.0f, 0.0f, 0.0f));
}

TEST_F(EnforcerTest, UnsupportedColliderIsReportedAndNeverCountsAsInside) {
    ObjectBoundsEnforcer* enforcer =
        MakeBody("Box", {{"type", "BoxCollider"}, {"fields", {{"size", Vec(1, 1, 1)}}}});
    ASSERT_NE(enforcer, nullptr);
    // Null stands for a collider that is neither of the two supported shapes. The enforcer still
    // exists and runs with it.
    EXPECT_EQ(enforcer->colliderType, ESolverColliderType::Null);
    EXPECT_EQ(CountLog(Engine::LogType::Error, ObjectBoundsEnforcer::NO_SUPPORTED_COLLIDER), 1u);

    auto* body = enforcer->GetComponent<Engine::Rigidbody>();
    body->SetPosition(glm::vec3(2.0f, 0.0f, 0.0f));
    Frames(2);
    // At 2 m the box spans 1.5 to 2.5 and lies well within the volume, so the zero comes from its
    // collider type and not from its place. As no new inside position is ever recorded, the body
    // keeps returning to the origin.
    EXPECT_EQ(enforcer->CheckOverlaps(), 0);
    EXPECT_EQ(body->GetPosition(), glm::vec3(0.0f));  // back at its start every frame
}

}  // namespace
}  // namespace ArenaTests
