/*
 * Finds the toggle on its own object in Awake and, from Start on, passes its value changes to
 * OnValueChanged.
 */
#include "app/buttons/ToggleEffect_Base.h"

#include "engine/kernel/GameObject.h"

namespace TARN::UI {

void ToggleEffect_Base::Awake() {
    _toggle = GetGameObject()->GetComponent<Engine::UI::Toggle>();
}

void ToggleEffect_Base::Start() {
    Engine::Ref<ToggleEffect_Base> self(this);
    // The listener is not removed, so it holds a Ref and checks it instead of capturing a bare
    // this.
    if (Engine::UI::Toggle* toggle = _toggle.Get())
        toggle->onValueChanged.AddListener([self](bool value) {
            if (ToggleEffect_Base* effect = self.Get()) effect->OnValueChanged(value);
        });
}

}  // namespace TARN::UI
