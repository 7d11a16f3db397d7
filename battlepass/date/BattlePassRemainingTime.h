#pragma once
// Counts down to the end of the battle pass for the main hub. An interval
// timer ticks on its worker thread; each tick stores the time left and
// queues the owner's action under a lock, and a per-frame poll on the owner
// behaviour runs at most one queued action per frame on the main thread, so
// the owner's callbacks never run anywhere else.
//
// The queued action runs after the lock is released: it may dispose the
// timer (the countdown completed), and the timer's stop waits for a tick in
// flight, which itself waits for that lock.
//
//   created --Init--> initialised --Start--> running --Stop--> stopped
//   (Stop drops the tick subscribers: Start again counts only after a new
//   Init); completed or Destroy: the timer is disposed, no tick ever again.
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "core/timers/Poll.h"
#include "core/timers/Timer.h"
#include "engine/kernel/Behaviour.h"

namespace TARN::BattlePass::Date {

class BattlePassRemainingTime {
public:
    using Clock = std::chrono::system_clock;
    using Span = std::chrono::milliseconds;
    using TickAction = std::function<void(Span remaining)>;

    // Ticks every 60 s, or every `intervalSeconds`.
    BattlePassRemainingTime();
    explicit BattlePassRemainingTime(double intervalSeconds);
    ~BattlePassRemainingTime();
    BattlePassRemainingTime(const BattlePassRemainingTime&) = delete;
    BattlePassRemainingTime& operator=(const BattlePassRemainingTime&) = delete;

    // Subscribes a tick bound to these arguments; the first call makes the
    // poll on `owner` (later calls keep it). Returns end - now for the
    // caller's first display (negative for a pass already over).
    Span Init(Clock::time_point end, std::function<void(Span)> onTick, std::function<void()> onComplete,
              Engine::Behaviour* owner);
    void Start();
    void Stop();
    // Disposes the timer: no tick ever again.
    void Destroy();

    bool HasTimer() const { return _timer != nullptr; }
    bool IsPolling() const { return _threadPolling && _threadPolling->IsRunning(); }

    // The parts of a span, truncated toward zero.
    struct Parts {
        long long days, hours, minutes;
    };
    static Parts Split(Span span);

private:
    // Shared with the worker thread's tick handlers.
    struct Queue {
        std::mutex lock;
        std::deque<TickAction> actions;
        Span remainingTime{0};
    };

    void Drain();
    void OnTimerDisposed();

    std::shared_ptr<Queue> _queue = std::make_shared<Queue>();
    std::unique_ptr<Util::Timer> _timerStorage;  // kept until destruction: Dispose may run inside its own event
    Util::Timer* _timer = nullptr;               // null once disposed
    std::unique_ptr<Util::Poll> _threadPolling;
};

}  // namespace TARN::BattlePass::Date
