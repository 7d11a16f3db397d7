/*
 * Filters draw requests by the pawn they concern, then passes accepted ones as in-game shapes to
 * DebugDrawer::Show, which applies the general on/off test and runs the timing.
 */
#include "core/debug/InGameGizmoDrawer.h"

#include "core/debug/DebugDrawer.h"
#include "core/debug/DebugShape.h"

namespace {

// The null test comes first, so a request without a pawn counts as not showing and ShowsDebug is
// not called on it.
bool Shows(const IDebugGizmoSource* form) {
    return form && form->ShowsDebug();
}

DebugShape Make(DebugShapeKind kind, const glm::vec3& from, const glm::vec3& to, float radius,
                const Engine::Color& color) {
    return DebugShape::Of(kind, DebugDrawMode::InGame, from, to, radius, color);
}

}  // namespace

void InGameGizmoDrawer::DrawLine(const IDebugGizmoSource* form, const glm::vec3& from, const glm::vec3& to,
                                 const Engine::Color& color, float duration) {
    // The pawn is asked once, at the request; a shape already started runs its full duration even
    // if the pawn's answer changes.
    if (Shows(form)) DebugDrawer::Show(Make(DebugShapeKind::Line, from, to, 0.0f, color), duration);
}

void InGameGizmoDrawer::DrawCylinder(const IDebugGizmoSource* form, const glm::vec3& from,
                                     const glm::vec3& to, float radius, const Engine::Color& color,
                                     float duration) {
    if (Shows(form)) DebugDrawer::Show(Make(DebugShapeKind::WireCylinder, from, to, radius, color), duration);
}

void InGameGizmoDrawer::DrawSphere(const IDebugGizmoSource* form, const glm::vec3& position, float radius,
                                   const Engine::Color& color, float duration) {
    // The centre fills both end points because Of takes two; for a sphere only `from` has a
    // meaning.
    if (Shows(form))
        DebugDrawer::Show(Make(DebugShapeKind::WireSphere, position, position, radius, color), duration);
}
