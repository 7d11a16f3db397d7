#pragma once
// A monotonic stopwatch read in milliseconds. It follows the steady clock, so
// wall-clock changes never make it jump, and it keeps 64-bit whole
// milliseconds (and a double for fractions) so long runs lose no precision.
#include <chrono>
#include <cstdint>

namespace Engine {

class Stopwatch {
public:
    // A stopped stopwatch reading 0.
    Stopwatch() = default;
    // A stopwatch that is already running.
    static Stopwatch StartNew();

    void Start();    // starts or resumes; harmless while running
    void Stop();     // pauses; the reading stays
    void Reset();    // stops and clears the reading
    void Restart();  // clears the reading and starts

    bool IsRunning() const { return _running; }
    std::int64_t ElapsedMilliseconds() const;   // whole milliseconds
    double ElapsedMillisecondsPrecise() const;  // with fractions
    double ElapsedSeconds() const { return ElapsedMillisecondsPrecise() / 1000.0; }

    // Milliseconds on the process-wide monotonic clock, since an arbitrary start.
    static double NowMilliseconds();

private:
    using Clock = std::chrono::steady_clock;
    Clock::duration Elapsed() const;

    bool _running = false;
    Clock::time_point _startedAt{};
    Clock::duration _accumulated{};  // time of earlier running spans
};

}  // namespace Engine
