/*
 * Keeps one process-wide shape list, stamped with the frame it belongs to. Submit and Shapes both
 * compare that stamp with the engine's frame count first, so whichever runs first in a new frame
 * empties the list.
 */
#include "core/debug/DebugDrawQueue.h"

#include <cstdint>

#include "engine/kernel/Application.h"
#include "engine/kernel/Time.h"

namespace {

struct Queue {
    // Empty means no override: IsEnabled then asks isBatchMode on each call.
    std::optional<bool> enabled;
    std::int64_t frame = -1;  // frame the shapes belong to
    std::vector<DebugShape> shapes;
};

Queue& Q() {
    static Queue q;
    return q;
}

void DropStale() {
    Queue& q = Q();
    const std::int64_t now = Engine::Time::frameCount();
    if (q.frame != now) {
        q.shapes.clear();
        q.frame = now;
    }
}

}  // namespace

bool DebugDrawQueue::IsEnabled() {
    return Q().enabled.value_or(!Engine::Application::isBatchMode());
}

void DebugDrawQueue::SetEnabled(std::optional<bool> enabled) {
    Q().enabled = enabled;
}

void DebugDrawQueue::Submit(const DebugShape& shape) {
    DropStale();
    Q().shapes.push_back(shape);
}

// Returns the live list, not a copy; a later Submit may reallocate it, so references to its
// elements should not be kept.
const std::vector<DebugShape>& DebugDrawQueue::Shapes() {
    DropStale();
    return Q().shapes;
}

void DebugDrawQueue::Clear() {
    Q().shapes.clear();
    Q().frame = -1;
}
