#pragma once
// Routines: resumable sequences written as C++20 coroutines that advance on
// the main thread as the frame loop runs. A routine returns `Engine::Routine`
// and waits with co_await (or co_yield):
//
//     Engine::Routine Intro() {
//         co_await Engine::WaitForSeconds{2.0};      // scaled game time
//         co_await Engine::WaitUntil{[&] { return ready; }};
//         co_await LoadArena();                      // another routine, to its end
//         co_yield nullptr;                          // the next frame
//     }
//     handle = behaviour->StartCoroutine(Intro());
//
// Waits: WaitForNextFrame (or co_yield nullptr), WaitForEndOfFrame,
// WaitForFixedUpdate, WaitForSeconds (scaled clock; never ends while the time
// scale is 0), WaitForSecondsRealtime (unscaled clock), WaitUntil / WaitWhile
// (tested once per frame), another Routine (runs nested, to its end), a
// RoutineHandle (until that routine ends), and a std::shared_ptr or Ref to
// anything with `bool IsDone() const` (an HTTP transfer), tested once per
// frame. Only these can be awaited: the scheduler must know every wait.
//
// Ownership: a routine started on a Behaviour belongs to it and stops when
// the behaviour is disabled or destroyed or its object deactivated; it is
// never resumed into a destroyed owner. Stopping destroys the coroutine frame
// (its locals are destructed). An exception escaping a routine ends it and is
// logged with Log::Exception; inside a nested routine it propagates to the
// awaiting routine like an exception from a function call.
//
// Handles are weak: stopping or testing a finished routine is harmless.
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/base/Object.h"

namespace Engine {

class Component;

struct WaitForNextFrame {};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};  // resumes after the next fixed step (after physics)
struct WaitForSeconds {
    double seconds = 0.0;
};
struct WaitForSecondsRealtime {
    double seconds = 0.0;
};
// Tested when awaited (no wait when already true), then once per frame.
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

// Anything the routines can wait on by polling, e.g. an HTTP transfer.
template <typename T>
concept DoneTestable = requires(const T& t) {
    { t.IsDone() } -> std::convertible_to<bool>;
};

namespace detail {
struct RoutineTask;
struct RoutinePromise;
struct NestedAwaiter;
}  // namespace detail

// A weak handle to a running routine. Empty when the start failed.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    // Stops the routine; nothing happens when it already ended.
    void Stop() const;
    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
        return !a._task.owner_before(b._task) && !b._task.owner_before(a._task);
    }

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineTask> task) : _task(std::move(task)) {}
    std::weak_ptr<detail::RoutineTask> _task;
};

// The return type of a routine. Lazy: nothing runs until it is started on a
// host (StartCoroutine) or awaited by another routine. Move-only; dropping a
// routine that never started destroys it.
class Routine {
public:
    using promise_type = detail::RoutinePromise;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(_handle); }

private:
    friend struct detail::RoutinePromise;
    friend struct detail::NestedAwaiter;
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle Release() { return std::exchange(_handle, {}); }
    Handle _handle;
};

// Runs every routine of the process. Behaviour::StartCoroutine is the usual
// entry; the scheduler itself is for the frame loop and for hosts that are
// not behaviours.
class RoutineScheduler {
public:
    // Starts `routine` at once (it runs to its first wait inside this call).
    // `owner` (optional) is the liveness the routine depends on: it is never
    // resumed once that target is gone. `ownerKey` groups routines for
    // StopAll (usually the owning component).
    // `holder` (optional) is the owning component: while it waits for a
    // deferred destroy its routines are not resumed.
    static RoutineHandle Start(Routine routine, std::shared_ptr<Liveness> owner, const void* ownerKey,
                               const Component* holder = nullptr);
    static void StopAll(const void* ownerKey);
    static std::size_t RunningCount();

    // Frame loop steps.
    static void ResumeFrame();       // after Update: frame, seconds and condition waits
    static void ResumeFixedStep();   // after each fixed step
    static void ResumeEndOfFrame();  // end of the frame
    static void Clear();             // destroys every routine (shutdown)
};

namespace detail {

enum class WaitKind : std::uint8_t {
    None,
    NextFrame,
    EndOfFrame,
    FixedStep,
    ScaledTime,
    UnscaledTime,
    Condition
};

struct Wait {
    WaitKind kind = WaitKind::None;
    double until = 0.0;               // clock reading for the timed waits
    std::int64_t setAt = 0;           // frame (or fixed step) in which the wait began
    std::function<bool()> condition;  // true = done
};

struct RoutineTask {
    Routine::Handle top;              // owned; destroyed when the task ends
    std::coroutine_handle<> current;  // innermost suspended routine
    Wait wait;
    std::shared_ptr<Liveness> owner;  // null = no owner to check
    const void* ownerKey = nullptr;
    const Component* holder = nullptr;  // valid while `owner` is alive
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
    bool HasOwner() const { return owner != nullptr; }
};

struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept;
    void await_resume() const noexcept {}
};

struct ConditionAwaiter {
    Wait wait;
    bool await_ready() const { return wait.condition(); }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept;
    void await_resume() const noexcept {}
};

struct NestedAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child.IsValid(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> parent) noexcept;
    void await_resume();
};

struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept;
    void await_resume() const noexcept {}
};

struct RoutinePromise {
    RoutineTask* task = nullptr;
    std::coroutine_handle<RoutinePromise> parent;  // the routine awaiting this one
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(Routine::Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }

    WaitAwaiter await_transform(WaitForNextFrame) const;
    WaitAwaiter await_transform(WaitForEndOfFrame) const;
    WaitAwaiter await_transform(WaitForFixedUpdate) const;
    WaitAwaiter await_transform(WaitForSeconds w) const;
    WaitAwaiter await_transform(WaitForSecondsRealtime w) const;
    ConditionAwaiter await_transform(WaitUntil w) const;
    ConditionAwaiter await_transform(WaitWhile w) const;
    ConditionAwaiter await_transform(RoutineHandle h) const;
    NestedAwaiter await_transform(Routine&& child) const { return NestedAwaiter{std::move(child)}; }
    template <DoneTestable T>
    ConditionAwaiter await_transform(std::shared_ptr<T> p) const {
        return await_transform(WaitUntil{[p] { return !p || p->IsDone(); }});
    }
    template <DoneTestable T>
    ConditionAwaiter await_transform(Ref<T> r) const {
        // A transfer destroyed while awaited counts as done.
        return await_transform(WaitUntil{[r] { return !r || r->IsDone(); }});
    }

    WaitAwaiter yield_value(std::nullptr_t) const { return await_transform(WaitForNextFrame{}); }
    template <typename W>
    auto yield_value(W&& w) const {
        return await_transform(std::forward<W>(w));
    }
};

}  // namespace detail
}  // namespace Engine
