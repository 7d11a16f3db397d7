/*
 * Binds a click handler to the button on the same object for as long as the component is enabled.
 * The button is looked up again at each enabling, and the stored listener id lets OnDisable remove
 * exactly that handler.
 */
#include "app/screens/BtnBackScreen.h"

#include "app/buttons/UISounds.h"
#include "app/screens/ScreensController.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/TypeRegistry.h"

TARN_REGISTER_TYPE(TARN::UI::BtnBackScreen, "BtnBackScreen")

namespace TARN::UI {

void BtnBackScreen::OnEnable() {
    _button = GetGameObject()->GetComponent<Engine::UI::Button>();
    if (Engine::UI::Button* button = _button.Get())
        _listener = button->onClick.AddListener([this] { OnClick(); });
}

void BtnBackScreen::OnDisable() {
    if (Engine::UI::Button* button = _button.Get()) button->onClick.RemoveListener(_listener);
    _listener = 0;
}

void BtnBackScreen::OnClick() {
    if (ScreensController* screens = ScreensController::instance()) screens->GoBack();
    // Plays even when there is no screen controller.
    UISounds::PlayOnce(UISounds::windowCloseClip);
}

}  // namespace TARN::UI
