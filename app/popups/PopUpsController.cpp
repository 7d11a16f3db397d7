/*
 * Keeps three things in step: the stack of popups, the dimmer's place among their siblings and the
 * close callback of each popup. Show makes an inactive popup, adds a hide listener to it, shows it
 * and then records it. Closing goes the other way: CloseTop and HideAll only call the popup's
 * Hide, whose listener leads back to OnPopupHidden, where the entry is dropped and the callback
 * run.
 */
#include "app/popups/PopUpsController.h"

#include <algorithm>

#include "app/buttons/UISounds.h"
#include "app/screens/ScreensController.h"
#include "engine/base/Log.h"
#include "engine/kernel/World.h"
#include "engine/ui/RectTransform.h"

TARN_REGISTER_TYPE(TARN::UI::PopUpsController, "PopUpsController")

namespace TARN::UI {

PopUpsController* PopUpsController::Get() {
    return s_instance.Get();
}

void PopUpsController::Awake() {
    s_instance = this;
    // The main canvas keeps it across loads; a controller of its own is kept itself.
    if (!GetTransform()->GetParent()) Engine::DontDestroyOnLoad(GetGameObject());
    // Container and dimmer come with the main canvas; a bare controller
    // makes its own so the stack behaves the same.
    if (!_popupsContainer) _popupsContainer = Engine::GameObject::Create("Popups", GetTransform());
    if (!backgroundImage) {
        // Made inside the popups' container because PlaceDimmerUnder only moves a dimmer that
        // shares the popup's parent.
        Engine::GameObject* dimmer = Engine::GameObject::Create("Dimmer", PopupsContainer());
        dimmer->AddComponent<Engine::UI::RectTransform>()->StretchToParent();
        backgroundImage = dimmer->AddComponent<Engine::UI::Image>();
    }
    backgroundImage->GetGameObject()->SetActive(false);
}

void PopUpsController::Start() {
    // A popup may already have been shown between Awake and Start; the dimmer must then stay on.
    if (_popupsStack.empty()) backgroundImage->GetGameObject()->SetActive(false);
}

void PopUpsController::OnDestroy() {
    // A newer controller may have taken the instance over in its Awake; destroying the older one
    // must not clear it.
    if (s_instance == this) s_instance = nullptr;
}

Engine::GameObject* PopUpsController::BackgroundImage() const {
    Engine::UI::Image* image = backgroundImage.Get();
    return image ? image->GetGameObject() : nullptr;
}

Engine::Transform* PopUpsController::PopupsContainer() const {
    Engine::GameObject* container = _popupsContainer.Get();
    return container ? container->GetTransform() : GetTransform();
}

std::vector<PopupBase*> PopUpsController::Stack() const {
    std::vector<PopupBase*> live;
    // References that no longer resolve are skipped, so the result can be shorter than
    // _popupsStack.
    for (const auto& popup : _popupsStack)
        if (PopupBase* p = popup.Get()) live.push_back(p);
    return live;
}

PopupBase* PopUpsController::Top() const {
    for (auto it = _popupsStack.rbegin(); it != _popupsStack.rend(); ++it)
        if (PopupBase* p = it->Get()) return p;
    return nullptr;
}

// Tries the template first, then a bare object. A template whose root has no PopupBase is thrown
// away and the bare way is tried as well. Null means the class is not registered, cannot be added
// as a component or is not a popup.
PopupBase* PopUpsController::Make(std::type_index popupType) {
    PopupResourcesMap* map = PopupResourcesMap::Instance();
    if (const Engine::GameObject* stored = map ? map->GetPopupResource(popupType) : nullptr) {
        Engine::GameObject* made = Engine::Instantiate(stored, PopupsContainer());
        made->SetActive(false);  // shown after its payload is read
        if (auto* popup = made->GetComponent<PopupBase>()) return popup;
        Engine::Destroy(made);
    }
    const Engine::TypeInfo* type = Engine::TypeRegistry::Find(popupType);
    if (!type || !type->addComponent) return nullptr;
    Engine::GameObject* made = Engine::GameObject::Create(type->name, PopupsContainer());
    made->SetActive(false);
    return dynamic_cast<PopupBase*>(type->addComponent(*made));
}

PopupBase* PopUpsController::Show(std::type_index popupType, const std::any& payload,
                                  CloseCallback onPopupClosedCallback) {
    PopupBase* popup = Make(popupType);
    if (!popup) {
        Engine::Log::Error(std::string("No popup template for ") + popupType.name());
        return nullptr;
    }
    // The current screen's background picks the dimmer's colour; without a
    // screen the default colour holds.
    const ScreensController* screens = ScreensController::instance();
    const ScreenBase* screen = screens ? screens->Current() : nullptr;
    // The map set on this controller wins over the shared one; with neither, the dimmer keeps the
    // colour it has.
    PopupBackgroundColorMap* colors = backgroundColorMap.Get();
    if (!colors) colors = PopupBackgroundColorMap::Instance();
    // The popup holds this listener and may outlive the controller, so it captures a reference
    // that can turn null, not a bare pointer.
    Engine::Ref<PopUpsController> self(this);
    popup->AddHideListener([self](PopupBase* hidden) {
        if (PopUpsController* controller = self.Get()) controller->OnPopupHidden(hidden);
    });
    // Must come before PlaceDimmerUnder, which works from the popup's sibling index.
    popup->GetTransform()->SetAsLastSibling();
    if (Engine::UI::Image* dimmer = backgroundImage.Get()) {
        if (colors) dimmer->SetColor(colors->GetColor(screen ? screen->BackgroundSprite().get() : nullptr));
        dimmer->GetGameObject()->SetActive(true);
    }
    PlaceDimmerUnder(popup);
    popup->Show(payload);
    _popupCloseCallbackMap[popup] = std::move(onPopupClosedCallback);
    _popupsStack.emplace_back(popup);
    UISounds::PlayOnce(UISounds::lowPriorityClip);
    // A copy, so a listener may subscribe another without upsetting the loop.
    const auto listeners = OnPopupShown;
    for (const auto& listener : listeners)
        if (listener) listener(popup);
    return popup;
}

PopupBase* PopUpsController::ShowWithName(const std::string& popupName, const std::any& payload,
                                          CloseCallback onPopupClosedCallback) {
    PopupResourcesMap* map = PopupResourcesMap::Instance();
    const Engine::TypeInfo* type = map ? map->GetTypeFromName(popupName) : nullptr;
    if (!type) {
        Engine::Log::Error("No popup template named " + popupName);
        return nullptr;
    }
    // This overload always makes a new popup, even when one of the same class is on top, unlike
    // the template Show.
    return Show(type->type, payload, std::move(onPopupClosedCallback));
}

void PopUpsController::OnPopupHidden(PopupBase* popup) {
    // Off the stack first, so a close callback that looks at the stack or
    // shows the next popup sees it gone.
    const auto it = std::find_if(_popupsStack.begin(), _popupsStack.end(),
                                 [popup](const Engine::Ref<PopupBase>& p) { return p == popup; });
    if (it != _popupsStack.end()) {
        _popupsStack.erase(it);
        // PopupBase::Hide goes on using the popup after this listener returns, and the code below
        // still passes its pointer on, so this relies on Destroy leaving the object in place until
        // then.
        Engine::Destroy(popup->GetGameObject());
        // The dimmer sat under the popup that left; it moves down to lie beneath the new top.
        if (PopupBase* top = Top()) PlaceDimmerUnder(top);
    }
    if (!Top())
        if (Engine::GameObject* dimmer = BackgroundImage()) dimmer->SetActive(false);
    if (auto cb = _popupCloseCallbackMap.find(popup); cb != _popupCloseCallbackMap.end()) {
        // Moved out and erased before the call, because the callback may show another popup and so
        // change this map.
        CloseCallback callback = std::move(cb->second);
        _popupCloseCallbackMap.erase(cb);
        if (callback) callback();
    }
    // These listeners run after the popup's own close callback, so they see whatever that callback
    // has already shown or closed.
    const auto listeners = HidePopup;
    for (const auto& listener : listeners)
        if (listener) listener(popup);
}

void PopUpsController::PlaceDimmerUnder(PopupBase* popup) {
    Engine::GameObject* dimmer = BackgroundImage();
    if (!dimmer || !popup) return;
    Engine::Transform* d = dimmer->GetTransform();
    // Sibling indexes can only be compared under one parent.
    if (d->GetParent() != popup->GetTransform()->GetParent()) return;
    // With the order dimmer, A, B and B as the popup, the dimmer at 0 is below 2 and goes to 2 - 1
    // = 1, giving A, dimmer, B. With A, dimmer and A as the popup, the dimmer at 1 is above 0 and
    // goes to 0, giving dimmer, A.
    const std::size_t popupIndex = popup->GetTransform()->GetSiblingIndex();
    const std::size_t dimmerIndex = d->GetSiblingIndex();
    // Just under the popup; moving the dimmer down shifts the popup up by one.
    d->SetSiblingIndex(dimmerIndex < popupIndex ? popupIndex - 1 : popupIndex);
}

void PopUpsController::CloseTop(bool playCloseSound) {
    PopupBase* top = Top();
    // A top popup that prevents closing also shields those beneath it: the call does not look
    // further down.
    if (!top || top->preventClosing) return;
    top->Hide(playCloseSound);
}

void PopUpsController::HideAll() {
    // Stack() returns its own list, so each Hide can erase from _popupsStack during the loop. A
    // popup that a close callback shows meanwhile is not in that list and stays open.
    for (PopupBase* popup : Stack()) popup->Hide(false);
}

}  // namespace TARN::UI
