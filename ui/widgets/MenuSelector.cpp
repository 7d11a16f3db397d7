/*
 * Routes button clicks, GoToPage and the initial page from Awake into one method that switches the
 * page or raises the event, then repaints the buttons and stores the index. Listener ids are kept
 * with their buttons so that OnDestroy removes exactly those added here.
 */
#include "ui/widgets/MenuSelector.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "ui/common/UISounds.h"

namespace TARN::UI {

using Engine::UI::Button;

void MenuSelector::Awake() {
    for (auto& ref : buttons)
        if (Button* b = ref.Get())
            _listeners.emplace_back(b, b->onClick.AddListener([this, b] { MenuButton_OnClick(b); }));
    // A selector with fewer tabs than the designed start (one tab, say)
    // starts on its last tab instead of none.
    const int last = static_cast<int>(buttons.size()) - 1;
    // One button and a start of 1 select index 0. The inner max keeps clamp's upper bound from
    // falling below its lower one when there are no buttons.
    MenuButton_OnClick(std::clamp(_initialPageIndex, 0, std::max(last, 0)), false);
}

void MenuSelector::OnDestroy() {
    for (auto& [ref, id] : _listeners)
        if (Button* b = ref.Get()) b->onClick.RemoveListener(id);
    _listeners.clear();
}

void MenuSelector::MenuButton_OnClick(Button* sender) {
    const auto it =
        std::find_if(buttons.begin(), buttons.end(), [&](const auto& r) { return r.Get() == sender; });
    // A sender not in the list gives -1, which hides the pages in Container mode and raises
    // nothing in EventMulti.
    MenuButton_OnClick(it == buttons.end() ? -1 : static_cast<int>(it - buttons.begin()), true);
}

void MenuSelector::MenuButton_OnClick(int index, bool playSound) {
    if (playSound) UISounds::PlayClick(ClickPriority::Low);
    if (mode == Mode::Container) {
        for (std::size_t i = 0; i < containers.size(); ++i)
            if (auto* page = containers[i].Get()) page->SetActive(static_cast<int>(i) == index);
    } else if (index >= 0 && index < static_cast<int>(events.size())) {
        events[index].Invoke();
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        Button* b = buttons[i].Get();
        if (!b) continue;
        if (auto* image = dynamic_cast<Engine::UI::Image*>(b->targetGraphic.Get()))
            image->SetSprite(static_cast<int>(i) == index ? enabledButtonSprite : disabledButtonSprite);
    }
    // Stored last, so an event handler that asks for SelectedIndex still gets the previous tab.
    _selected = index;
}

}  // namespace TARN::UI
