/*
 * Subscribes OnClick to the button's onClick on enable and removes it on disable; without a
 * UIButton it does nothing.
 */
#include "app/buttons/UIButtonOnClick.h"

#include "engine/kernel/GameObject.h"

namespace TARN::UI {

void UIButtonOnClick::OnEnable() {
    _uiButton = GetGameObject()->GetComponent<UIButton>();
    if (UIButton* button = _uiButton.Get())
        _listener = button->onClick.AddListener([this](UIButton*) { OnClick(); });
}

void UIButtonOnClick::OnDisable() {
    if (UIButton* button = _uiButton.Get()) button->onClick.RemoveListener(_listener);
    _listener = 0;
}

}  // namespace TARN::UI
