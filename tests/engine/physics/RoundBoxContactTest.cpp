// Spheres and capsules against boxes are met in closed form in the step and
// the overlap queries; these tests hold that contact to Bullet's general
// convex test on the same geometry: resting, touching, penetrating, at faces,
// edges and corners, for a turned box and a tilted capsule.
#include <cmath>
#include <cstring>
#include <memory>
#include <random>

#include <LinearMath/btPoolAllocator.h>
#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/physics/BoxDistance.h"
#include "engine/physics/RoundBoxAlgorithm.h"
#include "engine/physics/RoundMeshTrigger.h"

namespace {

using Engine::Physics::SegmentToBox;

struct Pose {
    btVector3 origin;
    btQuaternion rotation;
};

// Bullet's own answer for the pair: the deepest contact of a one-off test in
// a bare world of the default configuration (convex-convex for these shapes).
struct GeneralContact {
    bool found = false;
    float distance = 0.0f;
    btVector3 normalOnBox;
};

GeneralContact BulletContact(btConvexShape& round, const Pose& roundPose, btBoxShape& box, const Pose& boxPose) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);
    btCollisionObject a, b;
    a.setCollisionShape(&round);
    a.setWorldTransform(btTransform(roundPose.rotation, roundPose.origin));
    b.setCollisionShape(&box);
    b.setWorldTransform(btTransform(boxPose.rotation, boxPose.origin));
    struct Callback : btCollisionWorld::ContactResultCallback {
        GeneralContact best;
        const btCollisionObject* box = nullptr;
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            if (best.found && cp.getDistance() >= best.distance) return 0;
            best.found = true;
            best.distance = cp.getDistance();
            // The normal points from body1 toward body0.
            best.normalOnBox = w0->getCollisionObject() == box ? -cp.m_normalWorldOnB : cp.m_normalWorldOnB;
            return 0;
        }
    } cb;
    cb.box = &b;
    cb.m_closestDistanceThreshold = 0.05f;
    world.contactPairTest(&a, &b, cb);
    return cb.best;
}

struct Case {
    const char* name;
    float radius;
    float between;  // capsule's segment length, 0 for a sphere
    Pose round;
    Pose box;
};

