// Sphere casts and overlaps against spheres and capsules are answered in
// closed form; these tests hold them to Bullet's general convex tests on the
// same geometry, and to a few hand-worked contacts.
#include <memory>
#include <random>

#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "PhysicsScene.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/RoundShape.h"

namespace {

using namespace PhysicsTest;

// One shape alone in a bare Bullet world, queried the way Bullet answers.
struct BulletReference {
    // Members are initialised in the order they are declared, and the world is handed the
    // addresses of the three above it, so it must come after them.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    std::unique_ptr<btConvexShape> shape;
    btCollisionObject object;

    BulletReference(const ColliderShape& s, const glm::vec3& position, const glm::quat& rotation) {
        // A collider's height includes both round caps, while Bullet's capsules take only the
        // length between the cap centres. Radius 0.5 and height 2 give 1; radius 0.7 and height 1
        // give -0.4, which leaves no straight part and so becomes a sphere.
        const float between = s.height - 2.0f * s.radius;
        if (s.type == ShapeType::Sphere || between <= 0.0f)
            shape = std::make_unique<btSphereShape>(s.radius);
        else if (s.axis == Axis::X)
            shape = std::make_unique<btCapsuleShapeX>(s.radius, between);
        else if (s.axis == Axis::Z)
            shape = std::make_unique<btCapsuleShapeZ>(s.radius, between);
        else
            shape = std::make_unique<btCapsuleShape>(s.radius, between);
        btTransform offset;
        offset.setIdentity();
        offset.setOrigin(ToBt(s.center));
        // Bullet stores the bare pointer, so the shape is held in a member that lives as long as
        // the object.
        object.setCollisionShape(shape.get());
        // The centre offset is multiplied on the right, so it is turned by the rotation before the
        // position is added, as a point in the collider's own frame should be.
        object.setWorldTransform(ToBt(position, rotation) * offset);
        world.addCollisionObject(&object);
    }

    // Reports whether a query shape at a given pose meets the stored object. The probe is never
    // added to the world; contactTest runs it against what is there and hands each contact point
    // to the callback.
    bool Touches(btConvexShape& query, const btTransform& at) {
        struct Touch : btCollisionWorld::ContactResultCallback {
            bool touching = false;
            btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                                     const btCollisionObjectWrapper*, int, int) override {
                // Bullet can report points that are still slightly apart, so only a distance of
                // zero or less counts. One such point among several is enough.
                touching = touching || cp.getDistance() <= 0;
                return 0;
            }
        } cb;
        btCollisionObject probe;
        probe.setCollisionShape(&query);
        probe.setWorldTransform(at);
        world.contactTest(&probe, cb);
        return cb.touching;
    }

    // The same answer PhysicsWorld::SphereCastAll gives for one collider.
    bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, float length,
                    RaycastHit& hit) {
        btSphereShape sphere(radius);
        btTransform from;
        from.setIdentity();
        from.setOrigin(ToBt(origin));
        // A start overlap is settled before the sweep, because it has its own answer: distance 0,
        // the origin as the point and a normal straight back along the direction.
        if (Touches(sphere, from)) {
            hit.point = origin;
            hit.normal = -direction;
            hit.distance = 0.0f;
            return true;
        }
        btTransform to = from;
        to.setOrigin(ToBt(origin + direction * length));
        // The direction must have unit length, or the end point and the distance computed from the
        // hit fraction would not be in metres.
        btCollisionWorld::ClosestConvexResultCallback cb(from.getOrigin(), to.getOrigin());
        world.convexSweepTest(&sphere, from, to, cb);
        if (!cb.hasHit()) return false;
        btVector3 normal = cb.m_hitNormalWorld;
        // The normal is made to face the caster, so its sign does not depend on which of the two
        // shapes Bullet measured it from.
        if (normal.dot(ToBt(direction)) > 0) normal = -normal;
        hit.point = ToGlm(cb.m_hitPointWorld);
        hit.normal = ToGlm(normal.normalized());
        // Bullet gives the hit as a fraction of the path, so 0.25 on a cast of 8 m becomes 2 m.
        hit.distance = cb.m_closestHitFraction * length;
        return true;
    }
};

struct Target {
    const char* name;
    ColliderShape shape;
    glm::quat rotation;
    // The kind decides how Place adds the shape: as a static collider, on a free body, or on a
    // body whose x and z rotations are frozen.
    enum Kind { Static, TurningBody, BodyTurningAboutY } kind;
};

// Being away from the origin, this place exposes an answer left in the shape's local frame.
const glm::vec3 kPlace(2.0f, 1.0f, -3.0f);

