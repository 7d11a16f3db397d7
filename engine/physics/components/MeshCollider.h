#pragma once
// A static triangle mesh (arena bounds, walls): vertices in the object's
// local frame and three indices per triangle. It may sit on a kinematic body
// but not on a dynamic one (that is logged and leaves it out of the scene).
#include <cstdint>
#include <vector>

#include "engine/physics/components/Collider.h"

namespace Engine {

class MeshCollider final : public Collider {
public:
    const std::vector<glm::vec3>& GetVertices() const { return _vertices; }
    const std::vector<std::uint32_t>& GetIndices() const { return _indices; }
    // Replaces the mesh; indices are checked when the shape is built.
    void SetMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices);

    Physics::ColliderShape MakeShape(const glm::vec3& scale) const override;

    static void DescribeFields(auto& t) {
        Collider::DescribeFields(t);
        t.Field("vertices", &MeshCollider::_vertices).Field("indices", &MeshCollider::_indices);
    }

private:
    std::vector<glm::vec3> _vertices;
    std::vector<std::uint32_t> _indices;
};

}  // namespace Engine
