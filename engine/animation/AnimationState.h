#pragma once
// One clip playing on one layer of an Animator: its time, speed, blend weight
// and end-of-clip callback. The Animator creates and owns states (Play and
// CrossFade answer them); a state that has faded out, or that a Play
// replaced, is destroyed, so keep a Ref<AnimationState> across frames.
//
// Time runs in seconds from 0 to the clip's length. A non-looping state
// stops at the end it runs towards (the length, or 0 when its speed is
// negative) and holds that pose; a looping one wraps.
//
// Crossing rules, which make an event fire exactly once per pass however
// long the frame step:
// - playing forwards, an event fires when the step moves from before its
//   time to at or after it; backwards, from after it to at or before it,
//   and events then come in reverse time order;
// - right after the time was set (Play of a new state, SetTime,
//   SetNormalizedTime) the starting point itself counts, so an event at the
//   start point fires on the first step;
// - the end callback runs once when a non-looping state reaches its end
//   (at most once per play: a state that sits at its end stays silent), and
//   once per wrap of a looping state, after the events of the pass it ends.
// Only each layer's current state (the one last played) reports events and
// ends; states fading out are silent, so a clip that was replaced no longer
// triggers game actions.
#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/BonePose.h"
#include "engine/base/Object.h"

namespace Engine {

class AnimationState final : public Object {
public:
    explicit AnimationState(std::shared_ptr<const AnimationClip> clip, int layer);

    const AnimationClip& GetClip() const { return *_clip; }
    const std::shared_ptr<const AnimationClip>& GetClipPtr() const { return _clip; }
    int GetLayer() const { return _layer; }

    float GetTime() const { return _time; }
    // Clamped to 0..length (wrapped for looping clips); counts as a start point.
    void SetTime(float seconds);
    // 0 = start, 1 = end. Looping clips read 0 to just below 1.
    float GetNormalizedTime() const;
    void SetNormalizedTime(float normalizedTime);

    // Own speed, multiplied with the layer's and the animator's; negative
    // plays backwards.
    float GetSpeed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    float GetWeight() const { return _weight; }
    float GetTargetWeight() const { return _targetWeight; }
    bool IsFading() const { return _weight != _targetWeight; }

    // Runs when the clip ends (see the rules above). Play and CrossFade clear
    // it on the state they answer, so callbacks never pile up across plays.
    std::function<void()> onEnd;

private:
    friend class Animator;

    // What a step produced for the Animator to deliver after the pose is
    // written: an event of the clip, or (event null) the end.
    struct Notice {
        Ref<AnimationState> state;
        const AnimationEvent* event = nullptr;
    };

    // Moves time by `delta` seconds of clip time; records notices when `report`.
    void Advance(float delta, bool report, std::vector<Notice>& out);
    void Notify(float from, float to, bool closed, bool forward, bool report, std::vector<Notice>& out);
    // Moves the weight towards the target at the fade rate.
    void UpdateFade(float deltaTime);
    void FadeTo(float target, float duration);

    std::shared_ptr<const AnimationClip> _clip;
    int _layer = 0;
    float _time = 0.0f;
    float _speed = 1.0f;
    float _weight = 0.0f;
    float _targetWeight = 0.0f;
    float _fadeRate = 0.0f;     // weight per second; 0 while not fading
    bool _atStartPoint = true;  // the next step counts its starting point
    // Binding to the animator's skeleton, made when the state is created.
    std::vector<int> _trackBones;      // per clip track: bone index, -1 when absent
    std::vector<BonePose> _reference;  // per clip track: pose at time 0 (in-place and additive)
    int _rootMotionTrack = -1;         // track of the root-motion bone, -1 when none
};

}  // namespace Engine
