#pragma once
// The local placement of one bone (relative to its parent bone), the unit
// that clips sample, layers blend and the Animator writes into Transforms.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace Engine {

struct BonePose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // unit length
    glm::vec3 scale{1.0f};

    // Translation * rotation * scale, as Transform builds its local matrix.
    glm::mat4 ToMatrix() const;
};

// Shortest-path spherical interpolation; falls back to a normalised lerp when
// the two rotations are almost equal (where slerp divides by ~0).
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);

// Component-wise blend from `a` (t = 0) to `b` (t = 1).
BonePose Blend(const BonePose& a, const BonePose& b, float t);

}  // namespace Engine
