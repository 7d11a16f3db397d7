/*
 * Keeps a control's look in step with the pointer and the selection. The event callbacks only set
 * flags for pressed, hovered and selected, then call EvaluateAndTransition, which reduces the
 * flags to one state and hands it to DoStateTransition to show as a tint or a sprite. Selection
 * itself belongs to the EventSystem: the control asks for it and learns the outcome through
 * OnSelect and OnDeselect.
 */
#include "engine/ui/interaction/Selectable.h"

#include "engine/kernel/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/interaction/EventSystem.h"
#include "engine/ui/interaction/PointerEventData.h"

namespace Engine::UI {

std::shared_ptr<Sprite> SpriteState::ReadSprite(const Json& j) {
    // Shares Image's format, so state sprites are stored just like an image's own sprite.
    return Image::ReadSprite(j);
}
Json SpriteState::WriteSprite(const std::shared_ptr<Sprite>& sprite) {
    return Image::WriteSprite(sprite);
}

bool Selectable::IsInteractable() const {
    // Both must agree: a canvas group can switch off a control whose own flag is still on.
    return _interactable && CanvasGroup::Combined(GetGameObject()).interactable;
}

void Selectable::SetInteractable(bool interactable) {
    if (_interactable == interactable) return;
    _interactable = interactable;
    // A control switched off while selected gives the selection up.
    if (!interactable && _hasSelection) {
        // The selection is dropped only if the system still names this object. That calls
        // OnDeselect, which already shows the disabled look because the flag was changed first.
        if (EventSystem* system = EventSystem::current();
            system && system->currentSelectedGameObject() == GetGameObject())
            system->SetSelectedGameObject(nullptr);
    }
    EvaluateAndTransition();
}

Selectable::SelectionState Selectable::GetCurrentSelectionState() const {
    // The order of the tests is the priority. A control that is hovered, selected and held shows
    // Pressed, then Selected after the release; Highlighted appears only when it is not selected.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pointerDown) return SelectionState::Pressed;
    if (_hasSelection) return SelectionState::Selected;
    if (_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    // Does not set the flag itself; OnSelect does so when the system calls back. Without an event
    // system nothing happens.
    if (EventSystem* system = EventSystem::current()) system->SetSelectedGameObject(GetGameObject());
}

void Selectable::Awake() {
    // Templates name the graphic; without one the graphic on the object is it.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    // Tries again for a graphic that was added after Awake.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    // Instant, so the control appears in its proper state instead of fading into it.
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    // A disabled component receives no up, exit or deselect calls, so flags left set here would
    // still be set when it is enabled again.
    _pointerDown = _pointerInside = _hasSelection = false;
    // Back to the graphic's own look while the control is off.
    if (Graphic* g = targetGraphic.Get()) {
        if (transition == Transition::ColorTint) g->CrossFadeColor(Color::white(), 0.0f, true);
    }
    // Calls the transition directly, because EvaluateAndTransition does nothing for a control that
    // is not active. The Normal state passes a null sprite, which removes the override.
    if (transition == Transition::SpriteSwap) DoStateTransition(SelectionState::Normal, true);
}

void Selectable::OnCanvasGroupChanged() {
    const bool now = IsInteractable();
    // Acts only when the group change altered the result for this control, so an unrelated change
    // does not start its fade again.
    if (now != _lastInteractable) EvaluateAndTransition();
}

void Selectable::EvaluateAndTransition(bool instant) {
    if (!IsActiveAndEnabled()) return;
    _lastInteractable = IsInteractable();
    DoStateTransition(GetCurrentSelectionState(), instant);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    // Selecting comes first and briefly evaluates to Selected; the flag set next turns that into
    // Pressed. Touches are reported as the left button, so they pass the test above.
    if (IsInteractable()) Select();
    _pointerDown = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    // The event system sends the up to the pressed object even if the pointer has since left it,
    // so the flag does not stick.
    _pointerDown = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    // Enter is sent to the ancestors of the target too, so a control is highlighted while the
    // pointer is over one of its children.
    _pointerInside = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData&) {
    _hasSelection = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
    _hasSelection = false;
    EvaluateAndTransition();
}

}  // namespace Engine::UI

namespace Engine::UI {

Image* Selectable::GetImage() const {
    // Null when there is no graphic or it is another kind, and a sprite swap then does nothing.
    return dynamic_cast<Image*>(targetGraphic.Get());
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (transition == Transition::ColorTint) {
        Graphic* g = targetGraphic.Get();
        if (!g) return;
        Color c;
        switch (state) {
            case SelectionState::Normal:
                c = colors.normalColor;
                break;
            case SelectionState::Highlighted:
                c = colors.highlightedColor;
                break;
            case SelectionState::Pressed:
                c = colors.pressedColor;
                break;
            case SelectionState::Selected:
                c = colors.selectedColor;
                break;
            case SelectionState::Disabled:
                c = colors.disabledColor;
                break;
        }
        // Alpha is scaled along with the colour: a multiplier of 0.5 turns (0.8, 0.8, 0.8, 1) into
        // (0.4, 0.4, 0.4, 0.5).
        const float m = colors.colorMultiplier;
        g->CrossFadeColor({c.r * m, c.g * m, c.b * m, c.a * m}, instant ? 0.0f : colors.fadeDuration, true,
                          true);
    } else if (transition == Transition::SpriteSwap) {
        Image* image = GetImage();
        if (!image) return;
        std::shared_ptr<Sprite> sprite;
        switch (state) {
            case SelectionState::Normal:
                // The sprite stays null here, as it does for a state with no sprite assigned.
                break;
            case SelectionState::Highlighted:
                sprite = spriteState.highlightedSprite;
                break;
            case SelectionState::Pressed:
                sprite = spriteState.pressedSprite;
                break;
            case SelectionState::Selected:
                sprite = spriteState.selectedSprite;
                break;
            case SelectionState::Disabled:
                sprite = spriteState.disabledSprite;
                break;
        }
        // Set on every transition, null included, so the sprite of the previous state does not
        // linger.
        image->SetOverrideSprite(std::move(sprite));
    }
}

}  // namespace Engine::UI
