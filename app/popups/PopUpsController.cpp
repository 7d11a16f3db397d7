#include "app/popups/PopUpsController.h"

#include <algorithm>

namespace TARN::UI {

PopUpsController* PopUpsController::Get() { return s_instance.Get(); }

void PopUpsController::Awake() {
    s_instance = this;
    Engine::DontDestroyOnLoad(GetGameObject());
    // Container and dimmer are designer-made in the window build; a bare
    // controller makes its own so the stack behaves the same.
    if (!_popupsContainer) _popupsContainer = Engine::GameObject::Create("Popups", GetTransform());
    if (!_backgroundImage) _backgroundImage = Engine::GameObject::Create("Dimmer", PopupsContainer());
    _backgroundImage->SetActive(false);
}

void PopUpsController::OnDestroy() {
    if (s_instance == this) s_instance = nullptr;
}

Engine::Transform* PopUpsController::PopupsContainer() const {
    Engine::GameObject* container = _popupsContainer.Get();
    return container ? container->GetTransform() : GetTransform();
}

std::vector<PopupBase*> PopUpsController::Stack() const {
    std::vector<PopupBase*> live;
    for (const auto& popup : _popupsStack)
        if (PopupBase* p = popup.Get()) live.push_back(p);
    return live;
}

PopupBase* PopUpsController::Top() const {
    for (auto it = _popupsStack.rbegin(); it != _popupsStack.rend(); ++it)
        if (PopupBase* p = it->Get()) return p;
    return nullptr;
}

void PopUpsController::Push(PopupBase* popup, const std::any& payload, CloseCallback onPopupClosedCallback) {
    Engine::Ref<PopUpsController> self(this);
    popup->AddHideListener([self](PopupBase* hidden) {
        if (PopUpsController* controller = self.Get()) controller->OnPopupHidden(hidden);
    });
    popup->GetTransform()->SetAsLastSibling();
    if (Engine::GameObject* dimmer = _backgroundImage.Get()) dimmer->SetActive(true);
    _popupCloseCallbackMap[popup] = std::move(onPopupClosedCallback);
    _popupsStack.emplace_back(popup);
    PlaceDimmer();
    popup->Show(payload);
}

void PopUpsController::OnPopupHidden(PopupBase* popup) {
    if (auto it = _popupCloseCallbackMap.find(popup); it != _popupCloseCallbackMap.end()) {
        CloseCallback callback = std::move(it->second);
        _popupCloseCallbackMap.erase(it);
        if (callback) callback();
    }
    const auto it = std::find_if(_popupsStack.begin(), _popupsStack.end(),
                                 [popup](const Engine::Ref<PopupBase>& p) { return p == popup; });
    if (it != _popupsStack.end()) {
        _popupsStack.erase(it);
        Engine::Destroy(popup->GetGameObject());
    }
    if (Top()) PlaceDimmer();
    else if (Engine::GameObject* dimmer = _backgroundImage.Get()) dimmer->SetActive(false);
}

void PopUpsController::PlaceDimmer() {
    Engine::GameObject* dimmer = _backgroundImage.Get();
    PopupBase* top = Top();
    if (!dimmer || !top) return;
    const std::size_t topIndex = top->GetTransform()->GetSiblingIndex();
    const std::size_t dimmerIndex = dimmer->GetTransform()->GetSiblingIndex();
    // Just under the top popup; moving the dimmer down shifts the popup up by one.
    dimmer->GetTransform()->SetSiblingIndex(dimmerIndex < topIndex ? topIndex - 1 : topIndex);
}

void PopUpsController::CloseTop(bool playCloseSound) {
    PopupBase* top = Top();
    if (!top || top->preventClosing) return;
    top->Hide(playCloseSound);
}

void PopUpsController::HideAll() {
    for (PopupBase* popup : Stack()) popup->Hide(false);
}

}  // namespace TARN::UI
