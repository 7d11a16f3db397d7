#pragma once
// One transition animation: it covers the view, reports the moment the view
// is fully covered (onReachedClosedState), uncovers it again and then
// reports, every frame while its object stays active, that it has stopped
// (onFinished). ScreenTransition deactivates it on the first such report.
//
// The animation is a fade of the object's canvas group (or of nothing, when
// it has none): alpha 0 to 1 over closeSeconds, then 1 to 0 over
// openSeconds, in unscaled time so a paused game still changes scenes.
// A closeSeconds below 0 never reaches the closed point (a broken clip).
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/kernel/Behaviour.h"

namespace TARN::Scenes {

class TransitionEvents final : public Engine::Behaviour {
public:
    using Listener = std::function<void()>;
    using ListenerId = std::uint64_t;

    // Both process-wide: a transition is a single show at a time.
    static ListenerId AddReachedClosedListener(Listener listener);
    static void RemoveReachedClosedListener(ListenerId id);
    static ListenerId AddFinishedListener(Listener listener);
    static void RemoveFinishedListener(ListenerId id);
    static std::size_t ReachedClosedListenerCount();

    // Raises onReachedClosedState, then forgets all its listeners.
    static void DispatchReachedClosed();
    static void DispatchFinished();

    float closeSeconds = 0.35f;
    float openSeconds = 0.35f;

    bool IsPlaying() const { return _playing; }

    void OnEnable() override;
    void Update() override;

    static void DescribeFields(auto& t) {
        t.Field("closeSeconds", &TransitionEvents::closeSeconds)
            .Field("openSeconds", &TransitionEvents::openSeconds);
    }

private:
    void SetAlpha(float alpha);

    double _startedAt = 0.0;
    bool _playing = false;
    bool _closedReported = false;
};

}  // namespace TARN::Scenes
