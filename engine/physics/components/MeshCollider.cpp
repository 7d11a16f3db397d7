/*
 * Holds a triangle mesh and builds its physics shape from a scaled copy, leaving the stored
 * vertices untouched.
 */
#include "engine/physics/components/MeshCollider.h"

namespace Engine {

void MeshCollider::SetMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices) {
    _vertices = std::move(vertices);
    _indices = std::move(indices);
    ShapeChanged();
}

Physics::ColliderShape MeshCollider::MakeShape(const glm::vec3& scale) const {
    std::vector<glm::vec3> scaled;
    scaled.reserve(_vertices.size());
    // The centre is added before scaling: vertex 1, centre 2, scale 3 gives 9.
    for (const glm::vec3& v : _vertices) scaled.push_back((v + GetCenter()) * scale);
    return Physics::ColliderShape::Mesh(std::move(scaled), _indices);
}

}  // namespace Engine
