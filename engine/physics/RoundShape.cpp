#include "engine/physics/RoundShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <glm/geometric.hpp>

namespace Engine::Physics {

namespace {

glm::dvec3 ToDouble(const btVector3& v) {
    return glm::dvec3(v.x(), v.y(), v.z());
}


glm::dvec3 ClosestOnSegment(const glm::dvec3& p, const glm::dvec3& a, const glm::dvec3& b) {
    const glm::dvec3 m = b - a;
    const double mm = glm::dot(m, m);
    if (mm <= 0.0) return a;
    return a + m * std::clamp(glm::dot(p - a, m) / mm, 0.0, 1.0);
}

// Entry distance of the ray into the ball, or infinity. The ray starts
// outside it. Always inlined: every sphere cast against a capsule calls it
// twice, and the call cost as much as the test.
[[gnu::always_inline]] inline double RayBall(const glm::dvec3& origin, const glm::dvec3& direction,
                                             const glm::dvec3& center, double radius) {
    const glm::dvec3 w = origin - center;
    const double b = glm::dot(w, direction);
    const double c = glm::dot(w, w) - radius * radius;
    if (b > 0.0) return std::numeric_limits<double>::infinity();  // moving away
    const double disc = b * b - c;
    if (disc < 0.0) return std::numeric_limits<double>::infinity();
    return std::max(0.0, -b - std::sqrt(disc));
}

// Entry distance of the ray into the side of the cylinder around a-b, or
// infinity. The caps are left to the balls at either end, which contain
// them: a ray entering through a cap has entered a ball no later.
double RayCylinderSide(const glm::dvec3& origin, const glm::dvec3& direction, const glm::dvec3& a,
                       const glm::dvec3& b, double radius) {
    const glm::dvec3 m = b - a;
    const glm::dvec3 w = origin - a;
    const double mm = glm::dot(m, m);
    const double md = glm::dot(m, direction);
    const double mw = glm::dot(m, w);
    // |perpendicular part of w + t d|^2 = radius^2, times mm.
    const double qa = mm - md * md;
    const double qb = mm * glm::dot(w, direction) - mw * md;
    const double qc = mm * (glm::dot(w, w) - radius * radius) - mw * mw;
    if (qa <= 0.0) return std::numeric_limits<double>::infinity();  // along the axis: only the balls
    const double disc = qb * qb - qa * qc;
    if (disc < 0.0) return std::numeric_limits<double>::infinity();
    const double t = (-qb - std::sqrt(disc)) / qa;
    if (t < 0.0) return std::numeric_limits<double>::infinity();  // inside the infinite cylinder, past a cap
    const double along = mw + t * md;
    if (along < 0.0 || along > mm) return std::numeric_limits<double>::infinity();
    return t;
}

}  // namespace

// Squared distance between the segments p1-q1 and p2-q2; either may be a
// point. Clamps the parameters of the infinite lines' closest points, then
// re-solves the other one against the clamped value.
double SegmentDistance2(const glm::dvec3& p1, const glm::dvec3& q1, const glm::dvec3& p2,
                        const glm::dvec3& q2) {
    const glm::dvec3 d1 = q1 - p1;
    const glm::dvec3 d2 = q2 - p2;
    const glm::dvec3 r = p1 - p2;
    const double a = glm::dot(d1, d1);
    const double e = glm::dot(d2, d2);
    const double f = glm::dot(d2, r);
    double s = 0.0;
    double t = 0.0;
    if (a <= 0.0 && e <= 0.0) return glm::dot(r, r);
    if (a <= 0.0) {
        t = std::clamp(f / e, 0.0, 1.0);
    } else {
        const double c = glm::dot(d1, r);
        if (e <= 0.0) {
            s = std::clamp(-c / a, 0.0, 1.0);
        } else {
            const double b = glm::dot(d1, d2);
            const double denom = a * e - b * b;  // 0 for parallel segments: any s will do
            s = denom > 0.0 ? std::clamp((b * f - c * e) / denom, 0.0, 1.0) : 0.0;
            t = (b * s + f) / e;
            if (t < 0.0) {
                t = 0.0;
                s = std::clamp(-c / a, 0.0, 1.0);
            } else if (t > 1.0) {
                t = 1.0;
                s = std::clamp((b - c) / a, 0.0, 1.0);
            }
        }
    }
    const glm::dvec3 between = (p1 + d1 * s) - (p2 + d2 * t);
    return glm::dot(between, between);
}

bool RoundShape::Of(const btCollisionObject& object, RoundShape& out) {
    const btCollisionShape* shape = object.getCollisionShape();
    btTransform pose = object.getWorldTransform();
    if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        if (compound->getNumChildShapes() != 1) return false;
        pose = pose * compound->getChildTransform(0);
        shape = compound->getChildShape(0);
    }
    switch (shape->getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE: {
            const auto* sphere = static_cast<const btSphereShape*>(shape);
            out = Sphere(ToDouble(pose.getOrigin()), sphere->getRadius());
            return true;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto* capsule = static_cast<const btCapsuleShape*>(shape);
            btVector3 half(0, 0, 0);
            half[capsule->getUpAxis()] = capsule->getHalfHeight();
            out.a = ToDouble(pose * -half);
            out.b = ToDouble(pose * half);
            out.radius = capsule->getRadius();
            return true;
        }
        default:
            return false;
    }
}

bool Overlaps(const RoundShape& x, const RoundShape& y) {
    const double reach = x.radius + y.radius;
    if (x.a == x.b) {
        // A sphere against a capsule (every sphere cast's start): the steps
        // SegmentDistance2 takes for a point, without those that vanish.
        const glm::dvec3 d2 = y.b - y.a;
        const glm::dvec3 r = x.a - y.a;
        const double e = glm::dot(d2, d2);
        if (e > 0.0) {
            const double t = std::clamp(glm::dot(d2, r) / e, 0.0, 1.0);
            const glm::dvec3 between = x.a - (y.a + d2 * t);
            return glm::dot(between, between) <= reach * reach;
        }
    }
    return SegmentDistance2(x.a, x.b, y.a, y.b) <= reach * reach;
}

bool SweepSphere(const glm::dvec3& origin, double radius, const glm::dvec3& direction, double length,
                 const RoundShape& target, RoundContact& contact) {
    const double reach = target.radius + radius;
    double distance = RayBall(origin, direction, target.a, reach);
    if (target.b != target.a) {
        distance = std::min(distance, RayBall(origin, direction, target.b, reach));
        distance = std::min(distance, RayCylinderSide(origin, direction, target.a, target.b, reach));
    }
    if (!(distance <= length)) return false;
    const glm::dvec3 center = origin + direction * distance;
    const glm::dvec3 axis = ClosestOnSegment(center, target.a, target.b);
    const glm::dvec3 out = center - axis;
    const double outLength = glm::length(out);
    contact.distance = distance;
    contact.normal = outLength > 0.0 ? out / outLength : -direction;
    contact.point = axis + contact.normal * target.radius;
    return true;
}

}  // namespace Engine::Physics
