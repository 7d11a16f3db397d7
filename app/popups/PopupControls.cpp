/*
 * Turns presses on the dimmer and on close buttons into requests to close the top popup. Both look
 * the controller up at the moment of the press, so without one the press does nothing.
 */
#include "app/popups/BtnCloseTopPopup.h"
#include "app/popups/PopUpsController.h"
#include "app/popups/PopupDimmer.h"
#include "engine/kernel/GameObject.h"

namespace TARN::UI {

void PopupDimmer::OnPointerDown(Engine::UI::PointerEventData&) {
    if (PopUpsController* popups = PopUpsController::Get()) popups->OnBackgroundImagePointerDown();
}

void BtnCloseTopPopup::OnEnable() {
    _button = GetGameObject()->GetComponent<Engine::UI::Button>();
    if (Engine::UI::Button* button = _button.Get())
        _listener = button->onClick.AddListener([] {
            if (PopUpsController* popups = PopUpsController::Get()) popups->CloseTop(true);
        });
}

void BtnCloseTopPopup::OnDisable() {
    // Pairs with OnEnable; a listener left behind would make one click close two popups after the
    // button is enabled again.
    if (Engine::UI::Button* button = _button.Get()) button->onClick.RemoveListener(_listener);
    _listener = 0;
}

}  // namespace TARN::UI
