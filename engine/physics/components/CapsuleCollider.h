#pragma once
// A capsule along one local axis; `height` runs tip to tip including both
// caps. The height scales with that axis, the radius with the larger of the
// other two.
#include "engine/physics/components/Collider.h"

namespace Engine {

class CapsuleCollider final : public Collider {
public:
    float GetRadius() const { return _radius; }
    void SetRadius(float radius);
    float GetHeight() const { return _height; }
    void SetHeight(float height);
    Physics::Axis GetDirection() const { return _direction; }
    void SetDirection(Physics::Axis direction);

    Physics::ColliderShape MakeShape(const glm::vec3& scale) const override;

    static void DescribeFields(auto& t) {
        Collider::DescribeFields(t);
        t.Field("radius", &CapsuleCollider::_radius)
            .Field("height", &CapsuleCollider::_height)
            .Field("direction", &CapsuleCollider::_direction);
    }

private:
    float _radius = 0.5f;
    float _height = 2.0f;
    Physics::Axis _direction = Physics::Axis::Y;  // "X", "Y", "Z" or 0..2 in templates
};

}  // namespace Engine

template <>
struct Engine::EnumNames<Engine::Physics::Axis> {
    static const std::vector<std::pair<Engine::Physics::Axis, std::string_view>>& Get() {
        static const std::vector<std::pair<Engine::Physics::Axis, std::string_view>> names{
            {Engine::Physics::Axis::X, "X"},
            {Engine::Physics::Axis::Y, "Y"},
            {Engine::Physics::Axis::Z, "Z"}};
        return names;
    }
};
