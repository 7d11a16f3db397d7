#pragma once
// A box of full extents `size` around `center`, scaled per axis.
#include "engine/physics/components/Collider.h"

namespace Engine {

class BoxCollider final : public Collider {
public:
    const glm::vec3& GetSize() const { return _size; }
    void SetSize(const glm::vec3& size);

    Physics::ColliderShape MakeShape(const glm::vec3& scale) const override;

    static void DescribeFields(auto& t) {
        Collider::DescribeFields(t);
        t.Field("size", &BoxCollider::_size);
    }

private:
    glm::vec3 _size{1.0f};
};

}  // namespace Engine
