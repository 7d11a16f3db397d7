/*
 * A coroutine waits out the delay, then calls any non-empty callback.
 */
#include "core/util/TARNUtil.h"

// The callback is taken by value, so the coroutine frame keeps its own copy across the wait.
Engine::Routine TARNUtil::DelayedCall(double delaySeconds, std::function<void()> callback) {
    co_await Engine::WaitForSeconds{delaySeconds};
    if (callback) callback();
}
