/*
 * Turns a draw request into a coroutine that resubmits the same shape to the frame queue, frame
 * after frame, until its time runs out. The Draw functions build an editor-only shape and hand it
 * to Show, which starts the coroutine.
 */
#include "core/debug/DebugDrawer.h"

#include "core/debug/DebugDrawQueue.h"
#include "core/singletons/CoroutinesRunner.h"
#include "engine/kernel/Routine.h"
#include "engine/kernel/Time.h"

namespace {

// The shape is taken by value so that the coroutine frame owns a copy; a reference would dangle
// once the caller's temporary is gone.
Engine::Routine DrawFor(DebugShape shape, double duration) {
    double remaining = duration;
    DebugDrawQueue::Submit(shape);
    co_await Engine::WaitForNextFrame{};
    for (;;) {
        // Time is subtracted after the wait, so the frame of the call costs nothing. With duration
        // 0.05 and frames of 0.02 s, remaining goes 0.03, 0.01, -0.01: three submissions in all.
        remaining -= Engine::Time::deltaTime();
        if (remaining <= 0.0) break;
        DebugDrawQueue::Submit(shape);
        co_await Engine::WaitForNextFrame{};
    }
}

DebugShape Make(DebugShapeKind kind, const glm::vec3& from, const glm::vec3& to, float radius,
                const Engine::Color& color) {
    return DebugShape::Of(kind, DebugDrawMode::EditorOnly, from, to, radius, color);
}

}  // namespace

void DebugDrawer::Show(const DebugShape& shape, float duration) {
    // Tested only when the request is made; a routine already running keeps submitting if drawing
    // is switched off later.
    if (!DebugDrawQueue::IsEnabled()) return;
    TARN::Scripts::Misc::CoroutinesRunner::RunCoroutine(DrawFor(shape, duration));
}

void DebugDrawer::DrawLine(const glm::vec3& from, const glm::vec3& to, const Engine::Color& color,
                           float duration) {
    Show(Make(DebugShapeKind::Line, from, to, 0.0f, color), duration);
}

void DebugDrawer::DrawCylinder(const glm::vec3& from, const glm::vec3& to, float radius,
                               const Engine::Color& color, float duration) {
    Show(Make(DebugShapeKind::WireCylinder, from, to, radius, color), duration);
}

void DebugDrawer::DrawSphere(const glm::vec3& position, float radius, const Engine::Color& color,
                             float duration) {
    Show(Make(DebugShapeKind::WireSphere, position, position, radius, color), duration);
}
