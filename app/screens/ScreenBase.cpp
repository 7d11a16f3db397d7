/*
 * Carries a screen through showing and hiding, and ties its buttons and analytics to that cycle.
 * Show prepares the screen while it is still inactive, then activates and reports it; Hide
 * deactivates it, removes the click routing and reports again. The routed button list links the
 * two halves, and the class name labels the reports of both.
 */
#include "app/screens/ScreenBase.h"

#include <stdexcept>

#include "app/analytics/AAnalyticsController.h"
#include "app/analytics/AnalyticOnClick.h"
#include "app/analytics/AnalyticsController.h"
#include "core/util/TypeName.h"
#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UICamera.h"

namespace TARN::UI {

std::string ScreenBase::ClassName() const {
    // Uses the registered name of the actual derived type and falls back to its C++ type name when
    // none is registered.
    std::string name = Engine::TypeRegistry::NameOf(*this);
    return name.empty() ? QEL::Core::Util::SimpleTypeName(typeid(*this)) : name;
}

void ScreenBase::Awake() {
    // A UIButton adds its toolkit button when it is enabled, which may come
    // after this; the reporter needs it now.
    for (UIButton* button : GetGameObject()->GetComponentsInChildren<UIButton>()) button->Initialize();
    Analytics::AnalyticOnClick::AddToButtons(GetGameObject(), ClassName());
}

void ScreenBase::Show(const std::any& payload) {
    // Lets Hide work again after an earlier show and hide.
    _hidden = false;
    BeforeShow(payload);
    GetGameObject()->SetActive(true);
    SendScreenEvent(true);
}

void ScreenBase::Hide() {
    if (_hidden) return;
    // Set before the calls below, so a Hide made from within AfterHide returns at once and
    // "Closed" is sent once.
    _hidden = true;
    GetGameObject()->SetActive(false);
    AfterHide();
    SendScreenEvent(false);
}

void ScreenBase::BeforeShow(const std::any&) {
    CheckCanvas();
    UnrouteButtons();  // a screen shown twice routes each button once
    // The screen is still inactive here, so inactive buttons count.
    for (UIButton* button : GetGameObject()->GetComponentsInChildren<UIButton>(true)) {
        // The handler tests a Ref, so a click that arrives after the screen is destroyed is
        // ignored.
        Engine::Ref<ScreenBase> self(this);
        const auto id = button->onClick.AddListener([self](UIButton* clicked) {
            if (ScreenBase* screen = self.Get()) screen->OnClickButton(clicked);
        });
        _routedButtons.emplace_back(button, id);
    }
}

void ScreenBase::AfterHide() {
    UnrouteButtons();
}

void ScreenBase::UnrouteButtons() {
    for (auto& [button, id] : _routedButtons)
        if (UIButton* b = button.Get()) b->onClick.RemoveListener(id);
    _routedButtons.clear();
}

void ScreenBase::CheckCanvas() {
    Engine::UI::Canvas* canvas = Engine::UI::FindCanvas(GetGameObject());
    if (!canvas) {
        const std::string message = GetGameObject()->GetName() + " needs to be parented to a canvas";
        Engine::Log::Error(message);
        // Thrown out of Show before the object is activated, so no "Opened" is reported.
        throw std::logic_error(message);
    }
    Engine::UI::Canvas* root = canvas->GetRootCanvas();
    // The camera belongs to the root canvas, and one that is already set is kept.
    if (root && !root->worldCamera) root->worldCamera = Engine::UI::UICamera::FindOrCreate();
}

void ScreenBase::SendScreenEvent(bool opened) {
    const std::string name = ClassName();
    using Types = Analytics::AnalyticsController::ScreenEventTypes;
    Analytics::AnalyticsController::GuiScreenEvent(name, opened ? Types::Opened : Types::Closed);
    if (Analytics::AAnalyticsController* backEnd = Analytics::AAnalyticsController::Instance())
        backEnd->SendScreenEvent(name, opened ? "Opened" : "Closed");
}

}  // namespace TARN::UI
