/*
 * Splits the countdown between a worker thread that measures the time left and a main-thread poll
 * that acts on it. Init builds the poll and the tick handler, so it must come before Start; each
 * tick then queues a copy of the action, and Drain takes one off and runs it. When the time is up
 * the action calls Destroy, and the timer's Disposed event leads to OnTimerDisposed, which forgets
 * the timer and stops the poll.
 */
#include "battlepass/date/BattlePassRemainingTime.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/base/Log.h"

namespace TARN::BattlePass::Date {

namespace {

constexpr const char* kClassName = "BattlePassRemainingTime";

// At least two digits, the sign in front.
std::string TwoDigits(long long value) {
    // The sign is written apart so that it does not use up the padding: -5 gives "-05", 7 gives
    // "07" and 123 stays "123".
    char text[32];
    std::snprintf(text, sizeof text, "%s%02lld", value < 0 ? "-" : "", std::llabs(value));
    return text;
}

}  // namespace

BattlePassRemainingTime::BattlePassRemainingTime() : BattlePassRemainingTime(60.0) {}

BattlePassRemainingTime::BattlePassRemainingTime(double intervalSeconds)
    : _timerStorage(std::make_unique<Util::Timer>(intervalSeconds)), _timer(_timerStorage.get()) {
    _timer->Disposed.Subscribe([this] { OnTimerDisposed(); });
}

BattlePassRemainingTime::~BattlePassRemainingTime() {
    if (_timerStorage) {
        // Cleared first, so that tearing down the timer cannot call OnTimerDisposed on an object
        // that is being destroyed.
        _timerStorage->Disposed.Clear();
        _timerStorage.reset();  // waits for a tick in flight; the lock is free here
    }
}

BattlePassRemainingTime::Parts BattlePassRemainingTime::Split(Span span) {
    using namespace std::chrono;
    // Whole minutes are split by division: 1501 minutes give 1 day, 1 hour and 1 minute. A
    // negative span gives parts that are negative or zero, so -90 minutes become 0, -1 and -30.
    const long long totalMinutes = duration_cast<minutes>(span).count();
    return {totalMinutes / (24 * 60), (totalMinutes / 60) % 24, totalMinutes % 60};
}

BattlePassRemainingTime::Span BattlePassRemainingTime::Init(Clock::time_point end,
                                                            std::function<void(Span)> onTick,
                                                            std::function<void()> onComplete,
                                                            Engine::Behaviour* owner) {
    if (!_threadPolling) _threadPolling = std::make_unique<Util::Poll>(owner);
    // Once the timer is disposed, Init subscribes nothing and only returns the time left.
    if (_timer) {
        // The handler holds the queue weakly, so a tick that comes after this object is gone finds
        // no queue and leaves.
        std::weak_ptr<Queue> weakQueue = _queue;
        // The main-thread part of a tick: the owner's display, then, with a
        // minute or less left, the completion and the end of the timer.
        TickAction action = [this, onTick = std::move(onTick), onComplete = std::move(onComplete)](Span left) {
            if (onTick) onTick(left);
            // Compared in fractional minutes: 60,000 ms completes, 60,001 ms waits for another
            // tick.
            if (std::chrono::duration<double, std::ratio<60>>(left).count() <= 1.0) {
                if (onComplete) onComplete();
                Destroy();
            }
        };
        _timer->Tick.Subscribe([weakQueue, end, action = std::move(action)] {
            // Measured afresh from the clock on each tick, so late or lost ticks do not add up to
            // an error.
            const auto left = std::chrono::duration_cast<Span>(end - Clock::now());
            const std::shared_ptr<Queue> queue = weakQueue.lock();
            if (!queue) return;
            std::lock_guard hold(queue->lock);
            // Only the newest value is kept, so an action that waited in the queue is still given
            // the latest time.
            queue->remainingTime = left;
            queue->actions.push_back(action);
        });
    }
    return std::chrono::duration_cast<Span>(end - Clock::now());
}

void BattlePassRemainingTime::Start() {
    if (!_threadPolling) {
        Engine::Log::Error(std::string(kClassName) + " Initialization from method Init is missing");
        return;
    }
    if (_timer) _timer->Start();
    _threadPolling->Start([this] { Drain(); });
}

void BattlePassRemainingTime::Stop() {
    if (_timer) _timer->Stop();
    if (_threadPolling) _threadPolling->Stop();
    Engine::Log::Info(std::string("<color=yellow>") + kClassName + " is stopped" + (_timer ? "" : " and disposed") +
                      "</color>");
}

void BattlePassRemainingTime::Destroy() {
    if (_timer) _timer->Dispose();
}

void BattlePassRemainingTime::OnTimerDisposed() {
    // Set to null before Stop, which then leaves the timer alone and logs it as disposed. It also
    // makes a second Destroy do nothing.
    _timer = nullptr;
    Stop();
}

void BattlePassRemainingTime::Drain() {
    TickAction action;
    Span remaining{0};
    {
        std::lock_guard hold(_queue->lock);
        if (_queue->actions.empty()) return;
        remaining = _queue->remainingTime;
        const Parts parts = Split(remaining);
        Engine::Log::Info(std::string("<color=yellow>") + kClassName + " :: " + TwoDigits(parts.days) + " days " +
                          TwoDigits(parts.hours) + " hours " + TwoDigits(parts.minutes) + " minutes</color>");
        // Taken out of the queue while the lock is held, since a tick may be adding to it.
        action = std::move(_queue->actions.front());
        _queue->actions.pop_front();
    }
    // Outside the lock: the action may dispose the timer, whose stop waits
    // for a tick in flight that is itself waiting for the lock.
    action(remaining);
}

}  // namespace TARN::BattlePass::Date
