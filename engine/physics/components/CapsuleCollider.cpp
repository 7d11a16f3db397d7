/*
 * Holds a capsule's dimensions, reports each change through ShapeChanged, and builds the scaled
 * physics shape on request.
 */
#include "engine/physics/components/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(Physics::Axis direction) {
    _direction = direction;
    ShapeChanged();
}

Physics::ColliderShape CapsuleCollider::MakeShape(const glm::vec3& scale) const {
    const int along = static_cast<int>(_direction);
    const glm::vec3 s = glm::abs(scale);
    // The modulo picks the two axes other than `along`: for Y (1) they are 2 and 0, so scale (2,
    // 3, -4) gives across 4.
    const float across = std::max(s[(along + 1) % 3], s[(along + 2) % 3]);
    return Physics::ColliderShape::Capsule(_radius * across, _height * s[along], _direction,
                                           GetCenter() * scale);
}

}  // namespace Engine
