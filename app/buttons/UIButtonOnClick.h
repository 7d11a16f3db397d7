#pragma once
// Base of components that do one thing when the UIButton on their object is
// clicked; they listen only while enabled.
#include "app/buttons/UIButton.h"
#include "engine/kernel/Behaviour.h"

namespace TARN::UI {

class UIButtonOnClick : public Engine::Behaviour {
public:
    virtual void OnClick() = 0;

    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(auto& t) { t.Field("_uiButton", &UIButtonOnClick::_uiButton); }

protected:
    Engine::Ref<UIButton> _uiButton;

private:
    Engine::UI::ListenerId _listener = 0;
};

}  // namespace TARN::UI
