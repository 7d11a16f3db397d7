// A trigger mesh around the field (the match's bounds: a closed box of
// triangles) meets spheres and capsules in closed form: it reports exactly
// the shapes that touch its surface, as the overlap queries do, whatever
// lies wholly inside or outside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "PhysicsScene.h"

namespace {

using namespace PhysicsTest;

// The surface of the box [-20, 20] x [-1, 12] x [-14, 14], twelve triangles.
ColliderShape BoundsMesh() {
    std::vector<glm::vec3> v;
    for (float y : {-1.0f, 12.0f})
        for (auto [x, z] : std::array<std::pair<float, float>, 4>{{{-20, -14}, {20, -14}, {20, 14}, {-20, 14}}})
            v.push_back({x, y, z});
    const std::vector<std::uint32_t> i = {0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6, 0, 4, 5, 0, 5, 1,
                                          1, 5, 6, 1, 6, 2, 2, 6, 7, 2, 7, 3, 3, 7, 4, 3, 4, 0};
    return ColliderShape::Mesh(v, i);
}

TEST(BoundsMeshTrigger, ReportsTheShapesTouchingItsSurfaceInTheStepAndInOverlaps) {
    struct Row {
        const char* name;
        ColliderShape shape;
        glm::vec3 at;
        bool touches;
    };
    const Row rows[] = {
        {"ball mid-field", ColliderShape::Sphere(0.25f), {0, 1, 0}, false},
        {"ball grazing the floor", ColliderShape::Sphere(0.25f), {3, -0.8f, 2}, true},
        {"ball just above the floor", ColliderShape::Sphere(0.25f), {3, -0.74f, 2}, false},
        {"ball through an end", ColliderShape::Sphere(0.25f), {20.1f, 3, 0}, true},
        {"ball far outside", ColliderShape::Sphere(0.25f), {25, 3, 0}, false},
        {"ball at a corner", ColliderShape::Sphere(0.25f), {19.9f, 11.9f, 13.9f}, true},
        {"sensor on the pitch", ColliderShape::Capsule(1.2f, 3.0f), {0, 1.1f, 0}, false},
        {"sensor reaching a side", ColliderShape::Capsule(1.2f, 3.0f), {5, 1.1f, -13.0f}, true},
        {"lying capsule across a side", ColliderShape::Capsule(0.5f, 4.0f, Axis::Z), {0, 5, 14.5f}, true},
        {"lying capsule short of a side", ColliderShape::Capsule(0.5f, 4.0f, Axis::Z), {0, 5, 11.4f}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PhysicsWorld world;
        EventLog log;
        world.SetContactListener(&log);
        Collider& bounds = world.CreateStaticCollider(Desc(BoundsMesh(), 0, true));
        Rigidbody& body = world.CreateRigidbody(BodyAt(row.at, true), Desc(row.shape));
        world.Step(0.02f);
        const bool entered = std::any_of(log.events.begin(), log.events.end(), [&](const Recorded& e) {
            return e.trigger && e.phase == ContactPhase::Enter && e.first == bounds.GetId() &&
                   e.second == body.GetCollider().GetId();
        });
        EXPECT_EQ(entered, row.touches);

        // The same shape asked as a query touches the same surface.
        Collider* found[4];
        const glm::vec3 center = row.at + row.shape.center;
        int count = 0;
        if (row.shape.type == ShapeType::Sphere) {
            count = world.SphereOverlap(center, row.shape.radius, found);
        } else {
            glm::vec3 half(0.0f);
            half[static_cast<int>(row.shape.axis)] = row.shape.height / 2 - row.shape.radius;
            count = world.CapsuleOverlap(center - half, center + half, row.shape.radius, found);
        }
        EXPECT_EQ(std::count(found, found + count, &bounds), row.touches ? 1 : 0);
    }
}

// A shape well inside the bounds skips the triangles; a triangle standing
// inside (a mesh that is not a plain closed box) must still be met there.
TEST(BoundsMeshTrigger, ATriangleInsideTheBoxIsStillMet) {
    ColliderShape mesh = BoundsMesh();
    const std::uint32_t first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (glm::vec3 v : {glm::vec3(0, 0, -2), glm::vec3(0, 0, 2), glm::vec3(0, 4, 0)}) mesh.vertices.push_back(v);
    for (std::uint32_t k = 0; k < 3; ++k) mesh.indices.push_back(first + k);
    struct Row {
        glm::vec3 at;
        bool touches;
    };
    for (const Row& row : {Row{{0.1f, 1, 0}, true}, Row{{3, 1, 0}, false}, Row{{-0.2f, 2, 0.5f}, true}}) {
        SCOPED_TRACE(testing::Message() << row.at.x << " " << row.at.y << " " << row.at.z);
        PhysicsWorld world;
        EventLog log;
        world.SetContactListener(&log);
        world.CreateStaticCollider(Desc(mesh, 0, true));
        world.CreateRigidbody(BodyAt(row.at, true), Desc(ColliderShape::Sphere(0.25f)));
        world.Step(0.02f);
        const bool entered = std::any_of(log.events.begin(), log.events.end(), [](const Recorded& e) {
            return e.trigger && e.phase == ContactPhase::Enter;
        });
        EXPECT_EQ(entered, row.touches);
    }
}

}  // namespace
