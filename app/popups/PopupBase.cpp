#include "app/popups/PopupBase.h"

#include "engine/kernel/GameObject.h"

namespace TARN::UI {

void PopupBase::Show(const std::any& payload) {
    _hidden = false;
    BeforeShow(payload);
    GetGameObject()->SetActive(true);
}

void PopupBase::Hide(bool playCloseSound) {
    // The close sound belongs to the sound service, which is not part of
    // this layer yet; the flag is accepted so callers keep their intent.
    (void)playCloseSound;
    if (_hidden) return;
    _hidden = true;
    GetGameObject()->SetActive(false);
    // Listeners may add listeners or destroy the popup; walk a copy.
    const std::vector<HideListener> listeners = _onHide;
    for (const auto& listener : listeners)
        if (listener) listener(this);
    AfterHide();
}

}  // namespace TARN::UI
