/*
 * Computes eased progress from linear progress with one closed formula per ease, and lists the
 * names of the eases. Evaluate clamps its input first, so the formulas only deal with 0..1.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

// Overshoot of the back eases: about 10% past the end.
constexpr float kBack = 1.70158f;

// Four arcs of one parabola, each shifted and lifted so that it meets its neighbour at 1. The
// second bottoms out at 0.75 when t is 1.5 / 2.75, and the last reaches 1 at t = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    constexpr float pi = std::numbers::pi_v<float>;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::OutCubic: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::OutExpo:
            // The formula alone would end at 1 - 2^-10, about 0.999, so the end is set outright.
            return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutSine:
            return -(std::cos(pi * t) - 1.0f) / 2.0f;
        // Dips below 0 first: t = 0.5 gives about -0.088. OutBack mirrors this, giving about 1.088
        // there.
        case Ease::InBack:
            return (kBack + 1.0f) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
        }
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // The first half is the bounce reversed and halved, the second the bounce itself; t =
            // 0.25 gives (1 - 0.765625) / 2, about 0.117.
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // A value outside the enum falls back to linear.
    return t;
}

const std::vector<std::pair<Ease, std::string_view>>& EnumNames<Ease>::Get() {
    static const std::vector<std::pair<Ease, std::string_view>> names = {
        {Ease::Linear, "Linear"},       {Ease::InQuad, "InQuad"},           {Ease::OutQuad, "OutQuad"},
        {Ease::OutCubic, "OutCubic"},   {Ease::OutExpo, "OutExpo"},         {Ease::OutCirc, "OutCirc"},
        {Ease::InOutSine, "InOutSine"}, {Ease::InBack, "InBack"},           {Ease::OutBack, "OutBack"},
        {Ease::OutBounce, "OutBounce"}, {Ease::InOutBounce, "InOutBounce"},
    };
    return names;
}

}  // namespace Engine
