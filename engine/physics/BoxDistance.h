#pragma once
// A segment against a box in closed form, in the box's own frame: the
// nearest points of the two while apart, the deepest point of the segment
// while it is inside. A sphere or a capsule against a box is this with the
// radius taken off, so the pitch's most frequent pairs (pawns and ball on
// the ground, against the walls) need no iterative convex test. Internal to
// engine/physics.
#include <glm/vec3.hpp>

namespace Engine::Physics {

struct SegmentBoxResult {
    // Gap between the segment and the box surface; negative while the
    // segment is inside, by how deep its deepest point sits.
    double distance = 0.0;
    glm::dvec3 onSegment{0.0};  // the segment's nearest (or deepest) point
    glm::dvec3 onBox{0.0};      // the nearest point of the box's surface to it
    glm::dvec3 normal{0.0};     // unit, from the box toward the segment
};

namespace detail {
// SegmentToBox with or without its shortcuts for a point and for a segment
// along one axis outside one face; tests hold the two equal to the bit.
SegmentBoxResult SegmentToBox(const glm::dvec3& a, const glm::dvec3& b, const glm::dvec3& half, bool shortcut);
}  // namespace detail

// The segment a-b (a == b for a point) against the box of half extents
// `half` centred at the origin, axes aligned.
inline SegmentBoxResult SegmentToBox(const glm::dvec3& a, const glm::dvec3& b, const glm::dvec3& half) {
    return detail::SegmentToBox(a, b, half, true);
}

}  // namespace Engine::Physics
