/*
 * Checks the threading contract of Timer: ticks come from a worker thread, Stop waits for a
 * running tick, and stopping or deleting the timer from inside its own tick does not deadlock.
 * Handlers signal the test thread through a counter or a condition variable, so the tests wait for
 * events and not for fixed times. Stop also drops the Tick subscribers, so a restarted timer needs
 * a new subscription.
 */
#include "core/timers/Timer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

using TARN::Util::Timer;

namespace {

// Counts events and lets the test wait for a count without sleeping.
class Counter {
public:
    void Hit() {
        std::lock_guard lock(_mutex);
        ++_count;
        _changed.notify_all();
    }
    // Waits for at least the given count, because further ticks may arrive before the waiting
    // thread wakes. There is no timeout, so a timer that never ticks blocks the test.
    void WaitFor(int count) {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return _count >= count; });
    }
    int Count() {
        std::lock_guard lock(_mutex);
        return _count;
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    int _count = 0;
};

constexpr double kInterval = 0.002;

}  // namespace

TEST(Timer, TicksArriveOnAWorkerThreadUntilStopped) {
    Timer timer(kInterval);
    Counter ticks;
    std::atomic<bool> onMainThread{false};
    const auto mainId = std::this_thread::get_id();
    timer.Tick.Subscribe([&] {
        if (std::this_thread::get_id() == mainId) onMainThread = true;
        ticks.Hit();
    });
    EXPECT_FALSE(timer.IsRunning());
    timer.Start();
    ticks.WaitFor(3);
    timer.Stop();
    const int afterStop = ticks.Count();
    EXPECT_FALSE(onMainThread);
    EXPECT_FALSE(timer.IsRunning());
    // Stop clears the subscriptions as well as ending the worker.
    EXPECT_FALSE(timer.Tick.HasSubscribers());
    EXPECT_EQ(ticks.Count(), afterStop);  // Stop returned, so no tick is running or will run
}

TEST(Timer, StopWaitsForATickInFlight) {
    Timer timer(kInterval);
    std::mutex m;
    std::condition_variable cv;
    // Both flags are guarded by m: the tick sets entered and then blocks until the test sets
    // release, which holds it in flight for as long as needed.
    bool entered = false, release = false;
    std::atomic<bool> stopReturned{false};
    std::atomic<bool> tickSawStopReturned{false};
    timer.Tick.Subscribe([&] {
        std::unique_lock lock(m);
        entered = true;
        cv.notify_all();
        cv.wait(lock, [&] { return release; });
        lock.unlock();
        // Gives the stopping thread a chance to run, so a Stop that returned too early would be
        // noticed by the next line.
        std::this_thread::yield();
        if (stopReturned) tickSawStopReturned = true;
    });
    timer.Start();
    {
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return entered; });
    }
    // Stop blocks until the tick ends, and the tick ends only when this thread releases it, so
    // Stop needs a thread of its own.
    std::thread stopper([&] {
        timer.Stop();
        stopReturned = true;
    });
    {
        std::lock_guard lock(m);
        release = true;
    }
    cv.notify_all();
    stopper.join();
    EXPECT_TRUE(stopReturned);
    EXPECT_FALSE(tickSawStopReturned);  // Stop never returned while the tick still ran
}

TEST(Timer, StopThenStartTicksToNobodyUntilSubscribedAgain) {
    Timer timer(kInterval);
    Counter before, after;
    timer.Tick.Subscribe([&] { before.Hit(); });
    timer.Start();
    before.WaitFor(1);
    timer.Stop();
    // Read after Stop has returned, so the count is final and any later change would mean the old
    // handler survived the restart.
    const int beforeCount = before.Count();
    timer.Start();
    timer.Tick.Subscribe([&] { after.Hit(); });
    after.WaitFor(3);
    timer.Stop();
    EXPECT_EQ(before.Count(), beforeCount);
}

TEST(Timer, StopFromInsideATickEndsTickingWithoutDeadlock) {
    Timer timer(kInterval);
    Counter ticks;
    timer.Tick.Subscribe([&] {
        // Here Stop runs on the worker itself and must not wait for the current tick, which is its
        // own caller. Hit comes after it, so WaitFor succeeds only if Stop returned.
        timer.Stop();
        ticks.Hit();
    });
    timer.Start();
    ticks.WaitFor(1);
    timer.Stop();
    EXPECT_EQ(ticks.Count(), 1);
}

TEST(Timer, DisposeRaisesDisposedOnTheCallerThenStopsForGood) {
    Timer timer(kInterval);
    Counter ticks;
    // Plain variables suffice because Disposed is raised on the thread that calls Dispose, which
    // is the test's own.
    std::thread::id disposedOn;
    int disposedCount = 0;
    timer.Disposed.Subscribe([&] {
        disposedOn = std::this_thread::get_id();
        ++disposedCount;
    });
    timer.Tick.Subscribe([&] { ticks.Hit(); });
    timer.Start();
    ticks.WaitFor(1);
    timer.Dispose();
    // A second Dispose raises no second event, and the later Start leaves the timer stopped.
    timer.Dispose();
    EXPECT_EQ(disposedCount, 1);
    EXPECT_EQ(disposedOn, std::this_thread::get_id());
    EXPECT_FALSE(timer.IsRunning());
    timer.Start();
    EXPECT_FALSE(timer.IsRunning());
}

TEST(Timer, CanBeDestroyedWhileRunningOrFromItsOwnTick) {
    {
        Timer running(kInterval);
        Counter ticks;
        running.Tick.Subscribe([&] { ticks.Hit(); });
        running.Start();
        ticks.WaitFor(1);
    }  // joins the worker
    Counter done;
    auto* selfDestroying = new Timer(kInterval);
    selfDestroying->Tick.Subscribe([&] {
        delete selfDestroying;
        done.Hit();
    });
    selfDestroying->Start();
    done.WaitFor(1);
    // Zero and negative intervals are rejected in the constructor.
    EXPECT_THROW(Timer(0.0), std::invalid_argument);
    EXPECT_THROW(Timer(-1.0), std::invalid_argument);
}
