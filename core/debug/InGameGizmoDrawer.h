#pragma once
// The shapes of DebugDrawer in the in-game mode, which also shows in the
// running game, but only for a pawn that asks for it: a request for a pawn
// that does not show debug (or for none) is dropped and starts nothing.
#include <glm/vec3.hpp>

#include "engine/kernel/Color.h"

// What the drawer asks of a pawn: whether its blackboard shows debug shapes.
// The match's pawn implements it, so core needs no match code.
class IDebugGizmoSource {
public:
    virtual ~IDebugGizmoSource() = default;
    virtual bool ShowsDebug() const = 0;
};

class InGameGizmoDrawer {
public:
    static void DrawLine(const IDebugGizmoSource* form, const glm::vec3& from, const glm::vec3& to,
                         const Engine::Color& color, float duration);
    static void DrawCylinder(const IDebugGizmoSource* form, const glm::vec3& from, const glm::vec3& to,
                             float radius, const Engine::Color& color, float duration);
    static void DrawSphere(const IDebugGizmoSource* form, const glm::vec3& position, float radius,
                           const Engine::Color& color, float duration);
};
