#pragma once
// Plays UI animation clips on its object: each frame the play head moves on
// (scaled clock, or unscaled when asked), the clip's curves are applied and
// the events whose time the head passed are dispatched, in time order, once
// per pass (a looping clip fires them again on every loop).
//
// With playAutomatically the default clip starts whenever the component is
// enabled; disabling it stops playback where it is. A clip in Once mode
// applies its last frame and stops; IsPlaying then reads false.
#include <string>
#include <vector>

#include "engine/kernel/Behaviour.h"
#include "engine/tween/clips/UIAnimationClip.h"

namespace Engine {

class UIAnimation final : public Behaviour {
public:
    Ref<UIAnimationClip> clip;  // the default clip
    std::vector<Ref<UIAnimationClip>> clips;
    bool playAutomatically = true;
    bool useUnscaledTime = false;

    // Plays the default clip from its start; false without one.
    bool Play();
    // Plays the clip of that asset name ("" = the default clip).
    bool Play(const std::string& clipName);
    void Stop();
    bool IsPlaying() const { return _playing; }
    // Seconds since the clip started (not wrapped).
    double GetTime() const { return _time; }
    const UIAnimationClip* GetPlayingClip() const { return _current.Get(); }

    // Applies the clip's curves at `time` (wrapped by its mode) without events.
    void Sample(double time);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void DescribeFields(auto& t) {
        t.Field("clip", &UIAnimation::clip)
            .Field("clips", &UIAnimation::clips)
            .Field("playAutomatically", &UIAnimation::playAutomatically)
            .Field("useUnscaledTime", &UIAnimation::useUnscaledTime);
    }

private:
    struct Target {
        Ref<Component> component;
        const UIAnimationCurveBinding* binding = nullptr;
    };
    void Start(UIAnimationClip* playing);
    double Wrapped(double time) const;
    void FireEvents(double from, double to);

    Ref<UIAnimationClip> _current;
    std::vector<Target> _targets;
    double _time = 0.0;
    bool _playing = false;
    bool _firedStart = false;  // events at time 0 have been sent for this play
};

}  // namespace Engine
