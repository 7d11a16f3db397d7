/*
 * Keeps pending delays in one list and runs those whose time has come on the unscaled clock.
 * DelayCall stores a function and a co_await on Delay stores a suspended coroutine; both go
 * through DelayQueue::Add. The list shares ownership of each entry while handles hold it weakly,
 * so a handle never keeps a delay alive. The entry's done flag is what Cancel, RunDue and Pending
 * agree on.
 */
#include "engine/kernel/Delay.h"

#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/kernel/Time.h"

namespace Engine {

namespace detail {
struct DelayEntry {
    double due = 0.0;  // unscaled clock, seconds
    std::function<void()> continuation;
    std::shared_ptr<Liveness> guard;
    bool guarded = false;
    std::coroutine_handle<> suspended;
    bool done = false;  // ran, was cancelled or dropped

    // The coroutine handle is cleared before destroy, so code run by the destructors of its locals
    // cannot destroy it a second time.
    void Drop() {
        done = true;
        continuation = nullptr;
        if (suspended) std::exchange(suspended, {}).destroy();
    }
};
}  // namespace detail

namespace {
std::vector<std::shared_ptr<detail::DelayEntry>> g_delays;
}

bool DelayHandle::IsPending() const {
    auto e = _entry.lock();
    return e && !e->done;
}

void DelayHandle::Cancel() const {
    if (auto e = _entry.lock(); e && !e->done) e->Drop();
}

DelayHandle DelayQueue::Add(double milliseconds, std::function<void()> continuation,
                            std::shared_ptr<Liveness> guard, std::coroutine_handle<> suspended) {
    auto entry = std::make_shared<detail::DelayEntry>();
    // With the clock at 2.0 s, a delay of 100 ms is due at 2.1 s.
    entry->due = Time::unscaledTime() + milliseconds / 1000.0;
    entry->continuation = std::move(continuation);
    // Recorded separately because a null guard means unguarded, not destroyed.
    entry->guarded = guard != nullptr;
    entry->guard = std::move(guard);
    entry->suspended = suspended;
    g_delays.push_back(entry);
    return DelayHandle(entry);
}

void DelayQueue::RunDue() {
    // Delays added by a continuation wait for a later frame.
    const double now = Time::unscaledTime();
    // Due entries leave the shared list before anything runs, since a continuation may add delays
    // and reallocate that list.
    std::vector<std::shared_ptr<detail::DelayEntry>> due;
    std::erase_if(g_delays, [&](const std::shared_ptr<detail::DelayEntry>& e) {
        if (e->done) return true;
        // The small tolerance keeps 100 ms from becoming 120 ms on a 20 ms
        // virtual clock through rounding.
        if (e->due <= now + 1e-9) {
            due.push_back(e);
            return true;
        }
        return false;
    });
    for (auto& e : due) {
        if (e->done) continue;  // cancelled by an earlier continuation
        if (e->guarded && !e->guard->target) {
            e->Drop();
            continue;
        }
        // Set before running, so a Cancel from inside the continuation does nothing instead of
        // destroying a coroutine that is executing.
        e->done = true;
        if (e->suspended) {
            std::exchange(e->suspended, {}).resume();
        } else if (e->continuation) {
            auto fn = std::move(e->continuation);
            try {
                fn();
            } catch (const std::exception& ex) {
                Log::Exception(ex);
            } catch (...) {
                Log::Exception("unknown exception in a delayed call");
            }
        }
    }
}

std::size_t DelayQueue::Pending() {
    // Cancelled entries stay in the list until the next RunDue, so they are skipped here.
    std::size_t n = 0;
    for (auto& e : g_delays) n += e->done ? 0 : 1;
    return n;
}

void DelayQueue::Clear() {
    // Loops because destroying a coroutine or function can run destructors that add new delays.
    while (!g_delays.empty()) {
        auto all = std::move(g_delays);
        g_delays.clear();
        for (auto& e : all) e->Drop();
    }
}

DelayHandle DelayCall(double milliseconds, std::function<void()> continuation, const Object* guard) {
    return DelayQueue::Add(milliseconds, std::move(continuation), guard ? guard->GetLiveness() : nullptr, {});
}

DelayAwaitable Delay(double milliseconds, const Object* guard) {
    return DelayAwaitable{milliseconds, guard ? guard->GetLiveness() : nullptr};
}

void DelayAwaitable::await_suspend(std::coroutine_handle<> h) {
    DelayQueue::Add(milliseconds, {}, guard, h);
}

void AsyncTask::promise_type::unhandled_exception() noexcept {
    try {
        // Rethrows the exception in flight to recover its type; after logging, the coroutine
        // finishes and frees its frame.
        throw;
    } catch (const std::exception& e) {
        Log::Exception(e);
    } catch (...) {
        Log::Exception("unknown exception in an asynchronous step");
    }
}

}  // namespace Engine
