#pragma once
// One shape of the debug drawing queue, as the renderer draws it for one
// frame.
#include <glm/vec3.hpp>

#include "engine/kernel/Color.h"

enum class DebugShapeKind { Line, WireCylinder, WireSphere, SolidBox };

// EditorOnly shapes are for developer views only; InGame shapes also show in
// the running game.
enum class DebugDrawMode { EditorOnly, InGame };

struct DebugShape {
    DebugShapeKind kind = DebugShapeKind::Line;
    DebugDrawMode mode = DebugDrawMode::EditorOnly;
    glm::vec3 from{0.0f};  // line and cylinder start (cylinder bottom centre); sphere and box centre
    glm::vec3 to{0.0f};    // line end, cylinder top centre; unused otherwise
    float radius = 0.0f;   // cylinder and sphere
    glm::vec3 size{0.0f};  // box edge lengths
    Engine::Color color;

    // A line, cylinder or sphere request (boxes set `size` themselves).
    static DebugShape Of(DebugShapeKind kind, DebugDrawMode mode, const glm::vec3& from, const glm::vec3& to,
                         float radius, const Engine::Color& color) {
        DebugShape s;
        s.kind = kind;
        s.mode = mode;
        s.from = from;
        s.to = to;
        s.radius = radius;
        s.color = color;
        return s;
    }
};
