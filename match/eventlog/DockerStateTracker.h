#pragma once
// The batch-mode log mirror of headless runs. Every line logged on any
// thread is written again as
//   "[GameLog][<level>] <message> at" and a few frames of the stack,
// one "    Function (file:line)" a line, at its own level; after an Error or
// Exception it logs "-- BATCH MODE TERMINATED DUE ERROR --" and ends the
// process with exit code 1, so a broken run stops instead of hanging.
// Warnings and information do not end the run. Their frames carry function
// names only: the source lines come from addr2line, a process start that
// only the error ending the run can afford.
//
// The mirrored line takes the place of the plain line on the console, so
// each message shows once; it goes to the console only, never back to the
// subscribers. One subscription sees every thread, so no line is mirrored
// twice.
//
// The handler may run on any thread; it only formats, logs and may end the
// process.
#include <functional>
#include <string>

#include "engine/base/Log.h"

namespace TARN::Scripts::Misc {

class DockerStateTracker {
public:
    static constexpr const char* TERMINATION_MESSAGE = "-- BATCH MODE TERMINATED DUE ERROR --";
    static constexpr int TERMINATION_EXIT_CODE = 1;

    // Subscribes the mirror when the application runs in batch mode
    // (nothing otherwise, and nothing on a second call).
    static void Initialize();
    // Registers Initialize as a start-up hook of the application.
    static void RegisterStartupHook();

    // The mirrored line of one message.
    static std::string FormatLine(Engine::LogType type, const std::string& message,
                                  const std::string& stackTrace);
    static constexpr int TRACE_FRAMES = 6;

    // A few frames of the calling thread's stack, one a line.
    static std::string CurrentStackTrace(bool withFileAndLine = false);

    // What ends the process after an error (tests replace it); default
    // InstanceShutdown::ShutDown.
    static inline std::function<void(int exitCode)> terminate;

    // Handles one message as the mirror does (the subscription calls this).
    static void Mirror(Engine::LogType type, const std::string& message);

    // Removes the subscription (tests).
    static void Shutdown();

private:
    static inline Engine::Log::SubscriptionId s_subscription = 0;
};

}  // namespace TARN::Scripts::Misc
