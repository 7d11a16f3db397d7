#pragma once
// The clocks of the frame loop, read by game code. All values are doubles in
// seconds (a match runs for minutes; floats would drift). The Application
// writes them; everything else only reads.
//
// - scaled clock (`time`, `deltaTime`): follows `timeScale`; 0 freezes it and
//   stops fixed steps.
// - unscaled clock (`unscaledTime`, `unscaledDeltaTime`): ignores the time
//   scale. In batchmode it is a virtual clock that advances a set amount per
//   frame, so runs repeat exactly; otherwise it follows the real clock.
// - `realtimeSinceStartup`: the real monotonic clock since the Application
//   started, in every mode (for measuring, never for game logic).
#include <cstdint>

namespace Engine {

class Application;

class Time {
public:
    // Inside FixedUpdate (and the fixed-step systems) deltaTime is the fixed
    // step and time is the fixed-step clock, as physics code expects.
    static double deltaTime();
    static double unscaledDeltaTime();
    static double time();
    static double unscaledTime();
    static double fixedTime();  // scaled time of the last fixed step
    static double fixedDeltaTime();
    static double timeScale();
    static std::int64_t frameCount();  // 1 in the first frame, 0 before it
    static double realtimeSinceStartup();
    static bool inFixedTimeStep();

    // 0 pauses the scaled clock; negative values are taken as 0.
    static void SetTimeScale(double scale);
    // Must be positive; others are ignored with an error.
    static void SetFixedDeltaTime(double seconds);
    // Longest frame the scaled clock accepts (a stall does not turn into a
    // burst of fixed steps). Default 1/3 s.
    static double maximumDeltaTime();
    static void SetMaximumDeltaTime(double seconds);

    // Engine side: the frame loop writes the clocks through this.
    struct State;
    static State& Mutable();
};

}  // namespace Engine
