/*
 * Drives a fade from the unscaled clock and tells process-wide listeners when the view is covered
 * and when the fade has ended. OnEnable restarts the clock, and Update then moves through closing,
 * the closed report, opening and the repeated finished report. Closed listeners are used up by one
 * report, while finished listeners stay until removed.
 */
#include "app/scenes/TransitionEvents.h"

#include <algorithm>
#include <utility>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace TARN::Scenes {

namespace {

struct ListenerList {
    std::vector<std::pair<TransitionEvents::ListenerId, TransitionEvents::Listener>> entries;
    // Incremented before use, so the first id is 1 and 0 stays free to mean no listener.
    TransitionEvents::ListenerId lastId = 0;

    TransitionEvents::ListenerId Add(TransitionEvents::Listener listener) {
        entries.emplace_back(++lastId, std::move(listener));
        return lastId;
    }
    void Remove(TransitionEvents::ListenerId id) {
        std::erase_if(entries, [id](const auto& e) { return e.first == id; });
    }
    void Invoke() const {
        // Iterates over a copy, so a listener may add or remove entries during the call; one
        // removed meanwhile is still called in this round.
        const auto snapshot = entries;
        for (const auto& [id, listener] : snapshot)
            if (listener) listener();
    }
};

ListenerList& ReachedClosed() {
    static ListenerList list;
    return list;
}
ListenerList& Finished() {
    static ListenerList list;
    return list;
}

}  // namespace

TransitionEvents::ListenerId TransitionEvents::AddReachedClosedListener(Listener listener) {
    return ReachedClosed().Add(std::move(listener));
}
void TransitionEvents::RemoveReachedClosedListener(ListenerId id) { ReachedClosed().Remove(id); }
TransitionEvents::ListenerId TransitionEvents::AddFinishedListener(Listener listener) {
    return Finished().Add(std::move(listener));
}
void TransitionEvents::RemoveFinishedListener(ListenerId id) { Finished().Remove(id); }
std::size_t TransitionEvents::ReachedClosedListenerCount() { return ReachedClosed().entries.size(); }

void TransitionEvents::DispatchReachedClosed() {
    // The entries are taken out before the calls, so a listener added by a callback waits for the
    // next report.
    auto listeners = std::move(ReachedClosed().entries);
    ReachedClosed().entries.clear();
    for (const auto& [id, listener] : listeners)
        if (listener) listener();
}

void TransitionEvents::DispatchFinished() { Finished().Invoke(); }

void TransitionEvents::OnEnable() {
    _startedAt = Engine::Time::unscaledTime();
    _playing = true;
    _closedReported = false;
    SetAlpha(0.0f);
}

void TransitionEvents::Update() {
    if (!_playing) {
        DispatchFinished();
        return;
    }
    const double elapsed = Engine::Time::unscaledTime() - _startedAt;
    if (closeSeconds < 0.0f) {
        // Alpha reaches 1 after one second and stays there; a scene load waiting on this
        // transition goes on through its own timeout.
        SetAlpha(std::min(1.0, elapsed));  // covers, but never says so
        return;
    }
    if (elapsed < closeSeconds) {
        SetAlpha(static_cast<float>(elapsed / std::max(closeSeconds, 1e-6f)));
        return;
    }
    // The closed report gets an Update of its own, even if a slow frame has already passed the
    // whole fade: at 0.9 seconds with both times 0.35, it is still sent before the end is handled.
    if (!_closedReported) {
        _closedReported = true;
        SetAlpha(1.0f);
        DispatchReachedClosed();
        return;
    }
    // With both times 0.35, an elapsed time of 0.42 gives 0.07 of opening and an alpha of 0.8.
    const double opening = elapsed - closeSeconds;
    if (opening < openSeconds) {
        SetAlpha(1.0f - static_cast<float>(opening / std::max(openSeconds, 1e-6f)));
        return;
    }
    SetAlpha(0.0f);
    // The finished report starts with the next Update, after alpha 0 has been set.
    _playing = false;
}

void TransitionEvents::SetAlpha(float alpha) {
    if (auto* group = GetGameObject()->GetComponent<Engine::UI::CanvasGroup>()) group->SetAlpha(alpha);
}

}  // namespace TARN::Scenes
