/*
 * Raises onClick for a left click, provided the button is active, enabled and interactable.
 */
#include "engine/ui/interaction/Button.h"

#include "engine/ui/interaction/PointerEventData.h"

namespace Engine::UI {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace Engine::UI
