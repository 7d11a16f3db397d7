#pragma once
// A sphere around `center`; the radius scales with the largest axis of the
// object's lossy scale.
#include "engine/physics/components/Collider.h"

namespace Engine {

class SphereCollider final : public Collider {
public:
    float GetRadius() const { return _radius; }
    void SetRadius(float radius);

    Physics::ColliderShape MakeShape(const glm::vec3& scale) const override;

    static void DescribeFields(auto& t) {
        Collider::DescribeFields(t);
        t.Field("radius", &SphereCollider::_radius);
    }

private:
    float _radius = 0.5f;
};

}  // namespace Engine
