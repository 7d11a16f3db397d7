#pragma once
// Ends the process of a headless run at once: no quit hooks, no destructors.
// Whatever must survive the run is on disk before this is called: the run
// installs a final save (the event log, the statistics record) that runs
// first, once, whatever ends the run (the final whistle, an error in batch
// mode, a stop signal). Any thread; the final save runs only when the end
// comes on the main thread, which owns the match state it writes.
#include <functional>

namespace TARN::Scripts::Misc {

class InstanceShutdown {
public:
    // What must be on disk before the process ends; empty for nothing.
    static void SetFinalSave(std::function<void()> save);

    // Runs the final save (once), flushes the standard streams and exits
    // with `exitCode`.
    [[noreturn]] static void ShutDown(int exitCode = 0);
};

}  // namespace TARN::Scripts::Misc
