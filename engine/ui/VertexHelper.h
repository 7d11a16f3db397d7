#pragma once
// The mesh a graphic fills: vertices in the graphic's local rectangle space
// (origin at the pivot, canvas units), triangles as index triples.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/kernel/Color.h"

namespace Engine::UI {

struct UIVertex {
    glm::vec3 position{0.0f};
    glm::vec2 uv{0.0f};
    Color color = Color::white();
};

class VertexHelper {
public:
    void Clear() {
        _vertices.clear();
        _indices.clear();
    }
    int CurrentVertCount() const { return static_cast<int>(_vertices.size()); }
    int CurrentIndexCount() const { return static_cast<int>(_indices.size()); }

    void AddVert(const UIVertex& v) { _vertices.push_back(v); }
    void AddVert(glm::vec3 position, Color color, glm::vec2 uv) { _vertices.push_back({position, uv, color}); }
    void AddTriangle(int a, int b, int c) {
        _indices.push_back(static_cast<std::uint32_t>(a));
        _indices.push_back(static_cast<std::uint32_t>(b));
        _indices.push_back(static_cast<std::uint32_t>(c));
    }
    // Four corners in order round the quad (lower-left, upper-left,
    // upper-right, lower-right): two triangles.
    void AddQuad(const UIVertex (&corners)[4]) {
        const int start = CurrentVertCount();
        for (const UIVertex& v : corners) AddVert(v);
        AddTriangle(start, start + 1, start + 2);
        AddTriangle(start + 2, start + 3, start);
    }
    // An axis-aligned quad from lo to hi with uvs uvLo to uvHi.
    void AddRectQuad(glm::vec2 lo, glm::vec2 hi, glm::vec2 uvLo, glm::vec2 uvHi, Color color) {
        const UIVertex quad[4] = {{{lo.x, lo.y, 0}, {uvLo.x, uvLo.y}, color},
                                  {{lo.x, hi.y, 0}, {uvLo.x, uvHi.y}, color},
                                  {{hi.x, hi.y, 0}, {uvHi.x, uvHi.y}, color},
                                  {{hi.x, lo.y, 0}, {uvHi.x, uvLo.y}, color}};
        AddQuad(quad);
    }

    // Per-vertex access for mesh modifiers (text effects, per-character motion).
    std::vector<UIVertex>& Vertices() { return _vertices; }
    const std::vector<UIVertex>& Vertices() const { return _vertices; }
    std::vector<std::uint32_t>& Indices() { return _indices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }

private:
    std::vector<UIVertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

}  // namespace Engine::UI
