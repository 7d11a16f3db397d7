/*
 * Describes collider geometry and checks it before Bullet sees it. The factories fill in the
 * fields their type uses, leave the rest at their defaults and check nothing. Validate is the
 * separate gate, which Collider runs before building a shape.
 */
#include "engine/physics/ColliderShape.h"

#include <cmath>
#include <stdexcept>

namespace Engine::Physics {

namespace {

void RequirePositive(float value, const char* what) {
    // Written as a negated comparison so that NaN fails too; infinity passes it and is caught by
    // isfinite.
    if (!(value > 0.0f) || !std::isfinite(value)) {
        throw std::invalid_argument(std::string("Collider ") + what + " must be positive, got " + std::to_string(value));
    }
}

}  // namespace

ColliderShape ColliderShape::Sphere(float radius, glm::vec3 center) {
    ColliderShape s;
    s.type = ShapeType::Sphere;
    s.radius = radius;
    s.center = center;
    return s;
}

ColliderShape ColliderShape::Capsule(float radius, float height, Axis axis, glm::vec3 center) {
    ColliderShape s;
    s.type = ShapeType::Capsule;
    s.radius = radius;
    s.height = height;
    s.axis = axis;
    s.center = center;
    return s;
}

ColliderShape ColliderShape::Box(glm::vec3 size, glm::vec3 center) {
    ColliderShape s;
    s.type = ShapeType::Box;
    s.size = size;
    s.center = center;
    return s;
}

// Takes both vectors by value and moves them in, so a caller that moves its own avoids a copy. The
// centre stays at zero.
ColliderShape ColliderShape::Mesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices) {
    ColliderShape s;
    s.type = ShapeType::Mesh;
    s.vertices = std::move(vertices);
    s.indices = std::move(indices);
    return s;
}

void ColliderShape::Validate() const {
    switch (type) {
        case ShapeType::Sphere:
            RequirePositive(radius, "radius");
            break;
        case ShapeType::Capsule:
            RequirePositive(radius, "radius");
            // Height is not compared with the radius: radius 0.5 with height 0.6 passes, and
            // BulletShape::Build makes a sphere of it.
            RequirePositive(height, "height");
            break;
        case ShapeType::Box:
            RequirePositive(size.x, "size.x");
            RequirePositive(size.y, "size.y");
            RequirePositive(size.z, "size.z");
            break;
        case ShapeType::Mesh:
            // Empty needs its own test because 0 % 3 is 0. Seven indices leave a remainder of 1
            // and are refused.
            if (indices.empty() || indices.size() % 3 != 0) {
                throw std::invalid_argument("Mesh collider needs a whole number of triangles, got " +
                                            std::to_string(indices.size()) + " indices");
            }
            // At least three indices exist by now, so a mesh without vertices fails on the first
            // one.
            for (std::uint32_t i : indices) {
                if (i >= vertices.size()) {
                    throw std::invalid_argument("Mesh collider index " + std::to_string(i) + " out of range (" +
                                                std::to_string(vertices.size()) + " vertices)");
                }
            }
            // Covers vertices that no triangle uses as well, since Build copies them all.
            for (const glm::vec3& v : vertices) {
                if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
                    throw std::invalid_argument("Mesh collider vertex is not finite");
                }
            }
            break;
    }
    // Applies to every type; zero and negative offsets are valid.
    if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(center.z)) {
        throw std::invalid_argument("Collider center is not finite");
    }
}

}  // namespace Engine::Physics
