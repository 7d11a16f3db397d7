#pragma once
// Base of components that follow the value of the toolkit toggle on their
// object. The listener is added on the first frame and kept for the
// object's life.
#include "engine/kernel/Behaviour.h"
#include "engine/ui/interaction/Toggle.h"

namespace TARN::UI {

class ToggleEffect_Base : public Engine::Behaviour {
public:
    Engine::UI::Toggle* Toggle() const { return _toggle.Get(); }

    void Awake() override;
    void Start() override;

protected:
    virtual void OnValueChanged(bool value) {}

private:
    Engine::Ref<Engine::UI::Toggle> _toggle;
};

}  // namespace TARN::UI
