#include "match/eventlog/DockerStateTracker.h"

#include <execinfo.h>

#include <cstdlib>
#include <memory>

#include "engine/kernel/Application.h"
#include "match/eventlog/InstanceShutdown.h"

namespace TARN::Scripts::Misc {

namespace {
constexpr int MAX_FRAMES = 24;
}

void DockerStateTracker::Initialize() {
    if (s_subscription != 0 || !Engine::Application::isBatchMode()) return;
    s_subscription = Engine::Log::Subscribe(&DockerStateTracker::Mirror);
}

void DockerStateTracker::RegisterStartupHook() {
    Engine::Application::AddStartupHook(Engine::StartupPhase::BeforeFirstSceneLoad, "DockerStateTracker",
                                        &DockerStateTracker::Initialize);
}

void DockerStateTracker::Shutdown() {
    if (s_subscription != 0) Engine::Log::Unsubscribe(s_subscription);
    s_subscription = 0;
}

std::string DockerStateTracker::FormatLine(Engine::LogType type, const std::string& message,
                                           const std::string& stackTrace) {
    return std::string("[GameLog][") + Engine::LogTypeName(type) + "] " + message + " at " + stackTrace;
}

std::string DockerStateTracker::CurrentStackTrace() {
    void* frames[MAX_FRAMES];
    const int count = ::backtrace(frames, MAX_FRAMES);
    std::unique_ptr<char*, decltype(&std::free)> names(::backtrace_symbols(frames, count), &std::free);
    std::string trace;
    // Frame 0 is this function.
    for (int i = 1; i < count; ++i) {
        if (!trace.empty()) trace += '\n';
        trace += names ? names.get()[i] : "?";
    }
    return trace;
}

void DockerStateTracker::Mirror(Engine::LogType type, const std::string& message) {
    Engine::Log::Write(type, FormatLine(type, message, CurrentStackTrace()));
    if (type != Engine::LogType::Error && type != Engine::LogType::Exception) return;
    Engine::Log::Error(TERMINATION_MESSAGE);
    if (terminate)
        terminate(TERMINATION_EXIT_CODE);
    else
        InstanceShutdown::ShutDown(TERMINATION_EXIT_CODE);
}

}  // namespace TARN::Scripts::Misc
