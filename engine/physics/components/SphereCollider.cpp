/*
 * Builds the sphere's shape from its radius and centre.
 */
#include "engine/physics/components/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

Physics::ColliderShape SphereCollider::MakeShape(const glm::vec3& scale) const {
    // The absolute values let mirrored axes count: scale (-3, 1, 2) with radius 0.5 gives 1.5.
    const float s = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return Physics::ColliderShape::Sphere(_radius * s, GetCenter() * scale);
}

}  // namespace Engine
