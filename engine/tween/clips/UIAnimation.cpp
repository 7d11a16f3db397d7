/*
 * Plays a clip in two stages: starting it resolves each curve to a component once, then every
 * Update moves the time on, samples the curves and fires the events passed. _time grows without
 * wrapping; Wrapped folds it into the clip for the curves, while FireEvents compares unwrapped
 * times so that no loop boundary is lost. Event handlers can stop or switch playback, so the
 * shared state is checked again after they run.
 */
#include "engine/tween/clips/UIAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/Transform.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/tween/clips/UIAnimationBindings.h"

TARN_REGISTER_TYPE(Engine::UIAnimation, "UIAnimation")
TARN_REGISTER_TYPE(Engine::UIAnimationClip, "UIAnimationClip")

namespace Engine {

bool UIAnimation::Play() {
    return Play("");
}

bool UIAnimation::Play(const std::string& clipName) {
    UIAnimationClip* chosen = nullptr;
    if (clipName.empty()) {
        chosen = clip.Get();
    } else {
        // The search does not stop at a match, so of several clips with one name the last wins;
        // the default clip is tried only when none matched.
        for (const Ref<UIAnimationClip>& c : clips)
            if (c && c->GetName() == clipName) chosen = c.Get();
        if (!chosen && clip && clip->GetName() == clipName) chosen = clip.Get();
    }
    if (!chosen) return false;
    Start(chosen);
    return true;
}

void UIAnimation::Start(UIAnimationClip* playing) {
    _current = playing;
    _targets.clear();
    for (const UIAnimationCurveBinding& binding : playing->curves) {
        Transform* t = binding.path.empty() ? GetTransform() : GetTransform()->Find(binding.path);
        Component* target = t ? UIAnimationBindings::Resolve(*t->GetGameObject(), binding.type) : nullptr;
        // Curves without a matching child or component are left out. The stored pointer refers
        // into the clip's own curve list, which must not be resized while these targets are in
        // use.
        if (target) _targets.push_back({target, &binding});
    }
    _time = 0.0;
    _playing = true;
    _firedStart = false;
    Sample(0.0);
}

void UIAnimation::Stop() {
    // Keeps the clip, its targets and the time, so the values last applied stay; Play starts again
    // from 0.
    _playing = false;
}

double UIAnimation::Wrapped(double time) const {
    const UIAnimationClip* playing = _current.Get();
    const double length = playing ? playing->Length() : 0.0;
    if (length <= 0.0) return 0.0;
    switch (playing->wrapMode) {
        case UIClipWrapMode::Once:
        case UIClipWrapMode::ClampForever:
            return std::clamp(time, 0.0, length);
        case UIClipWrapMode::Loop:
            return std::fmod(time, length);
        case UIClipWrapMode::PingPong: {
            // With length 2, time 3 is past the turn and gives 4 - 3 = 1.
            const double t = std::fmod(time, 2.0 * length);
            return t <= length ? t : 2.0 * length - t;
        }
    }
    return std::clamp(time, 0.0, length);
}

void UIAnimation::Sample(double time) {
    const double at = Wrapped(time);
    for (const Target& target : _targets)
        if (Component* c = target.component.Get())
            UIAnimationBindings::Set(*c, target.binding->type, target.binding->property,
                                     target.binding->curve.Evaluate(static_cast<float>(at)));
}

void UIAnimation::FireEvents(double from, double to) {
    const UIAnimationClip* playing = _current.Get();
    if (!playing || playing->events.empty()) return;
    // A copy, since it is sorted here and `due` points into it while handlers run.
    std::vector<UIAnimationEvent> events = playing->events;
    std::stable_sort(events.begin(), events.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    const double length = playing->Length();
    const bool repeats = length > 0.0 && (playing->wrapMode == UIClipWrapMode::Loop ||
                                          playing->wrapMode == UIClipWrapMode::PingPong);
    const double period = playing->wrapMode == UIClipWrapMode::PingPong ? 2.0 * length : length;
    // The cycles the span touches. For a loop of length 2 going from 1.9 to 2.6 these are 0 and 1:
    // an event at 0.5 is due at 0.5 and 2.5, and only 2.5 fires. The max keeps the first step's -1
    // out of cycle -1.
    const int firstCycle = repeats ? static_cast<int>(std::floor(std::max(from, 0.0) / period)) : 0;
    const int lastCycle = repeats ? static_cast<int>(std::floor(to / period)) : 0;
    for (int cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        // Each event's times within this cycle, in order (ping-pong meets them twice).
        std::vector<std::pair<double, const UIAnimationEvent*>> due;
        for (const UIAnimationEvent& e : events) {
            due.emplace_back(cycle * period + e.time, &e);
            if (playing->wrapMode == UIClipWrapMode::PingPong && e.time < length)
                due.emplace_back(cycle * period + 2.0 * length - e.time, &e);
        }
        std::stable_sort(due.begin(), due.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [at, event] : due) {
            // Open at the start and closed at the end, so an event exactly on a frame's time fires
            // in that frame and not again in the next.
            if (at <= from || at > to) continue;
            UIAnimationBindings::Dispatch(*GetGameObject(), event->functionName);
            // A handler may have stopped the animation or started another clip.
            if (!_playing || _current.Get() != playing) return;
        }
    }
}

void UIAnimation::OnEnable() {
    if (playAutomatically && clip) Play();
}

void UIAnimation::OnDisable() {
    Stop();
}

void UIAnimation::Update() {
    const UIAnimationClip* playing = _current.Get();
    if (!_playing || !playing) return;
    const double from = _firedStart ? _time : -1.0;  // events at 0 belong to the first step
    _firedStart = true;
    _time += useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    const double length = playing->Length();
    const bool ends = playing->wrapMode == UIClipWrapMode::Once;
    // Capped at the clip's end, so once the head is past it `from` is no longer below `to` and no
    // more events fire.
    const double to =
        ends || playing->wrapMode == UIClipWrapMode::ClampForever ? std::min(_time, length) : _time;
    // Applied before the events, so handlers see this frame's values.
    Sample(_time);
    if (from < to || from < 0.0) FireEvents(from, to);
    if (ends && _playing && _current.Get() == playing && _time >= length) _playing = false;
}

}  // namespace Engine
