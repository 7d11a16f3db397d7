#include "engine/ui/interaction/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/interaction/PointerEventData.h"
#include "engine/ui/interaction/ToggleGroup.h"

namespace Engine::UI {

void Toggle::Set(bool value, bool sendCallback) {
    if (_isOn == value) return;
    _isOn = value;
    ToggleGroup* group = _group.Get();
    if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // The last toggle on in a group that must keep one stays on (and
        // still reports, so a click on it is heard).
        if (_isOn || (!group->AnyTogglesOn() && !group->allowSwitchOff)) {
            _isOn = true;
            group->NotifyToggleOn(this, sendCallback);
        }
    }
    PlayEffect(toggleTransition == ToggleTransition::None);
    if (sendCallback) onValueChanged.Invoke(_isOn);
}

void Toggle::SetGroup(ToggleGroup* group) {
    JoinGroup(group, true);
    PlayEffect(true);
}

void Toggle::JoinGroup(ToggleGroup* group, bool setMember) {
    if (ToggleGroup* old = _group.Get()) old->UnregisterToggle(this);
    if (setMember) _group = group;
    if (group && IsActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (_isOn) group->NotifyToggleOn(this);
    }
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    JoinGroup(_group.Get(), false);
    PlayEffect(true);
}

void Toggle::OnDisable() {
    // Leaves the group but remembers it, to rejoin when enabled again.
    if (ToggleGroup* group = _group.Get()) group->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::PlayEffect(bool instant) {
    Graphic* g = graphic.Get();
    if (!g) return;
    g->CrossFadeAlpha(_isOn ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

}  // namespace Engine::UI
