#pragma once
// An axis-aligned box: the extent colliders report in world space, and a
// mesh its vertices span in mesh space.
#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace Engine {

struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};  // half the size on each axis, never negative

    glm::vec3 GetMin() const { return center - extents; }
    glm::vec3 GetMax() const { return center + extents; }
    glm::vec3 GetSize() const { return extents * 2.0f; }
    // Inclusive on every face, on all three axes.
    bool Contains(const glm::vec3& p) const {
        const glm::vec3 lo = GetMin(), hi = GetMax();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }

    static Bounds FromMinMax(const glm::vec3& lo, const glm::vec3& hi) {
        return Bounds{(lo + hi) * 0.5f, glm::abs(hi - lo) * 0.5f};
    }
};

}  // namespace Engine
