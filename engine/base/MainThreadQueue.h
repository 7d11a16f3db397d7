#pragma once
// Hands work from any thread to the main thread. Posting takes a lock for a
// moment; the frame loop drains the queue once per frame on the main thread.
// Work posted while a drain runs waits for the next frame, so a posted item
// that posts again cannot keep one frame busy forever.
#include <cstddef>
#include <functional>

namespace Engine {

class MainThreadQueue {
public:
    using Work = std::function<void()>;

    // Any thread. The work runs on the main thread in the next drain.
    static void Post(Work work);

    // Main thread (the frame loop). Runs everything posted before the call,
    // in posting order. An exception from one item is logged and the rest
    // still run. Returns how many items ran.
    static std::size_t Drain();

    // Items waiting for the next drain.
    static std::size_t Pending();

    // Drops everything not yet run (engine shutdown).
    static void Clear();
};

}  // namespace Engine
