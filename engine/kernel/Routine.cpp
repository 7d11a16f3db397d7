/*
 * Runs coroutines in step with the game loop. Start lists a task and runs it at once to its first
 * wait; an await stores the wait and the innermost frame in the task, and the frame, fixed-step
 * and end-of-frame passes resume the tasks that are due. Nested routines share their caller's
 * task, and control moves to the child and back without the scheduler. A frame is destroyed only
 * while suspended, so stopping a running task just marks it and Resume cleans up afterwards.
 */
#include "engine/kernel/Routine.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/TimeState.h"

namespace Engine {
namespace {

using detail::RoutineTask;
using detail::WaitKind;

// Tasks in start order, so routines resume in a repeatable order. Finished
// tasks are compacted out after each pass, never during one.
std::vector<std::shared_ptr<RoutineTask>> g_tasks;
// Numbers the end-of-frame passes. A wait set before pass 7 carries 6 and is due in 7; one set
// during pass 7 is due in 8.
std::int64_t g_endOfFramePass = 0;

std::int64_t FixedSteps() {
    return Time::Mutable().fixedStepCount;
}

// Rethrows to learn the exception's type, so the pointer must not be null.
void LogRoutineException(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        Log::Exception(ex);
    } catch (...) {
        Log::Exception("unknown exception in a routine");
    }
}

// Ends a task that is not running: destroys its frames (nested ones go with
// the awaiting frame that owns them).
void Finish(RoutineTask& task) {
    // Set before the frames go, because destructors of their locals may call Stop or StopAll,
    // which skip finished tasks.
    task.finished = true;
    task.wait = {};
    if (task.top) {
        // The handle is emptied before destroy, so a call that comes back here cannot destroy the
        // frame twice.
        auto top = std::exchange(task.top, {});
        top.destroy();
    }
}

void Resume(RoutineTask& task) {
    if (task.finished || task.running) return;
    // A task whose owner is gone is ended here without running its body again.
    if (task.stopRequested || (task.owner && !task.owner->target)) {
        Finish(task);
        return;
    }
    // Cleared before resuming, as the body stores its next wait during the call.
    task.wait = {};
    task.running = true;
    // Enters the innermost frame, which need not be `top`. While `running` is set, the other
    // functions leave the frames alone.
    task.current.resume();
    task.running = false;
    // Back here the coroutine is suspended, so its frames may be destroyed, whether it ended or
    // was stopped from inside.
    if (task.finished || task.stopRequested) Finish(task);
}

void Compact() {
    std::erase_if(g_tasks, [](const std::shared_ptr<RoutineTask>& t) { return t->finished && !t->running; });
}

bool Due(const detail::Wait& wait) {
    const std::int64_t frame = Time::frameCount();
    switch (wait.kind) {
        case WaitKind::NextFrame:
            return frame > wait.setAt;
        // The tolerance keeps a sum of frame steps (50 x 0.02) from missing
        // the second it adds up to and costing a frame.
        case WaitKind::ScaledTime:
            return frame > wait.setAt && Time::time() + 1e-9 >= wait.until;
        case WaitKind::UnscaledTime:
            return frame > wait.setAt && Time::unscaledTime() + 1e-9 >= wait.until;
        case WaitKind::Condition:
            // The frame test comes first, so a condition is not asked in the frame in which the
            // wait was set.
            return frame > wait.setAt && wait.condition();
        default:
            // Fixed-step and end-of-frame waits are left to their own passes.
            return false;
    }
}

template <typename Pred>
void ResumeWhere(Pred due) {
    // Taken once: a routine started during the pass has already run to its first wait and is not
    // visited until the next pass.
    const std::size_t count = g_tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, because resumed code may start routines, and growing the vector would invalidate
        // a reference into it.
        std::shared_ptr<RoutineTask> task = g_tasks[i];
        if (task->finished || task->running) continue;
        if (task->stopRequested || (task->owner && !task->owner->target)) {
            Finish(*task);
            continue;
        }
        if (task->holder && task->holder->IsDestroyPending()) continue;  // goes at the end of the frame
        bool ready = false;
        try {
            ready = due(task->wait);
        } catch (...) {
            // A throwing condition ends its routine like a throwing body.
            LogRoutineException(std::current_exception());
            Finish(*task);
            continue;
        }
        if (ready) Resume(*task);
    }
    Compact();
}