// The targets cover a sphere, capsules along all three axes, centres on and off the frame's
// origin, and a capsule too short to have a straight part. Both randomised tests run over the
// whole list.
std::vector<Target> Targets() {
    const glm::quat none(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::quat tilted = glm::angleAxis(glm::radians(30.0f), glm::normalize(glm::vec3(0.3f, 0.2f, 1.0f)));
    const glm::quat turned = glm::angleAxis(glm::radians(70.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    return {
        {"sphere", ColliderShape::Sphere(0.6f), none, Target::Static},
        {"upright capsule", ColliderShape::Capsule(0.5f, 2.0f), none, Target::Static},
        {"tilted capsule along x", ColliderShape::Capsule(0.4f, 3.0f, Axis::X), tilted, Target::Static},
        {"capsule along z off its frame", ColliderShape::Capsule(0.85f, 2.2f, Axis::Z, {0.3f, 0.5f, -0.2f}),
         tilted, Target::Static},
        {"short capsule: a sphere", ColliderShape::Capsule(0.7f, 1.0f), none, Target::Static},
        {"pawn off centre on a turning body",
         ColliderShape::Capsule(0.85f, 2.0f, Axis::Y, {0.0f, 1.0f, 0.2f}), turned, Target::TurningBody},
        {"pawn on a body turning about y only",
         ColliderShape::Capsule(0.85f, 2.0f, Axis::Y, {0.0f, 1.0f, 0.0f}), turned, Target::BodyTurningAboutY},
    };
}

// Puts the target at kPlace in the world under test. The worlds here are never stepped, so a body
// stays exactly where it was put and the Bullet reference built from its pose remains valid.
Collider& Place(PhysicsWorld& world, const Target& t) {
    if (t.kind == Target::Static) return world.CreateStaticCollider(Desc(t.shape), kPlace, t.rotation);
    RigidbodyDesc body = BodyAt(kPlace, false, false);
    body.rotation = t.rotation;
    if (t.kind == Target::BodyTurningAboutY)
        body.constraints = RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ;
    return world.CreateRigidbody(body, Desc(t.shape)).GetCollider();
}

// Bullet's iterative tests stop short of the surface by a tolerance, so a
// contact within this band of grazing (or of touching at the start) may go
// either way; such draws are skipped.
constexpr double kBand = 0.01;

bool Grazes(const RoundShape& target, const RoundShape& query) {
    RoundShape inner = target, outer = target;
    inner.radius -= kBand;
    outer.radius += kBand;
    return Overlaps(outer, query) != Overlaps(inner, query);
}

// Converts the collider to a world-space RoundShape by way of a temporary Bullet object. The
// result serves only to screen out grazing draws; the expected answers come from Bullet.
RoundShape ShapeOf(const Collider& collider, const Target& t) {
    BulletReference reference(t.shape, collider.GetPosition(), collider.GetRotation());
    RoundShape shape;
    EXPECT_TRUE(RoundShape::Of(reference.object, shape));
    return shape;
}

TEST(RoundShapeQueries, SphereCastsMatchBulletsSweepOnSpheresAndCapsules) {
    // The fixed seed makes a failing draw number repeatable with the same build. Another compiler
    // or standard library may produce different draws.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> around(-4.0f, 4.0f), near(-1.5f, 1.5f), radii(0.1f, 1.5f),
        lengths(0.5f, 9.0f);
    for (const Target& t : Targets()) {
        SCOPED_TRACE(t.name);
        PhysicsWorld world;
        Collider& collider = Place(world, t);
        BulletReference reference(t.shape, collider.GetPosition(), collider.GetRotation());
        const RoundShape target = ShapeOf(collider, t);
        int hits = 0, misses = 0, starts = 0;
        for (int draw = 0; draw < 400; ++draw) {
            const glm::vec3 origin = kPlace + glm::vec3(around(random), around(random), around(random));
            // Aiming at a point near the target, not in a random direction, is what brings enough
            // casts to a hit.
            const glm::vec3 aim = kPlace + glm::vec3(near(random), near(random), near(random));
            const glm::vec3 direction = glm::normalize(aim - origin);
            const float radius = radii(random), length = lengths(random);
            const glm::dvec3 o(origin);
            // The space swept by a moving sphere is a capsule from its start to its end, so the
            // cast hits exactly when this capsule overlaps the target. Grazing is checked for the
            // whole sweep, which decides hit or miss, and for the starting sphere, which decides a
            // start overlap.
            const RoundShape swept{o, o + glm::dvec3(direction) * double(length), radius};
            if (Grazes(target, swept) || Grazes(target, RoundShape::Sphere(o, radius))) continue;

            // There is room for two hits although one collider exists, so a collider reported
            // twice shows up in the count.
            RaycastHit expected, found[2];
            const bool hit = reference.SphereCast(origin, radius, direction, length, expected);
            const int count = world.SphereCastAll(origin, radius, direction, length, found);
            // The count must be settled before found[0] is read, hence the assertion that ends the
            // test.
            ASSERT_EQ(count, hit ? 1 : 0) << "draw " << draw;
            if (!hit) {
                ++misses;
                continue;
            }
            expected.distance == 0.0f ? ++starts : ++hits;
            EXPECT_EQ(found[0].collider, &collider);
            EXPECT_NEAR(found[0].distance, expected.distance, 0.01f) << "draw " << draw;
            EXPECT_LT(glm::distance(found[0].point, expected.point), 0.02f) << "draw " << draw;
            EXPECT_LT(glm::distance(found[0].normal, expected.normal), 0.02f) << "draw " << draw;
            EXPECT_NEAR(glm::length(found[0].normal), 1.0f, 1e-5f);
        }
        // The draws reach all three outcomes.
        EXPECT_GT(hits, 100);
        // These minimums also guard the screening: if Grazes skipped nearly everything, the
        // comparisons above would pass without testing anything.
        EXPECT_GT(misses, 50);
        EXPECT_GT(starts, 5);
    }
}

TEST(RoundShapeQueries, OverlapsMatchBulletsContactTestOnSpheresAndCapsules) {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> around(-2.0f, 2.0f), radii(0.05f, 1.2f), half(0.0f, 1.5f);
    for (const Target& t : Targets()) {
        SCOPED_TRACE(t.name);
        PhysicsWorld world;
        Collider& collider = Place(world, t);
        BulletReference reference(t.shape, collider.GetPosition(), collider.GetRotation());
        const RoundShape target = ShapeOf(collider, t);
        int touching = 0, apart = 0;
        for (int draw = 0; draw < 400; ++draw) {
            const glm::vec3 center = kPlace + glm::vec3(around(random), around(random), around(random));
            const glm::vec3 axis = glm::normalize(glm::vec3(around(random), around(random), around(random)));
            const float radius = radii(random), between = half(random);
            // Here between is half the segment, measured from the centre to each end, so Bullet's
            // capsule below is given twice that.
            const glm::vec3 p0 = center - axis * between, p1 = center + axis * between;
            const RoundShape sphere = RoundShape::Sphere(glm::dvec3(center), radius);
            const RoundShape capsule{glm::dvec3(p0), glm::dvec3(p1), radius};
            Collider* found[2];

            // The sphere and the capsule are screened separately, so one draw can add two results
            // to the tallies, one or none.
            if (!Grazes(target, sphere)) {
                btSphereShape probe(radius);
                const bool expected = reference.Touches(probe, ToBt(center, glm::quat(1, 0, 0, 0)));
                EXPECT_EQ(world.SphereOverlap(center, radius, found), expected ? 1 : 0)
                    << "sphere, draw " << draw;
                expected ? ++touching : ++apart;
            }
            if (!Grazes(target, capsule) && between > 0.01f) {
                btCapsuleShape probe(radius, 2.0f * between);
                // Bullet's plain capsule lies along its local y axis, so the shortest turn from y
                // onto the drawn axis lines it up with p0 and p1.
                const btTransform along(shortestArcQuat(btVector3(0, 1, 0), ToBt(axis)), ToBt(center));
                const bool expected = reference.Touches(probe, along);
                EXPECT_EQ(world.CapsuleOverlap(p0, p1, radius, found), expected ? 1 : 0)
                    << "capsule, draw " << draw;
                expected ? ++touching : ++apart;
            }
        }
        EXPECT_GT(touching, 50);
        EXPECT_GT(apart, 100);
    }
}

// Worked by hand: a 0.5 sphere along +x toward an upright capsule of radius
// 0.5 at x = 5 whose segment runs y -0.5..0.5.
TEST(RoundShapeQueries, ContactsLieOnTheSurfaceFacingTheCaster) {
    PhysicsWorld world;
    Collider& capsule =
        world.CreateStaticCollider(Desc(ColliderShape::Capsule(0.5f, 2.0f)), {5.0f, 0.0f, 0.0f});
    // Contact begins when the sphere's centre is 1.0, the sum of the radii, from the segment.
    // Beside the axis at z = 0.6 that is sqrt(1 - 0.36) = 0.8 before x = 5, so the distance is
    // 4.2, the normal (-0.8, 0, 0.6) and the point half a metre from the axis along it.
    struct Case {
        const char* name;
        // The last row passes a direction of length 2 and still expects 1.5 m, from y = -3 to y =
        // -1.5, so the cast has to normalise what it is given.
        glm::vec3 origin, direction;
        float distance;
        glm::vec3 point, normal;
    } cases[] = {
        {"side, head on",
         {0.0f, 0.0f, 0.0f},
         {1.0f, 0.0f, 0.0f},
         4.0f,
         {4.5f, 0.0f, 0.0f},
         {-1.0f, 0.0f, 0.0f}},
        {"side, beside the axis",
         {0.0f, 0.0f, 0.6f},
         {1.0f, 0.0f, 0.0f},
         5.0f - 0.8f,
         {4.6f, 0.0f, 0.3f},
         {-0.8f, 0.0f, 0.6f}},
        {"top cap from above",
         {5.0f, 4.0f, 0.0f},
         {0.0f, -1.0f, 0.0f},
         2.5f,
         {5.0f, 1.0f, 0.0f},
         {0.0f, 1.0f, 0.0f}},
        {"along the axis from below",
         {5.0f, -3.0f, 0.0f},
         {0.0f, 2.0f, 0.0f},
         1.5f,
         {5.0f, -1.0f, 0.0f},
         {0.0f, -1.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        RaycastHit hits[2];
        ASSERT_EQ(world.SphereCastAll(c.origin, 0.5f, c.direction, 10.0f, hits), 1) << c.name;
        EXPECT_EQ(hits[0].collider, &capsule) << c.name;
        EXPECT_NEAR(hits[0].distance, c.distance, 1e-5f) << c.name;
        EXPECT_LT(glm::distance(hits[0].point, c.point), 1e-5f) << c.name;
        EXPECT_LT(glm::distance(hits[0].normal, c.normal), 1e-5f) << c.name;
    }
    RaycastHit hits[2];
    // Head on, the surfaces meet at exactly 4.0, so a cast of 3.99 must find nothing.
    EXPECT_EQ(world.SphereCastAll({0.0f, 0.0f, 0.0f}, 0.5f, {1.0f, 0.0f, 0.0f}, 3.99f, hits), 0)
        << "just short";
    EXPECT_EQ(world.SphereCastAll({0.0f, 0.0f, 1.01f}, 0.5f, {1.0f, 0.0f, 0.0f}, 10.0f, hits), 0)
        << "just beside";
    // The centre starts 0.9 from the axis, inside the reach of 1.0. It counts as a hit at distance
    // 0 even though the sphere is moving out.
    EXPECT_EQ(world.SphereCastAll({5.9f, 0.0f, 0.0f}, 0.5f, {1.0f, 0.0f, 0.0f}, 10.0f, hits), 1)
        << "start overlap";
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(world.SphereCastAll({7.1f, 0.0f, 0.0f}, 0.5f, {1.0f, 0.0f, 0.0f}, 10.0f, hits), 0)
        << "moving away";
}

}  // namespace

// A sphere against a capsule takes a shorter road than the general segment
// distance; on the boundary both must give the same answer, to the last bit.
TEST(RoundShapeQueries, SphereOnCapsuleOverlapAgreesWithTheSegmentDistance) {
    const RoundShape capsule{{0.0, 0.0, 0.0}, {0.0, 2.0, 0.0}, 0.5};
    const RoundShape tilted{{0.1, 0.3, -0.7}, {1.9, 1.1, 0.4}, 0.35};
    const RoundShape point{{3.0, 1.0, 0.0}, {3.0, 1.0, 0.0}, 0.5};  // a capsule worn down to a sphere
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(-3.0, 3.0);
    for (const RoundShape& target : {capsule, tilted, point}) {
        // Besides random points, the centres include the segment's ends, its middle, points on its
        // line beyond either end, and negative zeros. These are where the nearest point switches
        // between an end and the inside of the segment.
        std::vector<glm::dvec3> centres = {target.a, target.b, (target.a + target.b) * 0.5,
                                           target.a - (target.b - target.a), target.b + (target.b - target.a),
                                           {-0.0, -0.0, -0.0}};
        for (int i = 0; i < 200; ++i) centres.push_back({coordinate(random), coordinate(random), coordinate(random)});
        for (const glm::dvec3& c : centres) {
            // Radii that put the sphere just inside, on and just outside the capsule.
            const double d = std::sqrt(SegmentDistance2(c, c, target.a, target.b)) - target.radius;
            for (double radius : {std::nextafter(d, 0.0), d, std::nextafter(d, 10.0), 0.25, 1.0}) {
                // A centre inside the target makes d negative, for example 0 - 0.5 at an end of
                // the first capsule, and a sphere of that radius has no meaning. The fixed radii
                // 0.25 and 1.0 still cover such centres.
                if (!(radius > 0.0)) continue;
                const RoundShape sphere = RoundShape::Sphere(c, radius);
                const double reach = radius + target.radius;
                // The expectation compares squares, as d has already been rounded by the square
                // root. On the boundary either answer may come out; what matters is that both
                // routes round to the same one.
                EXPECT_EQ(Overlaps(sphere, target), SegmentDistance2(c, c, target.a, target.b) <= reach * reach)
                    << "centre " << c.x << " " << c.y << " " << c.z << " radius " << radius;
            }
        }
    }
}
