#pragma once
// An on/off control. A click flips it; in a ToggleGroup turning one on turns
// the others off, and a group that does not allow switching off keeps its
// last toggle on (a click on it leaves it on). onValueChanged is raised
// with the value after each change made through SetIsOn or a click;
// SetIsOnWithoutNotify changes the value (and the group) silently.
//
// `graphic` (a check mark) is shown while on and hidden while off, faded
// over 0.1 s with the Fade transition.
#include "engine/kernel/FieldTable.h"
#include "engine/ui/interaction/Selectable.h"
#include "engine/ui/interaction/ToggleGroup.h"
#include "engine/ui/interaction/UIEvent.h"

namespace Engine::UI {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    enum class ToggleTransition { None = 0, Fade = 1 };

    bool GetIsOn() const { return _isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* GetGroup() const { return _group.Get(); }
    // Leaves the old group and joins the new one (null: none); a toggle that
    // is on and joins turns the group's others off.
    void SetGroup(ToggleGroup* group);

    ToggleTransition toggleTransition = ToggleTransition::Fade;
    Ref<Graphic> graphic;
    UIEvent<bool> onValueChanged;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;
    // A check mark given after the toggle was enabled shows the value too.
    void Start() override { PlayEffect(true); }
    void OnDisable() override;

    static void DescribeFields(auto& t) {
        Selectable::DescribeFields(t);
        t.Field("isOn", &Toggle::_isOn)
            .Field("toggleTransition", &Toggle::toggleTransition)
            .Field("graphic", &Toggle::graphic)
            .Field("group", &Toggle::_group);
    }

private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void JoinGroup(ToggleGroup* group, bool setMember);
    void PlayEffect(bool instant);

    bool _isOn = false;
    Ref<ToggleGroup> _group;
};

}  // namespace Engine::UI

namespace Engine {
template <>
struct EnumNames<UI::Toggle::ToggleTransition> {
    static const std::vector<std::pair<UI::Toggle::ToggleTransition, std::string_view>>& Get() {
        using T = UI::Toggle::ToggleTransition;
        static const std::vector<std::pair<T, std::string_view>> names{{T::None, "None"}, {T::Fade, "Fade"}};
        return names;
    }
};
}  // namespace Engine
