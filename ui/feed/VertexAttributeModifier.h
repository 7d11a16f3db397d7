#pragma once
// A wave that runs along a text: each character is lifted by a curve
// sampled at its place in the text plus a moving phase, a step every
// 0.025 s, for a number of steps (or for ever). Stopping puts every
// character back.
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Text.h"

namespace TARN::Util {

class VertexAttributeModifier : public Engine::Behaviour {
public:
    static constexpr double STEP_SECONDS = 0.025;
    static constexpr float PHASE_STEPS = 50.0f;  // steps for the wave to travel the whole text once

    Engine::AnimationCurve curve = DefaultCurve();
    bool infinite = false;
    int maxLoopCount = 100;
    float scale = 1.0f;  // lift at a curve value of 1, in text units
    float speed = 1.0f;  // steps added to the phase per step

    void Play();
    void Stop();
    bool IsPlaying() const { return _wave.IsRunning(); }

    void Awake() override;

    static Engine::AnimationCurve DefaultCurve();
    static void DescribeFields(auto& t) {
        t.Field("curve", &VertexAttributeModifier::curve)
            .Field("infinite", &VertexAttributeModifier::infinite)
            .Field("maxLoopCount", &VertexAttributeModifier::maxLoopCount)
            .Field("scale", &VertexAttributeModifier::scale)
            .Field("speed", &VertexAttributeModifier::speed);
    }

private:
    void ResetGeometry();
    Engine::Routine Wave();

    Engine::Ref<Engine::UI::Text> _textComponent;
    Engine::RoutineHandle _wave;
};

}  // namespace TARN::Util
