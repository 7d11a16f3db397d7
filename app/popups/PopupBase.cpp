/*
 * Takes a popup from creation to closing: Awake wires the click reports, Show fills and activates
 * it, and Hide deactivates it, tells the listeners and reports the close. The _hidden flag ties
 * these together, as Show clears it and Hide acts only while it is clear.
 */
#include "app/popups/PopupBase.h"

#include "app/analytics/AAnalyticsController.h"
#include "app/analytics/AnalyticOnClick.h"
#include "app/analytics/AnalyticsController.h"
#include "app/buttons/UIButton.h"
#include "app/buttons/UISounds.h"
#include "core/util/TypeName.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/TypeRegistry.h"

namespace TARN::UI {

std::string PopupBase::ClassName() const {
    std::string name = Engine::TypeRegistry::NameOf(*this);
    // An unregistered class falls back to its plain C++ type name.
    return name.empty() ? QEL::Core::Util::SimpleTypeName(typeid(*this)) : name;
}

void PopupBase::Awake() {
    // A UIButton adds its toolkit button when it is enabled, which may come
    // after this; the reporter needs it now.
    for (UIButton* button : GetGameObject()->GetComponentsInChildren<UIButton>()) button->Initialize();
    Analytics::AnalyticOnClick::AddToButtons(GetGameObject(), ClassName());
}

void PopupBase::Show(const std::any& payload) {
    _hidden = false;
    // Runs while a newly made popup is still inactive, so its content is filled before it appears.
    BeforeShow(payload);
    GetGameObject()->SetActive(true);
    SendScreenEvent(true);
}

void PopupBase::Hide(bool playCloseSound) {
    if (_hidden) return;
    // Set before the listeners run, so a listener that calls Hide again returns at once.
    _hidden = true;
    GetGameObject()->SetActive(false);
    // Listeners may add listeners or destroy the popup; walk a copy.
    const std::vector<HideListener> listeners = _onHide;
    for (const auto& listener : listeners)
        if (listener) listener(this);
    // Comes after the listeners, so the close callback still finds what the popup holds.
    AfterHide();
    if (playCloseSound) UISounds::PlayOnce(UISounds::windowCloseClip);
    SendScreenEvent(false);
}

void PopupBase::SendScreenEvent(bool opened) {
    const std::string name = ClassName();
    using Types = Analytics::AnalyticsController::ScreenEventTypes;
    Analytics::AnalyticsController::GuiScreenEvent(name, opened ? Types::Opened : Types::Closed);
    if (Analytics::AAnalyticsController* backEnd = Analytics::AAnalyticsController::Instance())
        backEnd->SendScreenEvent(name, opened ? "Opened" : "Closed");
}

}  // namespace TARN::UI
