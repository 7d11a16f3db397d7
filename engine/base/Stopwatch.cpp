/*
 * Adds up finished running spans and, while running, the span since the last start; a reading
 * changes no state, so it can be taken at any time.
 */
#include "engine/base/Stopwatch.h"

namespace Engine {

Stopwatch Stopwatch::StartNew() {
    Stopwatch s;
    s.Start();
    return s;
}

void Stopwatch::Start() {
    // Taking a new start time while running would lose the span already under way.
    if (_running) return;
    _running = true;
    _startedAt = Clock::now();
}

void Stopwatch::Stop() {
    if (!_running) return;
    _accumulated += Clock::now() - _startedAt;
    _running = false;
}

void Stopwatch::Reset() {
    _running = false;
    _accumulated = {};
}

void Stopwatch::Restart() {
    Reset();
    Start();
}

Stopwatch::Clock::duration Stopwatch::Elapsed() const {
    return _running ? _accumulated + (Clock::now() - _startedAt) : _accumulated;
}

std::int64_t Stopwatch::ElapsedMilliseconds() const {
    // The cast cuts the fraction off: 1.9 ms reads as 1.
    return std::chrono::duration_cast<std::chrono::milliseconds>(Elapsed()).count();
}

double Stopwatch::ElapsedMillisecondsPrecise() const {
    return std::chrono::duration<double, std::milli>(Elapsed()).count();
}

double Stopwatch::NowMilliseconds() {
    return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
}

}  // namespace Engine
