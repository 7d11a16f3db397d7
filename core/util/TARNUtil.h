#pragma once
// A routine that waits some seconds of scaled game time, then calls back.
// Run it on the object it belongs to, so it stops with that object.
#include <functional>

#include "engine/kernel/Routine.h"

class TARNUtil {
public:
    static Engine::Routine DelayedCall(double delaySeconds, std::function<void()> callback);
};
