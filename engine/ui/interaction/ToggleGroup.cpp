/*
 * Keeps the member list and applies the group's rule by calling back into its toggles, whose Set
 * in turn asks AnyTogglesOn and calls NotifyToggleOn. A toggle joins before it may notify, and it
 * must already be on by then, or the others could refuse to go off. List order is joining order,
 * which decides the toggle that wins when several are on.
 */
#include "engine/ui/interaction/ToggleGroup.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/ui/interaction/Toggle.h"

namespace Engine::UI {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (!toggle) return;
    std::erase_if(_toggles, [](const Ref<Toggle>& t) { return !t; });
    if (std::none_of(_toggles.begin(), _toggles.end(),
                     [toggle](const Ref<Toggle>& t) { return t.Get() == toggle; }))
        _toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(_toggles, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    if (std::none_of(_toggles.begin(), _toggles.end(),
                     [toggle](const Ref<Toggle>& t) { return t.Get() == toggle; })) {
        Log::Error("ToggleGroup " + GetGameObject()->GetName() +
                   ": a toggle that is not a member was turned on");
        return;
    }
    // Iterates a copy, since a listener run by SetIsOn may enable or disable toggles and so change
    // _toggles.
    for (const Ref<Toggle>& ref : std::vector(_toggles)) {
        Toggle* t = ref.Get();
        if (!t || t == toggle) continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(_toggles.begin(), _toggles.end(),
                       [](const Ref<Toggle>& t) { return t && t->GetIsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : _toggles)
        if (t && t->GetIsOn()) out.push_back(t.Get());
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    const auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool keep = allowSwitchOff;
    // Without this the last toggle on would turn itself back on in Toggle::Set; listeners called
    // meanwhile see switching off allowed.
    allowSwitchOff = true;
    for (const Ref<Toggle>& ref : std::vector(_toggles)) {
        Toggle* t = ref.Get();
        if (!t) continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = keep;
}

void ToggleGroup::EnsureValidState() {
    std::erase_if(_toggles, [](const Ref<Toggle>& t) { return !t; });
    if (!allowSwitchOff && !AnyTogglesOn() && !_toggles.empty()) {
        Toggle* first = _toggles.front().Get();
        first->SetIsOn(true);
        // Toggle::Set notifies the group only when both are active, so this covers the other case;
        // toggles already off return early.
        NotifyToggleOn(first);
    }
    const auto on = ActiveToggles();
    // Starts at 1: the first stays on, which lets the rest go off even when switching off is not
    // allowed.
    for (std::size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

}  // namespace Engine::UI
