#pragma once
// Asynchronous delays whose continuation runs on the main thread, in the
// first frame after the delay has passed (so a delay lasts at least its
// length), plus `AsyncTask`, a fire-and-forget coroutine type to await them:
//
//     Engine::AsyncTask WaitForScene(Engine::Ref<MyComponent> self) {
//         while (!self->GetGameObject()->IsInLoadedScene())
//             co_await Engine::Delay(100, self.Get());   // guarded by self
//         ...
//     }
//
// Delays are timed on the unscaled clock of the frame loop (Time.h): real
// time in a windowed run, the virtual clock in batchmode, so headless runs
// repeat exactly. The time scale does not affect them.
//
// Nothing resumes into freed memory: a delay given a guard object is dropped
// when the guard has been destroyed by the time it is due (a suspended
// AsyncTask is then destroyed, its locals destructed, instead of resumed).
// Pending delays are dropped when the Application shuts down.
//
// Main thread only: another thread hands work over with MainThreadQueue.
#include <coroutine>
#include <functional>
#include <memory>

#include "engine/base/Object.h"

namespace Engine {

namespace detail {
struct DelayEntry;
}

// A weak handle to a pending delayed call.
class DelayHandle {
public:
    DelayHandle() = default;
    bool IsPending() const;
    // Drops the continuation (and destroys a suspended AsyncTask waiting on it).
    void Cancel() const;

private:
    friend class DelayQueue;
    explicit DelayHandle(std::weak_ptr<detail::DelayEntry> e) : _entry(std::move(e)) {}
    std::weak_ptr<detail::DelayEntry> _entry;
};

// Calls `continuation` on the main thread once `milliseconds` have passed.
// With a guard, the call is dropped if the guard is destroyed first.
DelayHandle DelayCall(double milliseconds, std::function<void()> continuation, const Object* guard = nullptr);

// Awaitable form for AsyncTask coroutines.
struct DelayAwaitable {
    double milliseconds = 0.0;
    std::shared_ptr<Liveness> guard;  // null = unguarded
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}
};
DelayAwaitable Delay(double milliseconds, const Object* guard = nullptr);

// A fire-and-forget coroutine that starts at once on the calling thread and
// continues wherever its awaits resume it (Delay resumes on the main thread).
// An exception escaping it is logged with Log::Exception and ends it.
class AsyncTask {
public:
    struct promise_type {
        AsyncTask get_return_object() noexcept { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
};

// The frame loop's side of the delays.
class DelayQueue {
public:
    static DelayHandle Add(double milliseconds, std::function<void()> continuation,
                           std::shared_ptr<Liveness> guard, std::coroutine_handle<> suspended);
    // Runs every due delay (main thread, once per frame).
    static void RunDue();
    static std::size_t Pending();
    static void Clear();  // shutdown: drops and destroys all
};

}  // namespace Engine
