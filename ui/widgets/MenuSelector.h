#pragma once
// A row of tab buttons: shows one page object per tab (Container) or raises
// one event per tab (EventMulti). The selected tab takes enabledButtonSprite.
#include <memory>
#include <vector>

#include "engine/kernel/Behaviour.h"
#include "engine/kernel/GameObject.h"
#include "engine/ui/interaction/Button.h"
#include "ui/data/SpriteField.h"

namespace TARN::UI {

class MenuSelector : public Engine::Behaviour {
public:
    enum class Mode { Container = 0, EventMulti = 1 };

    Mode mode = Mode::Container;
    int _initialPageIndex = 1;  // the second tab unless the template says otherwise
    std::vector<Engine::Ref<Engine::UI::Button>> buttons;
    std::vector<Engine::Ref<Engine::GameObject>> containers;  // parallel to buttons
    std::vector<Engine::UI::UIEvent<>> events;                // parallel to buttons (code-wired)
    std::shared_ptr<Engine::UI::Sprite> enabledButtonSprite, disabledButtonSprite;

    // Plays the low click when asked; indices outside the tabs select none.
    void MenuButton_OnClick(int index, bool playSound);
    void MenuButton_OnClick(Engine::UI::Button* sender);
    void GoToPage(int index) { MenuButton_OnClick(index, false); }
    int SelectedIndex() const { return _selected; }

    void Awake() override;
    void OnDestroy() override;

    static void DescribeFields(auto& t) {
        t.Field("mode", &MenuSelector::mode)
            .Field("_initialPageIndex", &MenuSelector::_initialPageIndex)
            .Field("buttons", &MenuSelector::buttons)
            .Field("containers", &MenuSelector::containers)
            .Field("enabledButtonSprite", &MenuSelector::enabledButtonSprite)
            .Field("disabledButtonSprite", &MenuSelector::disabledButtonSprite);
    }

private:
    std::vector<std::pair<Engine::Ref<Engine::UI::Button>, Engine::UI::ListenerId>> _listeners;
    int _selected = -1;
};

}  // namespace TARN::UI
