#pragma once
// The clocks behind Time, written by the Application only.
#include <cstdint>

#include "engine/base/Stopwatch.h"
#include "engine/kernel/Time.h"

namespace Engine {

struct Time::State {
    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double fixedDeltaTime = 0.02;
    double timeScale = 1.0;
    double maximumDeltaTime = 1.0 / 3.0;
    std::int64_t frameCount = 0;
    std::int64_t fixedStepCount = 0;  // fixed steps run so far
    bool inFixedStep = false;
    Stopwatch sinceStartup = Stopwatch::StartNew();

    void Reset(double fixedStep) {
        *this = State{};
        fixedDeltaTime = fixedStep;
    }
};

}  // namespace Engine
