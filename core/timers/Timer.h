#pragma once
// A repeating interval timer that runs off the main thread, independent of
// frames and of the game's time scale. Tick is raised on the timer's worker
// thread, never on the main thread: subscribers must not touch scene objects
// and hand their work to the main thread themselves (Engine::MainThreadQueue).
//
//   stopped --Start--> running --Stop--> stopped (Tick subscribers dropped)
//   any --Dispose--> disposed (Disposed raised on the caller's thread, then Stop)
//
// The first Tick comes one interval after Start, then one per interval. A
// tick that runs late does not cause a burst of catch-up ticks.
//
// Stop (and Dispose, and the destructor) wait for a tick in flight to return,
// so once Stop returns no subscriber runs any more, unless Stop was called
// from inside a tick, where waiting would deadlock; then the current tick is
// the last. Subscribing and unsubscribing are safe from any thread.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace TARN::Util {

// A subscriber list that any thread may change while another raises it: the
// list is copied on write and raised from a snapshot.
class TimerEvent {
public:
    using Handler = std::function<void()>;
    using Subscription = std::uint64_t;

    Subscription Subscribe(Handler handler);
    void Unsubscribe(Subscription subscription);
    void Clear();
    bool HasSubscribers() const;
    void Raise() const;

private:
    struct Entry {
        Subscription id;
        Handler handler;
    };
    mutable std::mutex _mutex;
    std::shared_ptr<const std::vector<Entry>> _handlers = std::make_shared<std::vector<Entry>>();
    Subscription _nextId = 1;
};

class Timer {
public:
    // intervalSeconds must be positive and finite (std::invalid_argument otherwise).
    explicit Timer(double intervalSeconds);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    TimerEvent Tick;
    TimerEvent Disposed;

    // Starts ticking; harmless while running; ignored once disposed.
    void Start();
    // Stops ticking and drops every Tick subscriber.
    void Stop();
    // Raises Disposed, then stops; the timer cannot be started again.
    void Dispose();

    bool IsRunning() const;
    double IntervalMilliseconds() const { return _intervalMs; }

private:
    struct State;
    void StopTicking();

    double _intervalMs;  // kept in double: long intervals must not lose milliseconds
    std::shared_ptr<State> _state;
};

}  // namespace TARN::Util
