#pragma once
// The geometry of one collider in its owner's local frame. Sizes follow the
// game-engine conventions: a box's `size` is its full extent, a capsule's
// `height` runs tip to tip including both caps (a height below 2 x radius is
// a sphere). `center` offsets the shape from the body's origin; the body's
// centre of mass stays at its origin.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace Engine::Physics {

enum class ShapeType { Sphere, Capsule, Box, Mesh };
enum class Axis { X = 0, Y = 1, Z = 2 };

struct ColliderShape {
    ShapeType type = ShapeType::Sphere;
    float radius = 0.5f;           // sphere, capsule
    float height = 2.0f;           // capsule, tip to tip
    Axis axis = Axis::Y;           // capsule direction
    glm::vec3 size{1.0f};          // box, full extents
    glm::vec3 center{0.0f};        // local offset of the shape
    std::vector<glm::vec3> vertices;        // mesh
    std::vector<std::uint32_t> indices;     // mesh, three per triangle

    static ColliderShape Sphere(float radius, glm::vec3 center = glm::vec3(0.0f));
    static ColliderShape Capsule(float radius, float height, Axis axis = Axis::Y, glm::vec3 center = glm::vec3(0.0f));
    static ColliderShape Box(glm::vec3 size, glm::vec3 center = glm::vec3(0.0f));
    // A triangle mesh, for static colliders and kinematic bodies only.
    static ColliderShape Mesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices);

    // Throws std::invalid_argument on sizes that are not positive and finite,
    // and on meshes without triangles or with indices out of range.
    void Validate() const;
};

}  // namespace Engine::Physics
