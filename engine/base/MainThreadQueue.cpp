/*
 * Keeps posted work in a locked list that Drain swaps out whole, then runs without the lock.
 */
#include "engine/base/MainThreadQueue.h"

#include <mutex>
#include <vector>

#include "engine/base/Log.h"

namespace Engine {
namespace {
std::mutex g_mutex;
std::vector<MainThreadQueue::Work> g_pending;
}  // namespace

void MainThreadQueue::Post(Work work) {
    // Calling an empty std::function throws, so empty work is dropped here.
    if (!work) return;
    std::lock_guard lock(g_mutex);
    g_pending.push_back(std::move(work));
}

std::size_t MainThreadQueue::Drain() {
    std::vector<Work> batch;
    {
        std::lock_guard lock(g_mutex);
        batch.swap(g_pending);
    }
    for (auto& work : batch) {
        try {
            work();
        } catch (const std::exception& e) {
            Log::Exception(e);
        } catch (...) {
            Log::Exception("unknown exception in posted main-thread work");
        }
    }
    return batch.size();
}

std::size_t MainThreadQueue::Pending() {
    std::lock_guard lock(g_mutex);
    return g_pending.size();
}

void MainThreadQueue::Clear() {
    // Declared before the lock so it is destroyed after the unlock; destructors of captured
    // objects may then post without deadlocking.
    std::vector<Work> dropped;
    std::lock_guard lock(g_mutex);
    dropped.swap(g_pending);
}

}  // namespace Engine
