#pragma once
// The ready-made back button: a click on the toolkit button on its object
// goes back one screen and plays the window-close clip.
#include "engine/kernel/Behaviour.h"
#include "engine/ui/interaction/Button.h"

namespace TARN::UI {

class BtnBackScreen final : public Engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(auto& t) { t.Field("_button", &BtnBackScreen::_button); }

private:
    void OnClick();

    Engine::Ref<Engine::UI::Button> _button;
    Engine::UI::ListenerId _listener = 0;
};

}  // namespace TARN::UI
