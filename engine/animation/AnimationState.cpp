#include "engine/animation/AnimationState.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// A pathological clip (a millisecond long, a big step) must not spin a frame;
// past this many wraps in one step the rest of the step is skipped silently.
constexpr int kMaxWrapsPerStep = 64;

}  // namespace

AnimationState::AnimationState(std::shared_ptr<const AnimationClip> clip, int layer)
    : _clip(std::move(clip)), _layer(layer) {
    SetName(_clip->GetName());
}

void AnimationState::SetTime(float seconds) {
    const float length = _clip->GetLength();
    if (!std::isfinite(seconds)) seconds = 0.0f;
    if (_clip->IsLooping() && length > 0.0f) {
        seconds = std::fmod(seconds, length);
        if (seconds < 0.0f) seconds += length;
    } else {
        seconds = std::clamp(seconds, 0.0f, length);
    }
    _time = seconds;
    _atStartPoint = true;
}

float AnimationState::GetNormalizedTime() const {
    const float length = _clip->GetLength();
    return length > 0.0f ? _time / length : 1.0f;
}

void AnimationState::SetNormalizedTime(float normalizedTime) {
    // A looping clip wraps 1 to 0; a non-looping one keeps 1 as its end.
    SetTime(normalizedTime * _clip->GetLength());
}

void AnimationState::Notify(float from, float to, bool closed, bool forward, bool report,
                            std::vector<Notice>& out) {
    if (!report) return;
    const auto events = _clip->GetEvents();
    if (forward) {
        // (from, to], or [from, to] at a start point
        for (const AnimationEvent& e : events)
            if ((e.time > from || (closed && e.time == from)) && e.time <= to) out.push_back({this, &e});
    } else {
        // [to, from), or [to, from] at a start point, latest first
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if ((it->time < from || (closed && it->time == from)) && it->time >= to)
                out.push_back({this, &*it});
    }
}

void AnimationState::Advance(float delta, bool report, std::vector<Notice>& out) {
    if (delta == 0.0f || !std::isfinite(delta)) return;
    const float length = _clip->GetLength();
    const bool forward = delta > 0.0f;
    bool closed = _atStartPoint;
    _atStartPoint = false;

    if (!_clip->IsLooping() || length <= 0.0f) {
        const float end = forward ? length : 0.0f;
        const float to = forward ? std::min(_time + delta, length) : std::max(_time + delta, 0.0f);
        const bool wasAtEnd = _time == end;
        Notify(_time, to, closed, forward, report, out);
        _time = to;
        if (to == end && (!wasAtEnd || closed) && report) out.push_back({this, nullptr});
        return;
    }

    float remaining = std::fabs(delta);
    for (int wraps = 0;; ++wraps) {
        if (wraps > kMaxWrapsPerStep) {
            _time = std::fmod(forward ? _time + remaining : length - std::fmod(remaining, length), length);
            return;
        }
        if (forward) {
            if (_time + remaining < length) {
                Notify(_time, _time + remaining, closed, true, report, out);
                _time += remaining;
                return;
            }
            Notify(_time, length, closed, true, report, out);
            remaining -= length - _time;
            _time = 0.0f;
        } else {
            if (_time - remaining > 0.0f) {
                Notify(_time, _time - remaining, closed, false, report, out);
                _time -= remaining;
                return;
            }
            Notify(_time, 0.0f, closed, false, report, out);
            remaining -= _time;
            _time = length;
        }
        if (report) out.push_back({this, nullptr});
        // The wrap point (0 forwards, the length backwards) is the start of
        // the next pass and counts for its events.
        closed = true;
    }
}

void AnimationState::FadeTo(float target, float duration) {
    _targetWeight = target;
    if (duration <= 0.0f) {
        _weight = target;
        _fadeRate = 0.0f;
    } else {
        // Fixed speed: a full fade takes `duration`, a partial one its share.
        _fadeRate = 1.0f / duration;
    }
}

void AnimationState::UpdateFade(float deltaTime) {
    if (_weight == _targetWeight) return;
    const float step = _fadeRate * deltaTime;
    if (_weight < _targetWeight)
        _weight = std::min(_weight + step, _targetWeight);
    else
        _weight = std::max(_weight - step, _targetWeight);
}

}  // namespace Engine
