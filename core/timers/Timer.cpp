#include "core/timers/Timer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "engine/base/Log.h"

namespace TARN::Util {

TimerEvent::Subscription TimerEvent::Subscribe(Handler handler) {
    std::lock_guard lock(_mutex);
    auto next = std::make_shared<std::vector<Entry>>(*_handlers);
    const Subscription id = _nextId++;
    next->push_back({id, std::move(handler)});
    _handlers = std::move(next);
    return id;
}

void TimerEvent::Unsubscribe(Subscription subscription) {
    std::lock_guard lock(_mutex);
    auto next = std::make_shared<std::vector<Entry>>(*_handlers);
    std::erase_if(*next, [&](const Entry& e) { return e.id == subscription; });
    _handlers = std::move(next);
}

void TimerEvent::Clear() {
    std::lock_guard lock(_mutex);
    _handlers = std::make_shared<std::vector<Entry>>();
}

bool TimerEvent::HasSubscribers() const {
    std::lock_guard lock(_mutex);
    return !_handlers->empty();
}

void TimerEvent::Raise() const {
    std::shared_ptr<const std::vector<Entry>> snapshot;
    {
        std::lock_guard lock(_mutex);
        snapshot = _handlers;
    }
    for (const Entry& e : *snapshot) e.handler();
}

// Shared with the worker thread, so the thread can outlive a Timer destroyed
// from inside its own tick.
struct Timer::State {
    std::mutex mutex;
    std::condition_variable wake;      // start, stop, quit
    std::condition_variable tickDone;  // a tick in flight returned
    bool running = false;
    bool quit = false;
    bool disposed = false;
    bool tickInFlight = false;
    std::uint64_t generation = 0;  // bumped by every Start, so a Stop+Start restarts the schedule
    std::thread worker;
    std::thread::id workerId;
};

Timer::Timer(double intervalSeconds) : _intervalMs(intervalSeconds * 1000.0), _state(std::make_shared<State>()) {
    if (!(intervalSeconds > 0.0) || !std::isfinite(intervalSeconds))
        throw std::invalid_argument("Timer interval must be a positive number of seconds");
}

Timer::~Timer() {
    std::unique_lock lock(_state->mutex);
    _state->quit = true;
    _state->running = false;
    _state->wake.notify_all();
    if (!_state->worker.joinable()) return;
    if (std::this_thread::get_id() == _state->workerId) {
        // Destroyed from its own tick: the thread ends after the tick returns
        // and keeps the shared state alive until then. Tick itself is a
        // member and is gone, so the thread must not raise it again.
        _state->worker.detach();
        return;
    }
    lock.unlock();
    _state->worker.join();
}

bool Timer::IsRunning() const {
    std::lock_guard lock(_state->mutex);
    return _state->running;
}

void Timer::Start() {
    std::lock_guard lock(_state->mutex);
    if (_state->disposed || _state->quit) return;
    if (_state->running) return;
    _state->running = true;
    ++_state->generation;
    if (!_state->worker.joinable()) {
        // The thread holds the state and a pointer to this timer's Tick;
        // Tick is only raised while `quit` is false, which the destructor
        // clears before the Timer is gone.
        std::shared_ptr<State> state = _state;
        TimerEvent* tick = &Tick;
        const auto interval = std::chrono::duration<double, std::milli>(_intervalMs);
        _state->worker = std::thread([state, tick, interval] {
            using Clock = std::chrono::steady_clock;
            const auto step = std::chrono::duration_cast<Clock::duration>(interval);
            std::unique_lock lock(state->mutex);
            while (!state->quit) {
                if (!state->running) {
                    state->wake.wait(lock, [&] { return state->running || state->quit; });
                    continue;
                }
                const std::uint64_t generation = state->generation;
                auto due = Clock::now() + step;
                while (state->running && !state->quit && state->generation == generation) {
                    if (state->wake.wait_until(lock, due, [&] {
                            return !state->running || state->quit || state->generation != generation;
                        }))
                        break;
                    state->tickInFlight = true;
                    lock.unlock();
                    try {
                        tick->Raise();
                    } catch (const std::exception& e) {
                        Engine::Log::Exception(e);
                    } catch (...) {
                        Engine::Log::Error("Timer tick threw an unknown exception");
                    }
                    lock.lock();
                    state->tickInFlight = false;
                    state->tickDone.notify_all();
                    // Fixed rate, but never a burst after a slow tick.
                    due += step;
                    const auto now = Clock::now();
                    if (due < now) due = now + step;
                }
            }
        });
        _state->workerId = _state->worker.get_id();
    } else {
        _state->wake.notify_all();
    }
}

void Timer::StopTicking() {
    std::unique_lock lock(_state->mutex);
    _state->running = false;
    _state->wake.notify_all();
    if (std::this_thread::get_id() != _state->workerId)
        _state->tickDone.wait(lock, [&] { return !_state->tickInFlight; });
}

void Timer::Stop() {
    StopTicking();
    Tick.Clear();
}

void Timer::Dispose() {
    {
        std::lock_guard lock(_state->mutex);
        if (_state->disposed) return;
        _state->disposed = true;
    }
    Disposed.Raise();
    Stop();
}

}  // namespace TARN::Util
