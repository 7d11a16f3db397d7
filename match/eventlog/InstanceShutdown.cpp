#include "match/eventlog/InstanceShutdown.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace TARN::Scripts::Misc {

namespace {
std::function<void()> g_finalSave;
std::atomic<bool> g_saved{false};
// The thread that installed the save: the main thread, before the first frame.
std::thread::id g_mainThread;
}  // namespace

void InstanceShutdown::SetFinalSave(std::function<void()> save) {
    g_finalSave = std::move(save);
    g_mainThread = std::this_thread::get_id();
    g_saved = false;
}

void InstanceShutdown::ShutDown(int exitCode) {
    // An error logged while saving comes back here: the save is not run twice.
    if (g_finalSave && std::this_thread::get_id() == g_mainThread && !g_saved.exchange(true)) g_finalSave();
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(exitCode);
}

}  // namespace TARN::Scripts::Misc
