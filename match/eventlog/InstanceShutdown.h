#pragma once
// Ends the process of a headless run at once: no quit hooks, no destructors.
// Whatever must survive the run is on disk before this is called. Any thread.
namespace TARN::Scripts::Misc {

class InstanceShutdown {
public:
    // Flushes the standard streams and exits with `exitCode`.
    [[noreturn]] static void ShutDown(int exitCode = 0);
};

}  // namespace TARN::Scripts::Misc
