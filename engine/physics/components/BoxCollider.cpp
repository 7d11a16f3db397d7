/*
 * Builds the box's physics shape on demand, applying the scale's magnitude to the size but its
 * sign to the center.
 */
#include "engine/physics/components/BoxCollider.h"

#include <glm/common.hpp>

namespace Engine {

void BoxCollider::SetSize(const glm::vec3& size) {
    _size = size;
    ShapeChanged();
}

Physics::ColliderShape BoxCollider::MakeShape(const glm::vec3& scale) const {
    return Physics::ColliderShape::Box(_size * glm::abs(scale), GetCenter() * scale);
}

}  // namespace Engine