void SetWait(RoutineTask* task, std::coroutine_handle<> h, detail::Wait wait) {
    // Each kind is stamped with its own counter. The passes require a larger value later, so a
    // wait does not end in the step that set it.
    wait.setAt = wait.kind == WaitKind::FixedStep    ? FixedSteps()
                 : wait.kind == WaitKind::EndOfFrame ? g_endOfFramePass
                                                     : Time::frameCount();
    task->wait = std::move(wait);
    task->current = h;
}

detail::Wait MakeWait(WaitKind kind, double until = 0.0, std::function<bool()> condition = {}) {
    detail::Wait w;
    w.kind = kind;
    w.until = until;
    w.condition = std::move(condition);
    return w;
}

}  // namespace

// ----- Routine -----

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // Frees the frame held so far; the exchange then empties `other`, leaving one owner.
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

// ----- handles -----

bool RoutineHandle::IsRunning() const {
    auto task = _task.lock();
    // A task already dropped from the list, or one marked to stop, counts as not running.
    return task && !task->finished && !task->stopRequested;
}

void RoutineHandle::Stop() const {
    auto task = _task.lock();
    if (!task || task->finished) return;
    if (task->running) {
        task->stopRequested = true;  // frames go once it suspends
    } else {
        Finish(*task);
    }
}

// ----- scheduler -----

RoutineHandle RoutineScheduler::Start(Routine routine, std::shared_ptr<Liveness> owner, const void* ownerKey,
                                      const Component* holder) {
    if (!routine.IsValid()) return {};
    auto task = std::make_shared<RoutineTask>();
    task->top = routine.Release();
    // Awaiters find the task through this pointer, so it must be set before the first resume.
    task->top.promise().task = task.get();
    task->current = task->top;
    task->owner = std::move(owner);
    task->ownerKey = ownerKey;
    task->holder = holder;
    g_tasks.push_back(task);
    // The body runs before Start returns, so the handle may already refer to a finished task.
    // Being listed first lets StopAll find the task during this run.
    Resume(*task);
    return RoutineHandle(task);
}

void RoutineScheduler::StopAll(const void* ownerKey) {
    // Tasks started without a key also hold null, and must not all be stopped by it.
    if (!ownerKey) return;
    // The size is read anew each turn, so routines started by destructors under the same key are
    // stopped too.
    for (std::size_t i = 0; i < g_tasks.size(); ++i) {
        std::shared_ptr<RoutineTask> task = g_tasks[i];
        if (task->ownerKey != ownerKey || task->finished) continue;
        if (task->running)
            task->stopRequested = true;
        else
            Finish(*task);
    }
}

std::size_t RoutineScheduler::RunningCount() {
    return static_cast<std::size_t>(std::count_if(
        g_tasks.begin(), g_tasks.end(), [](const auto& t) { return !t->finished && !t->stopRequested; }));
}

void RoutineScheduler::ResumeFrame() {
    ResumeWhere(Due);
}

void RoutineScheduler::ResumeFixedStep() {
    const std::int64_t step = FixedSteps();
    ResumeWhere([step](const detail::Wait& w) { return w.kind == WaitKind::FixedStep && step > w.setAt; });
}

void RoutineScheduler::ResumeEndOfFrame() {
    // Counted up before resuming, so waits set during this pass carry its number and are left for
    // the next.
    const std::int64_t pass = ++g_endOfFramePass;
    ResumeWhere([pass](const detail::Wait& w) { return w.kind == WaitKind::EndOfFrame && w.setAt < pass; });
}

