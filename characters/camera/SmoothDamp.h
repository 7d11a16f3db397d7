#pragma once
// Critically damped smoothing of a value toward a target: one step of
// `deltaTime` seconds with smoothing time `smoothTime` (at least 0.0001) and
// no speed limit. `velocity` is the caller's state between steps. A step that
// would pass the target stops on it with zero velocity.
#include <algorithm>

namespace Corvane::Cameras {

inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float delta = current - target;
    const float t = (velocity + omega * delta) * deltaTime;
    velocity = (velocity - omega * t) * e;
    float next = target + (delta + t) * e;
    if ((target - current > 0.0f) == (next > target)) {
        next = target;
        velocity = 0.0f;
    }
    return next;
}

}  // namespace Corvane::Cameras
