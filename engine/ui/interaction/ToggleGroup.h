#pragma once
// At most one toggle on among its members; with allowSwitchOff false, also
// at least one (once the group is enabled and has members).
#include <vector>

#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

class Toggle;

class ToggleGroup final : public UIBehaviour {
public:
    bool allowSwitchOff = false;

    // Turns every member but `toggle` off, notifying each one's listeners
    // when sendCallback is true.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;  // the members that are on
    Toggle* GetFirstActiveToggle() const;
    // Turns every member off, also when switching off is not allowed (a
    // list that has nothing left to choose); sendCallback false does it
    // silently.
    void SetAllTogglesOff(bool sendCallback = true);
    // Turns the first member on when none is and switching off is not
    // allowed, and leaves only the first of several on.
    void EnsureValidState();

    const std::vector<Ref<Toggle>>& Members() const { return _toggles; }

    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }

    static void DescribeFields(auto& t) { t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

private:
    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace Engine::UI
