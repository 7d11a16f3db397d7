#pragma once
// The debug shapes of one frame as plain geometry: coloured lines, plus
// coloured triangles for solid boxes. The render system draws its batch over
// every camera's picture and empties it after the frame. Game code fills it
// through the debug drawing queue of the game layer (the render system's
// shape source), or directly.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/kernel/Color.h"

namespace Engine {

class DebugLineBatch {
public:
    struct Vertex {
        glm::vec3 position;
        Color color;
    };

    void AddLine(const glm::vec3& from, const glm::vec3& to, Color color);
    // Three great circles; `segments` per circle.
    void AddWireSphere(const glm::vec3& center, float radius, Color color, int segments = 24);
    // Two end circles joined by four lines; bottom centre `from`, top centre `to`.
    void AddWireCylinder(const glm::vec3& from, const glm::vec3& to, float radius, Color color,
                         int segments = 24);
    // An axis-aligned box with edge lengths `size`.
    void AddSolidBox(const glm::vec3& center, const glm::vec3& size, Color color);

    const std::vector<Vertex>& Lines() const { return _lines; }          // pairs
    const std::vector<Vertex>& Triangles() const { return _triangles; }  // triples
    bool Empty() const { return _lines.empty() && _triangles.empty(); }
    void Clear();

private:
    void AddCircle(const glm::vec3& center, const glm::vec3& u, const glm::vec3& v, float radius, Color color,
                   int segments);

    std::vector<Vertex> _lines;
    std::vector<Vertex> _triangles;
};

}  // namespace Engine
