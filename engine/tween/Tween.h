#pragma once
// A tween moves a value from where it is (or a given start) to an end value
// over a duration, shaped by an ease or a designer curve, after an optional
// delay. The TweenSystem advances every live tween once per frame, on the
// scaled clock or, when asked, the unscaled one (a paused game still animates
// its menus).
//
// Handles are shared pointers; the system keeps its own until the tween ends.
// A tween ends by completing (the end value is applied, then OnComplete runs)
// or by being killed (nothing more is applied or called, unless the kill asks
// to complete). A tween may name a target object: it is killed silently the
// moment that target is destroyed, before its setter could touch it, and
// TweenSystem::Kill(target) ends every tween of one target.
//
// Routines may wait for a tween: `co_await handle;` resumes once it has ended.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/base/Object.h"
#include "engine/kernel/Color.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace Engine {

class Sequence;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // --- set-up (before or while it plays) ---
    Tween& SetEase(Ease ease);
    // A custom ease: the curve is evaluated at the linear progress 0..1.
    Tween& SetEase(AnimationCurve curve);
    Tween& SetDelay(double seconds);
    // true: advances on the unscaled clock (ignores the time scale).
    Tween& SetUpdate(bool unscaledTime);
    // The object this tween animates; its destruction kills the tween.
    Tween& SetTarget(const Object* target);
    Tween& OnComplete(std::function<void()> callback);
    // Runs after each step that applied a value.
    Tween& OnUpdate(std::function<void()> callback);

    // --- control ---
    // Ends the tween. With `complete` the end value is applied and
    // OnComplete runs first (when it had not ended already).
    void Kill(bool complete = false);
    // Jumps to the end: end value, then OnComplete.
    void Complete() { Kill(true); }

    // --- state ---
    bool IsActive() const { return _active; }               // neither completed nor killed
    bool IsComplete() const { return _completed; }          // reached its end
    bool IsDone() const { return !_active; }                // for routines
    bool IsPlaying() const { return _active && _started; }  // past its delay
    double Duration() const { return _duration; }
    double Delay() const { return _delay; }
    // Seconds since it was created, delay included.
    double Position() const { return _position; }
    bool UsesUnscaledTime() const { return _unscaledTime; }
    const void* TargetKey() const { return _targetKey; }
    // True when a target was set and it has been destroyed.
    bool TargetLost() const { return _targetLiveness && !_targetLiveness->target; }
    bool InSequence() const { return _inSequence; }

    // --- driven by the system or the owning sequence ---
    void Advance(double seconds) { GoTo(_position + seconds); }
    // Moves the play head to `position` seconds (delay included).
    void GoTo(double position);

protected:
    explicit Tween(double duration) : _duration(duration < 0.0 ? 0.0 : duration) {}
    // Captures the start value; runs once, when the delay has passed.
    virtual void OnBegin() {}
    // Applies the value at eased progress `progress` (linear time `elapsed`
    // seconds after the delay). Sequences use the time, value tweens the progress.
    virtual void Apply(float progress, double elapsed) = 0;
    // A sequence's length follows its children.
    virtual double EffectiveDuration() const { return _duration; }
    virtual void OnKilled() {}

private:
    friend class Sequence;
    float EasedProgress(float linear) const;
    void Finish();

    double _duration = 0.0;
    double _delay = 0.0;
    double _position = 0.0;
    Ease _ease = kDefaultEase;
    std::optional<AnimationCurve> _curve;
    bool _unscaledTime = false;
    bool _active = true;
    bool _started = false;
    bool _completed = false;
    bool _inSequence = false;
    const void* _targetKey = nullptr;
    std::shared_ptr<Liveness> _targetLiveness;
    std::function<void()> _onComplete;
    std::function<void()> _onUpdate;
};

using TweenHandle = std::shared_ptr<Tween>;

// Linear blend without clamping, so overshooting eases overshoot the value.
inline float TweenLerp(float a, float b, float p) {
    return a + (b - a) * p;
}
inline glm::vec2 TweenLerp(const glm::vec2& a, const glm::vec2& b, float p) {
    return a + (b - a) * p;
}
inline glm::vec3 TweenLerp(const glm::vec3& a, const glm::vec3& b, float p) {
    return a + (b - a) * p;
}
inline glm::vec4 TweenLerp(const glm::vec4& a, const glm::vec4& b, float p) {
    return a + (b - a) * p;
}
inline Color TweenLerp(const Color& a, const Color& b, float p) {
    return {TweenLerp(a.r, b.r, p), TweenLerp(a.g, b.g, p), TweenLerp(a.b, b.b, p), TweenLerp(a.a, b.a, p)};
}

// A tween of one value read and written through a getter and a setter: the
// form every other value tween takes (positions, scales, alphas, scroll
// positions, colours). Without From the start is read from the getter when
// the delay has passed, so a tween queued behind another starts where that
// one ended.
template <typename T>
class PropertyTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    PropertyTween(Getter getter, Setter setter, T end, double duration)
        : Tween(duration), _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}

    // Starts from `start` instead of the getter's value.
    PropertyTween& From(T start) {
        _from = start;
        return *this;
    }
    // The value applied last (the start value before the first step).
    const T& Value() const { return _value; }
    const T& EndValue() const { return _end; }

protected:
    void OnBegin() override {
        _start = _from ? *_from : (_getter ? _getter() : T{});
        _value = _start;
    }
    void Apply(float progress, double) override {
        _value = TweenLerp(_start, _end, progress);
        if (_setter) _setter(_value);
    }

private:
    Getter _getter;
    Setter _setter;
    T _end;
    std::optional<T> _from;
    T _start{};
    T _value{};
};

}  // namespace Engine
