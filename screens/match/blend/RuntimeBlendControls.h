#pragma once
// A plain row of sliders, one per VurAvur of the user's team on the pitch,
// each setting the share of that VurAvur's first skill (0 to 100 %). The
// pawn's next decisions read it; nothing goes to the backend.
#include <vector>

#include "engine/kernel/Behaviour.h"
#include "engine/ui/interaction/Slider.h"

namespace TARN::Screens {

class RuntimeBlendControls : public Engine::Behaviour {
public:
    // The user's `slider`-th pawn plays `value` % by its first skill;
    // ignored while no match runs.
    void OnValueChanged(int slider, float value);

    void Start() override;
    void OnDestroy() override;

    static void DescribeFields(auto& t) { t.Field("sliders", &RuntimeBlendControls::sliders); }

    std::vector<Engine::Ref<Engine::UI::Slider>> sliders;  // designer-set; slider i: the user's pawn i

private:
    std::vector<Engine::UI::ListenerId> _listeners;
};

}  // namespace TARN::Screens
