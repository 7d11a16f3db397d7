/*
 * Forwards each request to every handler subscribed at that moment, in subscription order, on the
 * caller's stack. An exception from a handler reaches the caller and skips the remaining handlers.
 */
#include "core/events/EditorEventManager.h"

#include "engine/base/Log.h"

namespace QEL::Core::Events {

void EditorEventManager::DispatchDialogEvent(const std::string& title, const std::string& message) {
    if (DisplayDialog.empty()) {
        Engine::Log::Warning("DisplayDialog Event has no listener");
        return;
    }
    const EditorDialogData data{title, message};
    const auto handlers = DisplayDialog;  // a handler may unsubscribe
    for (const auto& handler : handlers) handler(data);
}

void EditorEventManager::DispatchDelayedCall(double delayInSeconds, std::function<void()> callback) {
    if (DelayedCall.empty()) {
        Engine::Log::Warning("DelayedCall Event has no listener");
        return;
    }
    // Iterates over a copy, since a handler that changes DelayedCall would invalidate the loop's
    // iterators.
    const auto handlers = DelayedCall;
    // Each handler receives its own copy of the callback, so two listeners may both schedule it.
    for (const auto& handler : handlers) handler(delayInSeconds, callback);
}

}  // namespace QEL::Core::Events
