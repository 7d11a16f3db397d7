#include <cstdlib>
#include <new>
#include <vector>

#include <LinearMath/btAlignedAllocator.h>
#include <gtest/gtest.h>

#include "PhysicsScene.h"

using namespace PhysicsTest;

// Counts heap use by Bullet and by C++ code, so a test can show that a
// query allocates nothing once warm.
namespace {
int gAllocations = 0;
// Bullet aligns on top of these, exactly as on top of its default malloc,
// so blocks from either side may be freed by the other.
void* CountingMalloc(size_t size) {
    ++gAllocations;
    return std::malloc(size);
}
void PlainFree(void* p) { std::free(p); }
}  // namespace

void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kPawn = 1, kBall = 4, kObstacle = 7;

// Along +x from the origin: a pawn capsule at 5, a trigger box at 10, a wall
// at 15 (face at 14.5). A ball sits off the line at z = 3.
struct QueryScene {
    PhysicsWorld world;
    Rigidbody* pawn;
    Collider* trigger;
    Collider* wall;
    Rigidbody* ball;

    QueryScene() {
        RigidbodyDesc pawnDesc = BodyAt({5.0f, 0.0f, 0.0f}, false, false);
        pawn = &world.CreateRigidbody(pawnDesc, Desc(ColliderShape::Capsule(0.5f, 2.0f), kPawn));
        trigger = &world.CreateStaticCollider(Desc(ColliderShape::Box({1.0f, 1.0f, 1.0f}), 0, true), {10.0f, 0.0f, 0.0f});
        wall = &world.CreateStaticCollider(Desc(ColliderShape::Box({1.0f, 4.0f, 40.0f}), kObstacle), {15.0f, 0.0f, 0.0f});
        ball = &world.CreateRigidbody(BodyAt({5.0f, 0.0f, 3.0f}, true), Desc(ColliderShape::Sphere(0.25f), kBall));
    }
};

}  // namespace

TEST(Queries, RaycastFindsTheClosestColliderThroughMaskAndTriggerOption) {
    QueryScene s;
    struct Case {
        const char* name;
        LayerMask mask;
        QueryTriggers triggers;
        Collider* expected;
        float distance;
    } cases[] = {
        {"everything", LayerMask::All(), QueryTriggers::Collide, &s.pawn->GetCollider(), 4.5f},
        {"pawns masked out", ~(1u << kPawn), QueryTriggers::Collide, s.trigger, 9.5f},
        {"triggers ignored", ~(1u << kPawn), QueryTriggers::Ignore, s.wall, 14.5f},
        {"walls only", 1u << kObstacle, QueryTriggers::Collide, s.wall, 14.5f},
        {"nothing on the line", 1u << kBall, QueryTriggers::Collide, nullptr, 0.0f},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool found = s.world.Raycast({0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, INFINITY, hit, c.mask, c.triggers);
        ASSERT_EQ(found, c.expected != nullptr) << c.name;
        if (!found) continue;
        EXPECT_EQ(hit.collider, c.expected) << c.name;
        EXPECT_NEAR(hit.distance, c.distance, 3e-3f) << c.name;
        EXPECT_NEAR(hit.point.x, c.distance, 3e-3f) << c.name;
        EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f) << c.name;
    }
    RaycastHit hit;
    EXPECT_FALSE(s.world.Raycast({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 4.0f, hit)) << "short of the pawn";
    EXPECT_FALSE(s.world.Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 100.0f, hit)) << "no direction";
}

