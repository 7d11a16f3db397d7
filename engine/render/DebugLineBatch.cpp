/*
 * Turns debug shapes into flat vertex lists, two vertices to a line and three to a triangle, each
 * vertex carrying the colour. Circles are made of AddLine calls, and spheres and cylinders of
 * circles, so wire shapes end up in _lines and solid boxes in _triangles. Both lists grow until
 * Clear.
 */
#include "engine/render/DebugLineBatch.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace Engine {
namespace {
constexpr float kTwoPi = 6.28318530718f;

// Two unit vectors perpendicular to `axis` and to each other.
void Basis(const glm::vec3& axis, glm::vec3& u, glm::vec3& v) {
    // A helper nearly parallel to the axis would give a cross product too short to normalise. Axis
    // (0, 1, 0) takes x instead, giving u = (0, 0, -1) and v = (-1, 0, 0).
    const glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    u = glm::normalize(glm::cross(axis, helper));
    v = glm::cross(axis, u);
}
}  // namespace

void DebugLineBatch::AddLine(const glm::vec3& from, const glm::vec3& to, Color color) {
    _lines.push_back({from, color});
    _lines.push_back({to, color});
}

void DebugLineBatch::AddCircle(const glm::vec3& center, const glm::vec3& u, const glm::vec3& v, float radius,
                               Color color, int segments) {
    segments = std::max(3, segments);
    glm::vec3 previous = center + u * radius;
    // Runs to i == segments so the last line returns to the start: 4 segments visit u, v, -u, -v
    // and u again.
    for (int i = 1; i <= segments; ++i) {
        const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
        const glm::vec3 next = center + (u * std::cos(a) + v * std::sin(a)) * radius;
        AddLine(previous, next, color);
        previous = next;
    }
}

void DebugLineBatch::AddWireSphere(const glm::vec3& center, float radius, Color color, int segments) {
    AddCircle(center, {1, 0, 0}, {0, 1, 0}, radius, color, segments);
    AddCircle(center, {0, 1, 0}, {0, 0, 1}, radius, color, segments);
    AddCircle(center, {1, 0, 0}, {0, 0, 1}, radius, color, segments);
}

void DebugLineBatch::AddWireCylinder(const glm::vec3& from, const glm::vec3& to, float radius, Color color,
                                     int segments) {
    glm::vec3 axis = to - from;
    // Ends that coincide give no direction, so the y axis stands in.
    axis = glm::length(axis) > 1e-6f ? glm::normalize(axis) : glm::vec3(0, 1, 0);
    glm::vec3 u, v;
    Basis(axis, u, v);
    AddCircle(from, u, v, radius, color, segments);
    AddCircle(to, u, v, radius, color, segments);
    for (const glm::vec3& side : {u, -u, v, -v}) AddLine(from + side * radius, to + side * radius, color);
}

void DebugLineBatch::AddSolidBox(const glm::vec3& center, const glm::vec3& size, Color color) {
    const glm::vec3 h = size * 0.5f;
    // Bits 0, 1 and 2 of the index pick the + side in x, y and z: corner 5 is (+, -, +).
    auto corner = [&](int i) {
        return center + glm::vec3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
    };
    // Each face as two triangles over its four corner indices.
    static const int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                    {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    for (const auto& f : faces) {
        for (int k : {f[0], f[1], f[2], f[0], f[2], f[3]}) _triangles.push_back({corner(k), color});
    }
}

void DebugLineBatch::Clear() {
    _lines.clear();
    _triangles.clear();
}

}  // namespace Engine
