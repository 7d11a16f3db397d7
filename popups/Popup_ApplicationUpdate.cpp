/*
 * Hooks the update button to GoToStore in Awake; an empty OpenURL is checked first, because
 * calling an empty std::function throws.
 */
#include "popups/Popup_ApplicationUpdate.h"

#include "engine/base/Log.h"

namespace TARN::Popups {

void Popup_ApplicationUpdate::Awake() {
    PopupBase::Awake();
    if (UI::UIButton* button = updateButton.Get())
        button->onClick.AddListener([this](UI::UIButton*) { GoToStore(); });
}

void Popup_ApplicationUpdate::GoToStore() {
    if (OpenURL)
        OpenURL(storeUrl);
    else
        Engine::Log::Warning("No way to open the store page " + storeUrl);
}

}  // namespace TARN::Popups