TEST(RoundBoxContact, MatchesBulletsGeneralConvexTest) {
    const btQuaternion upright(0, 0, 0, 1);
    const btQuaternion tilted(btVector3(1, 0, 1).normalized(), 0.6f);
    const btQuaternion turned(btVector3(0, 1, 0), 0.4f);
    const btVector3 half(23.4f, 0.5f, 15.0f);  // the pitch
    const Pose ground{btVector3(0, -0.5f, 0), upright};
    const Case cases[] = {
        {"pawn resting on the ground", 0.85f, 0.3f, {btVector3(3, 1.0f, 2), upright}, ground},
        {"pawn a hair above", 0.85f, 0.3f, {btVector3(3, 1.004f, 2), upright}, ground},
        {"pawn sunk in", 0.85f, 0.3f, {btVector3(3, 0.9f, 2), upright}, ground},
        {"sensor deep in", 1.2f, 0.6f, {btVector3(-5, 1.1f, 4), upright}, ground},
        {"tilted capsule", 0.5f, 1.0f, {btVector3(1, 0.6f, 0), tilted}, ground},
        {"ball on the ground", 0.25f, 0.0f, {btVector3(0, 0.24f, 0), upright}, ground},
        {"ball against a wall", 0.25f, 0.0f, {btVector3(0, 3, 13.76f), upright},
         {btVector3(0, 6.5f, 14.5f), upright}},
        {"ball at the ground's edge", 0.25f, 0.0f, {btVector3(23.55f, 0.1f, 0), upright}, ground},
        {"ball at a corner", 0.25f, 0.0f, {btVector3(23.5f, 0.1f, -15.1f), upright}, ground},
        {"pawn at a goal post", 0.85f, 0.3f, {btVector3(1.8f, 1.0f, 0.2f), upright},
         {btVector3(0, 1.3f, 0), turned}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<btConvexShape> round;
        if (c.between > 0.0f)
            round = std::make_unique<btCapsuleShape>(c.radius, c.between);
        else
            round = std::make_unique<btSphereShape>(c.radius);
        btBoxShape box(half);
        const bool pitchBox = c.box.origin.y() == -0.5f;
        btBoxShape wall(btVector3(23.4f, 6.5f, 0.5f));
        btBoxShape post(btVector3(0.2f, 1.3f, 3.4f));
        btBoxShape& target = pitchBox ? box : (c.box.rotation == upright ? wall : post);
        const GeneralContact general = BulletContact(*round, c.round, target, c.box);

        const btTransform boxT(c.box.rotation, c.box.origin);
        const btTransform roundT(c.round.rotation, c.round.origin);
        const btVector3 a = boxT.invXform(roundT * btVector3(0, -c.between / 2, 0));
        const btVector3 b = boxT.invXform(roundT * btVector3(0, c.between / 2, 0));
        // Bullet's box: the inner box rounded by the margin.
        const btVector3 h = target.getHalfExtentsWithoutMargin();
        const auto r = SegmentToBox({a.x(), a.y(), a.z()}, {b.x(), b.y(), b.z()}, {h.x(), h.y(), h.z()});
        const double depth = r.distance - c.radius - target.getMargin();
        ASSERT_TRUE(general.found);
        EXPECT_NEAR(depth, general.distance, 2e-3);
        const btVector3 normal = boxT.getBasis() * btVector3(float(r.normal.x), float(r.normal.y), float(r.normal.z));
        EXPECT_GT(normal.dot(general.normalOnBox), 0.999f);
    }
}

// The closed form on its own, where the answer is plain: a segment crossing
// the box is inside by its deepest point, one passing beside it is as far as
// its nearest point, and a point is a sphere.
TEST(RoundBoxContact, HandWorkedSegmentsAgainstABox) {
    const glm::dvec3 half(1.0, 2.0, 3.0);
    struct Row {
        glm::dvec3 a, b;
        double distance;
        glm::dvec3 normal;
    };
    const Row rows[] = {
        {{-5, 0, 0}, {5, 0, 0}, -1.0, {1, 0, 0}},        // through the middle: deepest 1 below the x faces
        {{-5, 2.5, 0}, {5, 2.5, 0}, 0.5, {0, 1, 0}},     // over the top face
        {{2, 3, 0}, {2, 3, 0}, std::sqrt(2.0), {std::sqrt(0.5), std::sqrt(0.5), 0}},  // a point off an edge
        {{0, 0, 2.5}, {0, 0, 2.5}, -0.5, {0, 0, 1}},     // a point inside near a face
        {{3, -5, 4}, {3, 5, 4}, std::sqrt(5.0), {2 / std::sqrt(5.0), 0, 1 / std::sqrt(5.0)}},  // beside an edge
    };
    for (const Row& row : rows) {
        const auto r = SegmentToBox(row.a, row.b, half);
        EXPECT_NEAR(r.distance, row.distance, 1e-9);
        EXPECT_NEAR(glm::dot(r.normal, row.normal), 1.0, 1e-9);
    }
}

// The shortcuts for a point (a ball) and for a segment along one axis (an
// upright capsule over a level box) give the general search's answer to the
// bit, at and around the edges of their cases: ends on or just off a face,
// the other coordinates on or just past the box's sides, segments pointing
// either way, signed zeros, and a seeded sweep over a coarse grid that lands
// on those edges often.
TEST(RoundBoxContact, OneAxisShortcutEqualsTheGeneralSearchToTheBit) {
    using Engine::Physics::detail::SegmentToBox;
    auto same = [](const Engine::Physics::SegmentBoxResult& x, const Engine::Physics::SegmentBoxResult& y) {
        return std::memcmp(&x.distance, &y.distance, sizeof x.distance) == 0 &&
               std::memcmp(&x.onSegment, &y.onSegment, sizeof x.onSegment) == 0 &&
               std::memcmp(&x.onBox, &y.onBox, sizeof x.onBox) == 0 &&
               std::memcmp(&x.normal, &y.normal, sizeof x.normal) == 0;
    };
    const glm::dvec3 half(23.36, 0.46, 14.96);
    const double above = std::nextafter(0.46, 1.0), past = std::nextafter(23.36, 30.0);
    struct Row {
        const char* name;
        glm::dvec3 a, b;
    };
    const Row rows[] = {
        {"upright over the top", {3, 1.31, 2}, {3, 1.61, 2}},
        {"upside down over the top", {3, 1.61, 2}, {3, 1.31, 2}},
        {"under the bottom", {3, -1.61, 2}, {3, -1.31, 2}},
        {"an end on the face", {3, 0.46, 2}, {3, 0.76, 2}},
        {"an end a hair above the face", {3, above, 2}, {3, 0.76, 2}},
        {"down to a hair above the face", {3, 0.76, 2}, {3, above, 2}},
        {"through the top face", {3, 0.3, 2}, {3, 0.6, 2}},
        {"on the side's plane", {23.36, 1.0, -14.96}, {23.36, 1.3, -14.96}},
        {"a hair past the side", {past, 1.0, 0}, {past, 1.3, 0}},
        {"signed zeros", {-0.0, 1.0, 0.0}, {-0.0, 1.3, -0.0}},
        {"along x beside the box", {30, 0, 0}, {25, 0, 0}},
        {"a tiny segment", {1, 2, 1}, {1, std::nextafter(2.0, 3.0), 1}},
        {"a point above", {3, 0.7, 2}, {3, 0.7, 2}},
        {"a point inside", {3, -0.1, -2}, {3, -0.1, -2}},
        {"a point on a corner", {23.36, -0.46, 14.96}, {23.36, -0.46, 14.96}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(same(SegmentToBox(row.a, row.b, half, true), SegmentToBox(row.a, row.b, half, false)));
    }
    std::mt19937 random(7);
    std::uniform_int_distribution<int> grid(-8, 8);
    for (int n = 0; n < 20000; ++n) {
        const glm::dvec3 box(std::abs(grid(random)) * 0.25, std::abs(grid(random)) * 0.25, std::abs(grid(random)) * 0.25);
        const glm::dvec3 a(grid(random) * 0.25, grid(random) * 0.25, grid(random) * 0.25);
        glm::dvec3 b = a;
        b[n % 3] = grid(random) * 0.25;
        ASSERT_TRUE(same(SegmentToBox(a, b, box, true), SegmentToBox(a, b, box, false)))
            << a.x << " " << a.y << " " << a.z << " to " << b.x << " " << b.y << " " << b.z;
    }
}

}  // namespace

namespace {

// Bullet places every pair's algorithm in a pool of fixed-size blocks and
// does not check the size it is asked for: ours must fit in a block.
TEST(RoundBoxContact, OurAlgorithmsFitBulletsAlgorithmPool) {
    btDefaultCollisionConfiguration configuration;
    const int block = configuration.getCollisionAlgorithmPool()->getElementSize();
    EXPECT_LE(static_cast<int>(sizeof(Engine::Physics::RoundBoxAlgorithm)), block);
    EXPECT_LE(static_cast<int>(sizeof(Engine::Physics::RoundMeshTriggerAlgorithm)), block);
}

}  // namespace
