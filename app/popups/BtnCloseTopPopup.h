#pragma once
// A close button: a click on the toolkit button on its object closes the
// top popup with the close clip.
#include "engine/kernel/Behaviour.h"
#include "engine/ui/interaction/Button.h"

namespace TARN::UI {

class BtnCloseTopPopup final : public Engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(auto& t) { t.Field("_button", &BtnCloseTopPopup::_button); }

private:
    Engine::Ref<Engine::UI::Button> _button;
    Engine::UI::ListenerId _listener = 0;
};

}  // namespace TARN::UI
