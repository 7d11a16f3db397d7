#pragma once
// Developer shapes (AI intentions: pass lines, move targets, shot paths)
// drawn for a time in the editor-only mode of the debug drawing queue. Each
// request copies its values and runs its own routine on the shared routine
// host, so it outlives the calling component: it is drawn in the frame of
// the call and in every following frame until `duration` seconds of scaled
// game time have passed, so at least one frame even for a duration of 0,
// and for as long as the game is paused. Nothing starts while debug drawing
// is off (batchmode).
#include <glm/vec3.hpp>

#include "core/debug/DebugShape.h"
#include "engine/kernel/Color.h"

class DebugDrawer {
public:
    static void DrawLine(const glm::vec3& from, const glm::vec3& to, const Engine::Color& color,
                         float duration);
    // A wire cylinder with its bottom centre at `from` and its top centre at `to`.
    static void DrawCylinder(const glm::vec3& from, const glm::vec3& to, float radius,
                             const Engine::Color& color, float duration);
    static void DrawSphere(const glm::vec3& position, float radius, const Engine::Color& color,
                           float duration);

    // Any shape for a time, in its own mode (the in-game drawer uses it).
    static void Show(const DebugShape& shape, float duration);
};
