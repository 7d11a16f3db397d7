/*
 * Ties a look to the button's interactable flag: enabling subscribes and applies the flag,
 * disabling unsubscribes. The subclasses below only say what a value changes.
 */
#include "app/buttons/UIButtonInteractbleStateListener.h"

#include "engine/kernel/GameObject.h"

namespace TARN::UI {

void UIButtonInteractbleStateListener::OnEnable() {
    _button = GetGameObject()->GetComponent<UIButton>();
    UIButton* button = _button.Get();
    if (!button) return;
    // The lambda captures a bare this, so the id must be kept for OnDisable to remove it.
    _listener =
        button->OnInteractableChanged.AddListener([this](bool value) { OnInteractableChanged(value); });
    // Needed because subscribing reports only later changes.
    InternalOnInteractableChanged(button->interactable());
}

void UIButtonInteractbleStateListener::OnDisable() {
    if (UIButton* button = _button.Get()) button->OnInteractableChanged.RemoveListener(_listener);
    _listener = 0;
}

}  // namespace TARN::UI

namespace TARN::Scripts::UI::Core {

void SwapColourOnUIButtonInteractable::InternalOnInteractableChanged(bool value) {
    for (const ImageToggleColourData& d : _imagesToSwap)
        if (Engine::UI::Image* image = d.Image.Get())
            image->SetColor(value ? d.InteractableColour : d.DisabledColour);
}

void SwapSpriteOnUIButtonInteractable::InternalOnInteractableChanged(bool value) {
    for (const ImageSwapSpriteData& d : _imagesToSwap)
        if (Engine::UI::Image* image = d.Image.Get())
            image->SetSprite(value ? d.InteractableSprite : d.DisabledSprite);
}

// The second list is applied last, so an object in both lists ends up with the opposite of the
// flag: for true it is switched on, then off.
void ToggleObjectsOnUIButtonInteractable::InternalOnInteractableChanged(bool value) {
    for (const auto& object : _toToggleWhenInteractable)
        if (Engine::GameObject* go = object.Get()) go->SetActive(value);
    for (const auto& object : _toToggleWhenNotInteractable)
        if (Engine::GameObject* go = object.Get()) go->SetActive(!value);
}

}  // namespace TARN::Scripts::UI::Core
