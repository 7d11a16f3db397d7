/*
 * Gates the pointer events on the interactable flag and passes accepted ones on to subscribers.
 * Awake sets the flag, each enable finds the toolkit button and hands it the flag, and destruction
 * drops the pointer subscribers.
 */
#include "app/buttons/UIButton.h"

#include "engine/kernel/GameObject.h"

namespace TARN::UI {

void UIButton::setInteractable(bool value) {
    _interactable = value;
    if (Engine::UI::Button* button = _button.Get()) button->SetInteractable(value);
    // Raised last, so a listener that reads the flag or the toolkit button meets the new state.
    OnInteractableChanged.Invoke(value);
}

void UIButton::Initialize() {
    Engine::GameObject* go = GetGameObject();
    _button = go->GetComponent<Engine::UI::Button>();
    if (!_button) _button = go->AddComponent<Engine::UI::Button>();
    // An object without an image keeps whatever the template set here.
    if (auto* own = go->GetComponent<Engine::UI::Image>()) _image = own;
    // Syncs the toolkit button directly, so enabling raises no OnInteractableChanged from here.
    _button->SetInteractable(_interactable);
}

void UIButton::DestroyPointerDelegates() {
    for (UIButtonEvent* e : {&onPointerDown, &onPointerUp, &onClick, &onHoverIn, &onHoverOut})
        e->RemoveAllListeners();
}

void UIButton::OnPointerDown(Engine::UI::PointerEventData&) {
    if (!_interactable) return;
    onPointerDown.Invoke(this);
    // Set after the event: subscribers of onPointerDown still read isPressed as false, and those
    // of onPointerUp as true. The hover handlers set their flag first.
    _isPressed = true;
}

void UIButton::OnPointerUp(Engine::UI::PointerEventData&) {
    if (!_interactable) return;
    onPointerUp.Invoke(this);
    _isPressed = false;
}

void UIButton::OnPointerClick(Engine::UI::PointerEventData&) {
    if (!_interactable) return;
    onClick.Invoke(this);
}

void UIButton::OnPointerEnter(Engine::UI::PointerEventData&) {
    if (!_interactable) return;
    _isHovered = true;
    onHoverIn.Invoke(this);
}

void UIButton::OnPointerExit(Engine::UI::PointerEventData&) {
    if (!_interactable) return;
    _isHovered = false;
    onHoverOut.Invoke(this);
}

// Whatever the template held, a new button starts interactable; screens
// that want it disabled set it after this.
void UIButton::Awake() {
    setInteractable(true);
}

void UIButton::OnEnable() {
    Initialize();
}

void UIButton::OnDestroy() {
    DestroyPointerDelegates();
}

}  // namespace TARN::UI
