#pragma once
// A developer's time-scale slider in the HUD; it starts at 1 and its changes
// have no effect.
#include "engine/kernel/Behaviour.h"
#include "engine/ui/interaction/Slider.h"

namespace TARN::Screens {

class PanelTimeControl : public Engine::Behaviour {
public:
    void Start() override;
    void OnDestroy() override;

    static void DescribeFields(auto& t) { t.Field("_sliderTimeScale", &PanelTimeControl::_sliderTimeScale); }

    Engine::Ref<Engine::UI::Slider> _sliderTimeScale;  // designer-set

private:
    Engine::UI::ListenerId _listener = 0;
};

}  // namespace TARN::Screens
