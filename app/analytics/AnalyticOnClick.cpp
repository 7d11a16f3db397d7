/*
 * Ties a button's click to both analytics paths. AddToButtons puts a reporter on each button it
 * finds and names the owning screen; enabling the reporter subscribes it to the button, and a
 * click then sends the design event followed by the back end's event.
 */
#include "app/analytics/AnalyticOnClick.h"

#include "app/analytics/AAnalyticsController.h"
#include "app/analytics/AnalyticsController.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/TypeRegistry.h"

TARN_REGISTER_TYPE(TARN::Analytics::AnalyticOnClick, "AnalyticOnClick")

namespace TARN::Analytics {

void AnalyticOnClick::OnEnable() {
    _button = GetGameObject()->GetComponent<Engine::UI::Button>();
    if (Engine::UI::Button* button = _button.Get())
        _clickListener = button->onClick.AddListener([this] { OnClick(); });
}

void AnalyticOnClick::OnDisable() {
    // The listener captures this object, so it has to leave the button before the reporter can go
    // away.
    if (Engine::UI::Button* button = _button.Get()) button->onClick.RemoveListener(_clickListener);
    _clickListener = 0;
    _button = nullptr;
}

void AnalyticOnClick::AddToButtons(Engine::GameObject* root, const std::string& screenOrPopupName) {
    if (!root) return;
    for (Engine::UI::Button* button : root->GetComponentsInChildren<Engine::UI::Button>()) {
        auto* reporter = button->GetGameObject()->GetComponent<AnalyticOnClick>();
        // A second reporter on the same button would count each click twice, so an existing one is
        // reused.
        if (!reporter) reporter = button->GetGameObject()->AddComponent<AnalyticOnClick>();
        // The click handler reads the name at click time, so setting it after the listener was
        // added is early enough.
        reporter->Init(screenOrPopupName);
    }
}

void AnalyticOnClick::OnClick() {
    const std::string buttonName = GetGameObject()->GetName();
    AnalyticsController::GuiInteractEvent(screenName, AnalyticsController::InteractEventTypes::PointerClick,
                                          buttonName);
    if (AAnalyticsController* backEnd = AAnalyticsController::Instance())
        backEnd->SendInteractionEvent(screenName, buttonName);
}

}  // namespace TARN::Analytics
