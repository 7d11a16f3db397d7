#include "app/screens/ScreenBase.h"

#include "engine/kernel/GameObject.h"

namespace TARN::UI {

void ScreenBase::Show(const std::any& payload) {
    _hidden = false;
    BeforeShow(payload);
    GetGameObject()->SetActive(true);
}

void ScreenBase::Hide() {
    if (_hidden) return;
    _hidden = true;
    GetGameObject()->SetActive(false);
    AfterHide();
}

}  // namespace TARN::UI
