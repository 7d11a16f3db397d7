#pragma once
// A bridge to designer tooling for code that cannot reach it: ask for a
// dialog or a delayed call, and whatever tool listens shows or schedules it.
// The running game raises neither; with nobody listening a warning is logged.
#include <functional>
#include <string>
#include <vector>

namespace QEL::Core::Events {

struct EditorDialogData {
    std::string title;
    std::string message;
};

class EditorEventManager {
public:
    using DialogHandler = std::function<void(const EditorDialogData&)>;
    using DelayedCallHandler = std::function<void(double delayInSeconds, std::function<void()> callback)>;

    static inline std::vector<DialogHandler> DisplayDialog;
    static inline std::vector<DelayedCallHandler> DelayedCall;

    static void DispatchDialogEvent(const std::string& title, const std::string& message);
    static void DispatchDelayedCall(double delayInSeconds, std::function<void()> callback);
};

}  // namespace QEL::Core::Events
