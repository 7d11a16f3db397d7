#include "app/screens/ScreensController.h"

TARN_REGISTER_TYPE(TARN::UI::ScreensController, "ScreensController")

namespace TARN::UI {

void ScreensController::Awake() {
    s_instance = this;
}

void ScreensController::OnDestroy() {
    if (s_instance.Get() == this || s_instance.IsStale()) s_instance = nullptr;
}

Engine::Transform* ScreensController::ScreensContainer() const {
    if (Engine::GameObject* container = _screensContainer.Get()) return container->GetTransform();
    return GetTransform();
}

void ScreensController::Replace(ScreenBase* next, const std::any& payload) {
    if (ScreenBase* previous = Current()) {
        previous->Hide();
        Engine::Destroy(previous->GetGameObject());
    }
    _current = next;
    next->Show(payload);
    const auto listeners = onScreenShow;
    for (const auto& listener : listeners)
        if (listener) listener(next);
}

}  // namespace TARN::UI
