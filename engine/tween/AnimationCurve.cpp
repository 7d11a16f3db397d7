/*
 * Evaluates a keyframed curve by wrapping the time into the key range, finding the two keys around
 * it and blending them with a cubic Hermite. The binary searches rely on the keys being sorted by
 * time, which SetKeys and AddKey both keep up.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Brings `time` into [start, end] by the wrap mode (end > start).
float Wrap(float time, float start, float end, CurveWrapMode mode) {
    const float length = end - start;
    switch (mode) {
        case CurveWrapMode::Clamp:
            return std::clamp(time, start, end);
        case CurveWrapMode::Loop: {
            float offset = std::fmod(time - start, length);
            // fmod keeps the sign of its first argument, so on 0..1 a time of -0.25 gives -0.25
            // and is lifted to 0.75.
            if (offset < 0.0f) offset += length;
            return start + offset;
        }
        case CurveWrapMode::PingPong: {
            // One full cycle is there and back, twice the range. On 0..1 a time of 1.25 is on the
            // way back and maps to 0.75.
            float offset = std::fmod(time - start, 2.0f * length);
            if (offset < 0.0f) offset += 2.0f * length;
            return start + (offset <= length ? offset : 2.0f * length - offset);
        }
    }
    return std::clamp(time, start, end);
}

float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per time unit while `s` runs 0..1 over the segment, so they are scaled
    // by the span.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace

const std::vector<std::pair<CurveWrapMode, std::string_view>>& EnumNames<CurveWrapMode>::Get() {
    static const std::vector<std::pair<CurveWrapMode, std::string_view>> names = {
        {CurveWrapMode::Clamp, "Clamp"},
        {CurveWrapMode::Loop, "Loop"},
        {CurveWrapMode::PingPong, "PingPong"},
    };
    return names;
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // The sort is stable, so keys at the same time keep their given order, which makes a step from
    // the first's value to the last's.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    _keys = std::move(keys);
}

void AnimationCurve::AddKey(Keyframe key) {
    // Inserts after keys of equal time, matching the order SetKeys gives.
    auto at = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    _keys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    if (_keys.size() == 1) return _keys.front().value;
    const float start = _keys.front().time;
    const float end = _keys.back().time;
    // With every key at one time there is no range to wrap into, and Wrap would divide by a zero
    // length.
    if (end <= start) return _keys.back().value;
    // A time exactly on the last key is not wrapped: a 0..1 loop gives the last key's value at 1,
    // but the first key's at 2.
    if (time < start)
        time = Wrap(time, start, end, preWrapMode);
    else if (time > end)
        time = Wrap(time, start, end, postWrapMode);

    // The segment whose end key is the first key after `time`.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    if (next == _keys.end()) return _keys.back().value;
    if (next == _keys.begin()) return _keys.front().value;
    return Hermite(*(next - 1), *next, time);
}

}  // namespace Engine
