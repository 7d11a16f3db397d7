#pragma once
// Spheres and capsules in closed form, for the queries: both are the points
// within a radius of a segment, so a sphere swept against either is a ray
// against the same segment with the radii summed, and an overlap is a
// segment-to-segment distance. Exact where Bullet's general convex tests
// iterate to a tolerance, and several times cheaper. Internal to
// engine/physics.
#include <glm/vec3.hpp>

class btCollisionObject;

namespace Engine::Physics {

// The points within `radius` of the segment a-b (a == b for a sphere), in
// world space. Worked in double so that near-parallel sweeps keep their
// digits.
struct RoundShape {
    glm::dvec3 a{0.0};
    glm::dvec3 b{0.0};
    double radius = 0.0;

    static RoundShape Sphere(const glm::dvec3& center, double radius) { return {center, center, radius}; }

    // The shape of a Bullet object holding a sphere or a capsule, directly or
    // as the one child of a compound, at the object's current pose. False for
    // every other shape (boxes, meshes), which keep Bullet's tests.
    static bool Of(const btCollisionObject& object, RoundShape& out);
};

// Where a swept sphere first touches a shape.
struct RoundContact {
    double distance = 0.0;   // along the sweep
    glm::dvec3 point{0.0};   // on the shape's surface
    glm::dvec3 normal{0.0};  // unit, from the shape toward the sphere's centre
};

// Squared distance between the segments p1-q1 and p2-q2; either may be a point.
double SegmentDistance2(const glm::dvec3& p1, const glm::dvec3& q1, const glm::dvec3& p2, const glm::dvec3& q2);

// True when the two touch or overlap.
bool Overlaps(const RoundShape& x, const RoundShape& y);

// A sphere of `radius` centred at `origin` moved along the unit `direction`
// for up to `length`; false when it never touches `target`. Expects the
// sphere not to overlap `target` at the origin (test Overlaps first).
bool SweepSphere(const glm::dvec3& origin, double radius, const glm::dvec3& direction, double length,
                 const RoundShape& target, RoundContact& contact);

}  // namespace Engine::Physics
