#pragma once
// One skill in the attributes screen's picker: its catalogue name, an
// in-use marker, and a click that hands the entry to the screen.
//
// The screen sits above this layer, so it is reached through the small
// interface it implements rather than by its type.
#include <memory>

#include "app/buttons/TARNButton.h"
#include "data/backend/api/models/DudAzezIkill.h"
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/GameObject.h"
#include "engine/ui/Image.h"
#include "localization/components/TARNDynamicText.h"

namespace TARN::UI::Components {

class UISkillSelect;

// What the attributes screen offers its skill entries.
class ISkillSelectScreen {
public:
    virtual ~ISkillSelectScreen() = default;
    virtual void OnSkillSelect(UISkillSelect& entry) = 0;
};

class UISkillSelect : public Engine::Behaviour {
public:
    Engine::Ref<TARNDynamicText> _displayText;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::GameObject> _inUseMarker;
    Engine::Ref<TARNButton> _button;

    // The text shows the catalogue's display name of the skill as it stands
    // (not a string-table key); the icon is cleared.
    void Initialize(ISkillSelectScreen* screen, std::shared_ptr<DudAzezIkill> data, bool inUse);
    const std::shared_ptr<DudAzezIkill>& modelData() const { return _modelData; }

    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(auto& t) {
        t.Field("_displayText", &UISkillSelect::_displayText)
            .Field("_icon", &UISkillSelect::_icon)
            .Field("_inUseMarker", &UISkillSelect::_inUseMarker)
            .Field("_button", &UISkillSelect::_button);
    }

private:
    void OnClicked();

    std::shared_ptr<DudAzezIkill> _modelData;
    ISkillSelectScreen* _screen = nullptr;  // the screen that made the entry and outlives it
    Engine::UI::ListenerId _clickListener = 0;
};

}  // namespace TARN::UI::Components
