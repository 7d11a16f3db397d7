/*
 * Runs the life of a tween: waiting out the delay, beginning, applying values, and ending by
 * Finish or Kill. GoTo makes each step, and since the hooks and callbacks it calls may end the
 * tween, `_active` is tested again after them.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

namespace Engine {

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    // EasedProgress prefers a curve, so an old one must go for the named ease to take effect.
    _curve.reset();
    return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
    _curve = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    _delay = seconds < 0.0 ? 0.0 : seconds;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    _unscaledTime = unscaledTime;
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    _targetKey = target;
    // Loss of the target is read from this shared record, so the raw key need not be dereferenced.
    _targetLiveness = target ? target->GetLiveness() : nullptr;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    _onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    _onUpdate = std::move(callback);
    return *this;
}

float Tween::EasedProgress(float linear) const {
    return _curve ? _curve->Evaluate(linear) : Evaluate(_ease, linear);
}

void Tween::GoTo(double position) {
    if (!_active) return;
    if (TargetLost()) {
        Kill();
        return;
    }
    _position = position;
    if (_position < _delay) return;
    if (!_started) {
        _started = true;
        OnBegin();
        if (!_active) return;
    }
    const double duration = EffectiveDuration();
    const double elapsed = _position - _delay;
    // With a delay of 1 and a duration of 2, position 2 gives 0.5. A zero duration goes straight
    // to the end.
    const float linear = duration <= 0.0 ? 1.0f : static_cast<float>(std::min(elapsed / duration, 1.0));
    Apply(EasedProgress(linear), std::min(elapsed, duration));
    // A setter or a child's callback may have killed this tween.
    if (!_active) return;
    if (_onUpdate) _onUpdate();
    if (!_active) return;
    if (elapsed >= duration) Finish();
}

void Tween::Finish() {
    // The state changes before the callback runs, so a Kill or GoTo made from it returns at once.
    _active = false;
    _completed = true;
    // Callbacks are dropped once run, so a callback that holds the handle
    // does not keep the tween alive.
    std::function<void()> onComplete = std::move(_onComplete);
    _onComplete = nullptr;
    _onUpdate = nullptr;
    if (onComplete) onComplete();
}

void Tween::Kill(bool complete) {
    if (!_active) return;
    if (complete && !TargetLost()) {
        // Completing during the delay still has to capture the start value before the end is
        // applied.
        if (!_started) {
            _started = true;
            OnBegin();
            if (!_active) return;
        }
        const double duration = EffectiveDuration();
        _position = _delay + duration;
        Apply(EasedProgress(1.0f), duration);
        if (!_active) return;
        Finish();
        return;
    }
    // Cleared before OnKilled, so a nested Kill does nothing.
    _active = false;
    _onComplete = nullptr;
    _onUpdate = nullptr;
    OnKilled();
}

}  // namespace Engine
