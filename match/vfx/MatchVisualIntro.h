#pragma once
// The arena's intro: its timeline (an object whose children play while it
// is active) runs once for `_duration` seconds of scaled time from the
// component's first frame, then `introDone` is set. Making the component
// clears the flag, so each match's intro counts anew.
#include "core/singletons/MonoSingleton.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Routine.h"

namespace TARN::Visuals {

class MatchVisualIntro final : public QEL::Core::MonoSingleton<MatchVisualIntro> {
public:
    static inline bool introDone = false;

    Engine::Ref<Engine::GameObject> _timeline;  // designer-set; may be none
    float _duration = 9.0f;                     // s

    MatchVisualIntro() { introDone = false; }
    Engine::Routine IntroRoutine();

    static void DescribeFields(auto& t) {
        t.Field("_timeline", &MatchVisualIntro::_timeline).Field("_duration", &MatchVisualIntro::_duration);
    }

protected:
    void Start() override { StartCoroutine(IntroRoutine()); }
};

}  // namespace TARN::Visuals
