/*
 * Puts the slider at 1 on start and keeps one empty listener on it until the panel is destroyed.
 */
#include "screens/match/hud/PanelTimeControl.h"

namespace TARN::Screens {

void PanelTimeControl::Start() {
    if (Engine::UI::Slider* slider = _sliderTimeScale.Get()) {
        slider->SetValue(1.0f);
        _listener = slider->onValueChanged.AddListener([](float) {});
    }
}

void PanelTimeControl::OnDestroy() {
    if (Engine::UI::Slider* slider = _sliderTimeScale.Get()) slider->onValueChanged.RemoveListener(_listener);
}

}  // namespace TARN::Screens