void RoutineScheduler::Clear() {
    // Frames may start routines as their locals are destructed; loop until quiet.
    while (!g_tasks.empty()) {
        // The list is moved out so that routines started by destructors land in g_tasks and are
        // handled in the next round.
        auto tasks = std::move(g_tasks);
        g_tasks.clear();
        for (auto& task : tasks)
            if (!task->running) Finish(*task);
    }
}

// ----- awaiters -----

namespace detail {

void WaitAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept {
    SetWait(h.promise().task, h, std::move(wait));
}

void ConditionAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept {
    SetWait(h.promise().task, h, std::move(wait));
}

std::coroutine_handle<> NestedAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> parent) noexcept {
    Routine::Handle h = child._handle;
    RoutineTask* task = parent.promise().task;
    h.promise().task = task;
    h.promise().parent = parent;
    // Resume now enters the child, which got the task and a way back to its parent above.
    task->current = h;
    task->wait = {};
    return h;  // the child runs now, to its first wait
}

void NestedAwaiter::await_resume() {
    if (!child.IsValid()) return;
    // A child's exception surfaces at the parent's co_await, where it can be caught; uncaught, it
    // climbs on to the outermost routine.
    if (auto e = child._handle.promise().exception) std::rethrow_exception(e);
}

std::coroutine_handle<> FinalAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept {
    RoutinePromise& p = h.promise();
    if (p.parent) {
        // A nested routine hands control straight back to its parent, in the same resume.
        p.task->current = p.parent;
        return p.parent;
    }
    RoutineTask* task = p.task;
    // Only marked here; Resume destroys the frame once control is back. An exception after a stop
    // request is not logged.
    task->finished = true;
    if (p.exception && !task->stopRequested) LogRoutineException(p.exception);
    return std::noop_coroutine();
}

WaitAwaiter RoutinePromise::await_transform(WaitForNextFrame) const {
    return {MakeWait(WaitKind::NextFrame)};
}
WaitAwaiter RoutinePromise::await_transform(WaitForEndOfFrame) const {
    return {MakeWait(WaitKind::EndOfFrame)};
}
WaitAwaiter RoutinePromise::await_transform(WaitForFixedUpdate) const {
    return {MakeWait(WaitKind::FixedStep)};
}
WaitAwaiter RoutinePromise::await_transform(WaitForSeconds w) const {
    // The deadline is fixed at the co_await: at time 2.0, waiting 0.5 gives 2.5. Zero seconds
    // still waits for the next frame.
    return {MakeWait(WaitKind::ScaledTime, Time::time() + w.seconds)};
}
WaitAwaiter RoutinePromise::await_transform(WaitForSecondsRealtime w) const {
    return {MakeWait(WaitKind::UnscaledTime, Time::unscaledTime() + w.seconds)};
}
ConditionAwaiter RoutinePromise::await_transform(WaitUntil w) const {
    // An empty predicate counts as true, so the routine goes on in the next frame.
    auto predicate = w.predicate ? std::move(w.predicate) : std::function<bool()>([] { return true; });
    return {MakeWait(WaitKind::Condition, 0.0, std::move(predicate))};
}
ConditionAwaiter RoutinePromise::await_transform(WaitWhile w) const {
    auto predicate = w.predicate;
    return {MakeWait(WaitKind::Condition, 0.0, [predicate] { return !predicate || !predicate(); })};
}
ConditionAwaiter RoutinePromise::await_transform(RoutineHandle h) const {
    // Ends when the other routine finishes or is stopped, and at once in the next frame for an
    // empty handle. Unlike a nested await, it does not pass on exceptions.
    return {MakeWait(WaitKind::Condition, 0.0, [h] { return !h.IsRunning(); })};
}

}  // namespace detail
}  // namespace Engine
