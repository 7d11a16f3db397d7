/*
 * Completes an operation once, running its callbacks in registration order.
 */
#include "engine/kernel/AsyncOperation.h"

namespace Engine {

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (!callback) return;
    if (_done) {
        callback();
        return;
    }
    _completed.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
    if (_done) return;
    _progress = 1.0f;
    _done = true;
    // Moved out first, so a callback can safely register another, which runs at once.
    auto callbacks = std::move(_completed);
    _completed.clear();
    for (auto& cb : callbacks) cb();
}

}  // namespace Engine
