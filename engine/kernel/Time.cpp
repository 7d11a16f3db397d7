/*
 * Getters read the one function-local State that Mutable hands out for writing. While inFixedStep
 * is set, deltaTime, unscaledDeltaTime and time answer from the fixed-step values, but
 * unscaledTime does not switch.
 */
#include "engine/kernel/Time.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/kernel/TimeState.h"

namespace Engine {

Time::State& Time::Mutable() {
    static State state;
    return state;
}

double Time::deltaTime() {
    const State& s = Mutable();
    return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
double Time::unscaledDeltaTime() {
    return Mutable().inFixedStep ? Mutable().fixedDeltaTime : Mutable().unscaledDeltaTime;
}
double Time::time() {
    return Mutable().inFixedStep ? Mutable().fixedTime : Mutable().time;
}
double Time::unscaledTime() {
    return Mutable().unscaledTime;
}
double Time::fixedTime() {
    return Mutable().fixedTime;
}
double Time::fixedDeltaTime() {
    return Mutable().fixedDeltaTime;
}
double Time::timeScale() {
    return Mutable().timeScale;
}
std::int64_t Time::frameCount() {
    return Mutable().frameCount;
}
double Time::realtimeSinceStartup() {
    return Mutable().sinceStartup.ElapsedSeconds();
}
bool Time::inFixedTimeStep() {
    return Mutable().inFixedStep;
}
double Time::maximumDeltaTime() {
    return Mutable().maximumDeltaTime;
}

void Time::SetTimeScale(double scale) {
    // NaN also ends up as 0: std::max keeps its first argument when the comparison is false.
    Mutable().timeScale = std::max(0.0, scale);
}

void Time::SetFixedDeltaTime(double seconds) {
    // The negated test refuses NaN along with zero and negatives; the previous step stays in
    // force.
    if (!(seconds > 0.0)) {
        Log::Error("Time: the fixed step must be positive");
        return;
    }
    Mutable().fixedDeltaTime = seconds;
}

void Time::SetMaximumDeltaTime(double seconds) {
    // Zero, negatives and NaN leave the old limit, without a message.
    if (seconds > 0.0) Mutable().maximumDeltaTime = seconds;
}

}  // namespace Engine