// Boxes in one place tie: a closest-only ray keeps the first it meets, and
// meets bodies, then statics, by creation, whatever layers the mask holds.
TEST(Queries, RaycastResolvesATieInOneOrderForEveryMask) {
    PhysicsWorld world;
    const ColliderShape box = ColliderShape::Box({1.0f, 1.0f, 1.0f});
    const glm::vec3 at{5.0f, 0.0f, 0.0f};
    Collider& firstWall = world.CreateStaticCollider(Desc(box, kObstacle), at);
    Collider& laterPawn = world.CreateStaticCollider(Desc(box, kPawn), at);
    world.CreateStaticCollider(Desc(box, kObstacle), at);  // ties with firstWall in its layer
    Collider& body = world.CreateRigidbody(BodyAt(at, true, false), Desc(box, kBall)).GetCollider();
    struct Case {
        LayerMask mask;
        Collider* expected;
    } cases[] = {
        {1u << kObstacle, &firstWall},
        {1u << kPawn, &laterPawn},
        {(1u << kObstacle) | (1u << kPawn), &firstWall},
        {1u << kBall, &body},
        {LayerMask::All(), &body},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(world.Raycast({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 100.0f, hit, c.mask)) << c.mask.value;
        EXPECT_EQ(hit.collider, c.expected) << c.mask.value;
        EXPECT_NEAR(hit.distance, 4.5f, 1e-3f) << c.mask.value;
    }
}

TEST(Queries, RaycastAllIsNearestFirstAndKeepsTheNearestWhenTheBufferIsShort) {
    QueryScene s;
    RaycastHit hits[8];
    ASSERT_EQ(s.world.RaycastAll({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 100.0f, hits), 3);
    EXPECT_EQ(hits[0].collider, &s.pawn->GetCollider());
    EXPECT_EQ(hits[1].collider, s.trigger);
    EXPECT_EQ(hits[2].collider, s.wall);

    RaycastHit two[2];
    // Searching from the far side reverses the order Bullet meets them in.
    ASSERT_EQ(s.world.RaycastAll({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 100.0f, std::span(two)), 2);
    EXPECT_EQ(two[0].collider, &s.pawn->GetCollider());
    EXPECT_EQ(two[1].collider, s.trigger);
    ASSERT_EQ(s.world.RaycastAll({30.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, 100.0f, std::span(two)), 2);
    EXPECT_EQ(two[0].collider, s.wall);
    EXPECT_NEAR(two[0].distance, 14.5f, 1e-3f);
    EXPECT_NEAR(two[0].normal.x, 1.0f, 1e-3f);
    EXPECT_EQ(two[1].collider, s.trigger);
}

TEST(Queries, SphereCastAllReportsStartOverlapsAtDistanceZero) {
    QueryScene s;
    // Cast from inside the pawn toward the wall, as a kicker banks a pass.
    const glm::vec3 origin(5.1f, 0.1f, 0.1f);
    RaycastHit hits[5];
    const LayerMask pawnsAndWalls = (1u << kPawn) | (1u << kObstacle);
    ASSERT_EQ(s.world.SphereCastAll(origin, 0.5f, {1.0f, 0.0f, 0.0f}, INFINITY, hits, pawnsAndWalls), 2);
    EXPECT_EQ(hits[0].collider, &s.pawn->GetCollider());
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[0].point, origin);
    EXPECT_EQ(hits[0].normal, glm::vec3(-1.0f, 0.0f, 0.0f));
    EXPECT_EQ(hits[1].collider, s.wall);
    EXPECT_NEAR(hits[1].distance, 14.5f - 0.5f - 5.1f, 0.01f);
    EXPECT_NEAR(hits[1].point.x, 14.5f, 0.01f);
    EXPECT_NEAR(hits[1].normal.x, -1.0f, 1e-3f);
    EXPECT_EQ(hits[1].owner, nullptr);

    // The sweep itself reaches colliders beside the line: the ball at z = 3.
    ASSERT_EQ(s.world.SphereCastAll({0.0f, 0.0f, 2.0f}, 0.8f, {1.0f, 0.0f, 0.0f}, 20.0f, hits, 1u << kBall), 1);
    EXPECT_EQ(hits[0].collider, &s.ball->GetCollider());
    EXPECT_GT(hits[0].distance, 0.0f);
}

// A small world is walked collider by collider, a large one through the
// broadphase: the same casts must find the same hits either way.
TEST(Queries, SphereCastAllFindsTheSameHitsInSmallAndLargeWorlds) {
    QueryScene s;
    struct Cast {
        glm::vec3 origin, direction;
        float radius, length;
        LayerMask mask;
    };
    const Cast casts[] = {
        {{5.1f, 0.1f, 0.1f}, {1.0f, 0.0f, 0.0f}, 0.5f, INFINITY, LayerMask::All()},  // starts inside the pawn
        {{0.0f, 0.0f, 2.0f}, {1.0f, 0.0f, 0.0f}, 0.8f, 20.0f, LayerMask::All()},     // grazes the ball
        {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.2f}, 1.0f, 12.0f, 1u << kBall},           // stops short of it
        {{20.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, 0.3f, 100.0f, 1u << kPawn},        // from behind the wall
    };
    auto castAll = [&] {
        std::vector<std::vector<RaycastHit>> found;
        for (const Cast& c : casts) {
            RaycastHit hits[8];
            const int count = s.world.SphereCastAll(c.origin, c.radius, c.direction, c.length, hits, c.mask);
            found.emplace_back(hits, hits + count);
        }
        return found;
    };
    const auto small = castAll();
    ASSERT_EQ(small[0].size(), 3u);
    ASSERT_EQ(small[3].size(), 1u);
    for (std::size_t i = 0; i <= PhysicsWorld::kDirectQueryLimit; ++i)
        s.world.CreateStaticCollider(Desc(ColliderShape::Box({1.0f, 1.0f, 1.0f}), kObstacle),
                                     {static_cast<float>(i), -50.0f, 0.0f});
    const auto large = castAll();
    ASSERT_EQ(large.size(), small.size());
    for (std::size_t c = 0; c < small.size(); ++c) {
        ASSERT_EQ(large[c].size(), small[c].size()) << "cast " << c;
        for (std::size_t h = 0; h < small[c].size(); ++h) {
            EXPECT_EQ(large[c][h].collider, small[c][h].collider) << "cast " << c;
            EXPECT_EQ(large[c][h].distance, small[c][h].distance) << "cast " << c;
            EXPECT_EQ(large[c][h].point, small[c][h].point) << "cast " << c;
            EXPECT_EQ(large[c][h].normal, small[c][h].normal) << "cast " << c;
        }
    }
}

// Rays too: Bullet's broadphase in a large world, each collider in a small
// one; both must keep and drop the same objects, grazing rays included.
TEST(Queries, RaysFindTheSameHitsInSmallAndLargeWorlds) {
    QueryScene s;
    // A square mesh wall standing across z = -6, as the field's bounds do.
    const std::vector<glm::vec3> square = {{0, -2, -6}, {20, -2, -6}, {20, 2, -6}, {0, 2, -6}};
    s.world.CreateStaticCollider(Desc(ColliderShape::Mesh(square, {0, 1, 2, 0, 2, 3}), kObstacle, true));
    struct Ray {
        glm::vec3 origin, direction;
        float length;
        LayerMask mask;
        QueryTriggers triggers;
    };
    const Ray rays[] = {
        {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, INFINITY, LayerMask::All(), QueryTriggers::Collide},
        {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, INFINITY, LayerMask::All(), QueryTriggers::Ignore},
        {{5.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 100.0f, LayerMask::All(), QueryTriggers::Collide},  // starts inside the pawn
        {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 4.4f, LayerMask::All(), QueryTriggers::Collide},     // short of the pawn
        {{5.0f, 0.0f, 6.0f}, {0.0f, 0.0f, -1.0f}, 20.0f, LayerMask::All(), QueryTriggers::Collide},  // ball, pawn, mesh
        {{5.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}, 20.0f, 1u << kObstacle, QueryTriggers::Collide},  // the mesh alone
        {{0.0f, 2.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 50.0f, 1u << kObstacle, QueryTriggers::Collide},   // grazes the wall's top face
        {{3.0f, 0.0f, 3.0f}, {1.0f, 0.0f, 0.0f}, 10.0f, 1u << kBall, QueryTriggers::Collide},       // grazes the ball
    };
    auto castAll = [&] {
        std::vector<std::vector<RaycastHit>> found;
        for (const Ray& r : rays) {
            RaycastHit closest;
            found.emplace_back();
            if (s.world.Raycast(r.origin, r.direction, r.length, closest, r.mask, r.triggers))
                found.back().push_back(closest);
            RaycastHit hits[8];
            const int count = s.world.RaycastAll(r.origin, r.direction, r.length, hits, r.mask, r.triggers);
            found.emplace_back(hits, hits + count);
        }
        return found;
    };
    const auto small = castAll();
    ASSERT_EQ(small[1].size(), 3u) << "pawn, trigger, wall";
    ASSERT_EQ(small[3].size(), 2u) << "triggers ignored";
    ASSERT_EQ(small[9].size(), 3u) << "ball, pawn, mesh";
    EXPECT_EQ(small[11].size(), 1u) << "the mesh";
    for (std::size_t i = 0; i <= PhysicsWorld::kDirectQueryLimit; ++i)
        s.world.CreateStaticCollider(Desc(ColliderShape::Box({1.0f, 1.0f, 1.0f}), kObstacle),
                                     {static_cast<float>(i), -50.0f, 0.0f});
    const auto large = castAll();
    ASSERT_EQ(large.size(), small.size());
    for (std::size_t c = 0; c < small.size(); ++c) {
        ASSERT_EQ(large[c].size(), small[c].size()) << "query " << c;
        for (std::size_t h = 0; h < small[c].size(); ++h) {
            EXPECT_EQ(large[c][h].collider, small[c][h].collider) << "query " << c;
            EXPECT_EQ(large[c][h].distance, small[c][h].distance) << "query " << c;
            EXPECT_EQ(large[c][h].point, small[c][h].point) << "query " << c;
            EXPECT_EQ(large[c][h].normal, small[c][h].normal) << "query " << c;
        }
    }
}

TEST(Queries, OverlapsFindTheCollidersInsideThroughMaskAndBuffer) {
    QueryScene s;
    Collider* found[4] = {};
    // The ball sensor: a capsule at a pawn's feet, on the ball layer, one slot.
    Collider* one[1] = {};
    EXPECT_EQ(s.world.CapsuleOverlap({5.0f, -0.5f, 2.5f}, {5.0f, 0.5f, 2.5f}, 0.4f, one, 1u << kBall), 1);
    EXPECT_EQ(one[0], &s.ball->GetCollider());
    EXPECT_EQ(s.world.CapsuleOverlap({5.0f, -0.5f, 2.0f}, {5.0f, 0.5f, 2.0f}, 0.4f, one, 1u << kBall), 0) << "out of reach";
    // A capsule lying along x from the pawn to the trigger.
    EXPECT_EQ(s.world.CapsuleOverlap({5.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, 0.3f, found), 2);
    EXPECT_EQ(found[0], &s.pawn->GetCollider());
    EXPECT_EQ(found[1], s.trigger);
    EXPECT_EQ(s.world.CapsuleOverlap({5.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, 0.3f, found, LayerMask::All(), QueryTriggers::Ignore), 1);
    // A sphere over pawn, ball and trigger into a two-slot buffer keeps the lowest ids.
    Collider* two[2] = {};
    EXPECT_EQ(s.world.SphereOverlap({7.5f, 0.0f, 1.0f}, 3.3f, two), 2);
    EXPECT_EQ(two[0], &s.pawn->GetCollider());
    EXPECT_EQ(two[1], s.trigger);
    EXPECT_EQ(s.world.SphereOverlap({7.5f, 0.0f, 1.0f}, 3.3f, found), 3);
    EXPECT_EQ(found[2], &s.ball->GetCollider());

    // A destroyed owner's collider is left out.
    auto liveness = std::make_shared<Engine::Liveness>();
    s.pawn->GetCollider().SetOwner({nullptr, liveness});
    EXPECT_EQ(s.world.SphereOverlap({5.0f, 0.0f, 0.0f}, 1.0f, found), 0);
}

TEST(Queries, AllocateNothingOnceWarm) {
    QueryScene s;
    RaycastHit hit, hits[5];
    Collider* found[5];
    auto queries = [&] {
        s.world.Raycast({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, INFINITY, hit);
        s.world.RaycastAll({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, INFINITY, hits);
        s.world.SphereCastAll({5.1f, 0.0f, 0.0f}, 0.5f, {1.0f, 0.0f, 0.0f}, INFINITY, hits);
        s.world.SphereOverlap({5.0f, 0.0f, 1.0f}, 3.0f, found);
        s.world.CapsuleOverlap({5.0f, -0.5f, 2.5f}, {5.0f, 0.5f, 2.5f}, 0.4f, found);
    };
    btAlignedAllocSetCustom(CountingMalloc, PlainFree);
    queries();  // warm-up: Bullet's algorithm pools
    gAllocations = 0;
    queries();
    const int counted = gAllocations;
    btAlignedAllocSetCustom(nullptr, nullptr);
    EXPECT_EQ(counted, 0);
}

TEST(Queries, SeeTeleportsBeforeTheNextStep) {
    QueryScene s;
    RaycastHit hit;
    // Static wall moved: rays meet it at its new place at once.
    s.wall->SetPose({8.0f, 0.0f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    ASSERT_TRUE(s.world.Raycast({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 100.0f, hit, 1u << kObstacle));
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
    // A body teleported off the line no longer blocks it.
    s.pawn->SetPosition({5.0f, 0.0f, -20.0f});
    ASSERT_TRUE(s.world.Raycast({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 100.0f, hit));
    EXPECT_EQ(hit.collider, s.wall);
}

// The small-world queries walk colliders listed by layer; the list must
// follow every collider that joins, changes layer or leaves.
TEST(Queries, SeeCollidersCreatedMovedToAnotherLayerOrDestroyed) {
    QueryScene s;
    RaycastHit hits[4];
    Collider* found[4] = {};
    auto cast = [&](int layer) {
        return s.world.SphereCastAll({0.0f, 0.0f, 0.0f}, 0.5f, {1.0f, 0.0f, 0.0f}, 100.0f, hits, 1u << layer);
    };
    auto overlap = [&](int layer) { return s.world.SphereOverlap({5.0f, 0.0f, 0.0f}, 1.0f, found, 1u << layer); };
    Collider& pawn = s.pawn->GetCollider();
    ASSERT_EQ(cast(kPawn), 1);
    ASSERT_EQ(overlap(kPawn), 1);

    pawn.SetLayer(kBall);
    EXPECT_EQ(cast(kPawn), 0);
    EXPECT_EQ(overlap(kPawn), 0);
    ASSERT_EQ(cast(kBall), 1);
    EXPECT_EQ(hits[0].collider, &pawn);
    ASSERT_EQ(overlap(kBall), 1);
    EXPECT_EQ(found[0], &pawn);

    Collider& added = s.world.CreateStaticCollider(Desc(ColliderShape::Sphere(0.5f), kPawn), {5.0f, 0.0f, 0.5f});
    ASSERT_EQ(cast(kPawn), 1);
    EXPECT_EQ(hits[0].collider, &added);
    ASSERT_EQ(overlap(kPawn), 1);
    EXPECT_EQ(found[0], &added);

    s.world.Destroy(added);
    EXPECT_EQ(cast(kPawn), 0);
    EXPECT_EQ(overlap(kPawn), 0);
}

// Casts and overlaps keep each sphere or capsule between queries; a
// teleport, a step and a new shape must each reach the next query.
TEST(Queries, SphereCastsSeeTheRoundShapeAfterTeleportStepAndNewShape) {
    QueryScene s;
    s.pawn->SetPosition({5.0f, 0.0f, -20.0f});  // pawn to the side, the ball on the line
    s.ball->SetPosition({5.0f, 0.0f, 0.0f});
    s.world.SetGravity({0.0f, 0.0f, 0.0f});
    RaycastHit hits[4];
    auto nearest = [&] {
        const int n = s.world.SphereCastAll({0.0f, 0.0f, 0.0f}, 0.5f, {1.0f, 0.0f, 0.0f}, 100.0f, hits, 1u << kBall);
        return n == 1 ? hits[0].distance : -1.0f;
    };
    EXPECT_NEAR(nearest(), 4.25f, 1e-4f);
    s.ball->SetPosition({7.0f, 0.0f, 0.0f});
    EXPECT_NEAR(nearest(), 6.25f, 1e-4f) << "teleport";
    s.ball->SetVelocity({10.0f, 0.0f, 0.0f});
    s.world.Step(0.1f);
    EXPECT_NEAR(nearest(), s.ball->GetPosition().x - 0.75f, 1e-4f) << "step";
    const float x = s.ball->GetPosition().x;
    s.ball->GetCollider().SetShape(ColliderShape::Sphere(1.0f));
    EXPECT_NEAR(nearest(), x - 1.5f, 1e-4f) << "new shape";
}
