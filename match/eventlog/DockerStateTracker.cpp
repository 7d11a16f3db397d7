/*
 * Copies logged messages to the console with their level and a short stack trace, and ends the
 * process after an error or exception. A start-up hook runs Initialize, which in batch mode
 * subscribes Mirror to the engine log; Mirror then formats and writes each message it is handed.
 * Initialize and Shutdown share s_subscription, where zero means not subscribed.
 */
#include "match/eventlog/DockerStateTracker.h"

#include "engine/base/StackTrace.h"
#include "engine/kernel/Application.h"
#include "match/eventlog/InstanceShutdown.h"

namespace TARN::Scripts::Misc {

void DockerStateTracker::Initialize() {
    // A second subscription would show each message twice, and would lose the id needed to remove
    // the first.
    if (s_subscription != 0 || !Engine::Application::isBatchMode()) return;
    s_subscription = Engine::Log::Subscribe(&DockerStateTracker::Mirror);
    // The mirrored line takes the place of the plain one on the console.
    Engine::Log::SetConsoleEcho(false);
}

void DockerStateTracker::RegisterStartupHook() {
    Engine::Application::AddStartupHook(Engine::StartupPhase::BeforeFirstSceneLoad, "DockerStateTracker",
                                        &DockerStateTracker::Initialize);
}

void DockerStateTracker::Shutdown() {
    // The echo is restored only if Initialize turned it off; without a subscription the console
    // setting stays as it is.
    if (s_subscription != 0) {
        Engine::Log::Unsubscribe(s_subscription);
        Engine::Log::SetConsoleEcho(true);
    }
    s_subscription = 0;
}

std::string DockerStateTracker::FormatLine(Engine::LogType type, const std::string& message,
                                           const std::string& stackTrace) {
    return std::string("[GameLog][") + Engine::LogTypeName(type) + "] " + message + " at " + stackTrace;
}

std::string DockerStateTracker::CurrentStackTrace(bool withFileAndLine) {
    using Engine::StackTrace::Detail;
    return Engine::StackTrace::Current(withFileAndLine ? Detail::WithFileAndLine : Detail::Names, 0,
                                       TRACE_FRAMES);
}

void DockerStateTracker::Mirror(Engine::LogType type, const std::string& message) {
    const bool fatal = type == Engine::LogType::Error || type == Engine::LogType::Exception;
    // Source lines cost a helper process: only for the error that ends the run.
    Engine::Log::WriteConsole(type, FormatLine(type, message, CurrentStackTrace(fatal)));
    if (!fatal) return;
    Engine::Log::Error(TERMINATION_MESSAGE);
    // An empty function tests false, so the default is ShutDown, which does not return. A
    // replacement may return, and Mirror then returns to the log.
    if (terminate)
        terminate(TERMINATION_EXIT_CODE);
    else
        InstanceShutdown::ShutDown(TERMINATION_EXIT_CODE);
}

}  // namespace TARN::Scripts::Misc
