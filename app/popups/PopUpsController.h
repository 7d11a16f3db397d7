#pragma once
// The popup stack: popups shown over the current screen, the last shown on
// top, over one shared dimmer that always lies just under the newest popup.
// It remembers a close callback per popup and runs it when that popup
// leaves the stack, whichever way it closes.
//
// One controller for the whole process, kept across scene loads, reached
// with Get(). Popups are made from the template "Popups/<class name>" when
// one exists, else as a bare object carrying the popup class, so the stack
// works the same with or without a window (tests read Stack() and the
// popups' fields).
#include <any>
#include <functional>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/popups/PopupBase.h"
#include "core/util/TypeName.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/kernel/World.h"

namespace TARN::UI {

class PopUpsController final : public Engine::Behaviour {
public:
    using CloseCallback = std::function<void()>;  // may be empty

    // The live controller; null before one is created or after it is destroyed.
    static PopUpsController* Get();

    // When the top popup is exactly a T, returns it and ignores the payload
    // and callback (so failures in a row share one error popup). Otherwise
    // makes, shows and pushes a new T.
    template <typename T>
    T* Show(const std::any& payload = {}, CloseCallback onPopupClosedCallback = {});

    // Hides the top popup unless the stack is empty or it prevents closing.
    void CloseTop(bool playCloseSound);
    // The tap on the dimmer.
    void OnBackgroundImagePointerDown() { CloseTop(false); }
    // Hides every popup, the bottom one first, preventClosing or not.
    void HideAll();

    // The live popups, bottom first.
    std::vector<PopupBase*> Stack() const;
    PopupBase* Top() const;
    // The dimmer: active exactly while popups are shown.
    Engine::GameObject* BackgroundImage() const { return _backgroundImage.Get(); }
    Engine::Transform* PopupsContainer() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void Push(PopupBase* popup, const std::any& payload, CloseCallback onPopupClosedCallback);
    void OnPopupHidden(PopupBase* popup);
    void PlaceDimmer();

    static inline Engine::Ref<PopUpsController> s_instance;

    Engine::Ref<Engine::GameObject> _popupsContainer;
    Engine::Ref<Engine::GameObject> _backgroundImage;
    std::vector<Engine::Ref<PopupBase>> _popupsStack;                 // bottom first
    std::map<const PopupBase*, CloseCallback> _popupCloseCallbackMap;  // an entry even for an empty callback
};

template <typename T>
T* PopUpsController::Show(const std::any& payload, CloseCallback onPopupClosedCallback) {
    static_assert(std::is_base_of_v<PopupBase, T>, "popups derive from PopupBase");
    if (PopupBase* top = Top(); top && typeid(*top) == typeid(T)) return static_cast<T*>(top);

    const std::string name = QEL::Core::Util::SimpleTypeName<T>();
    // A template names its popup component by the class's simple name.
    if (!Engine::TypeRegistry::Of<T>()) Engine::TypeRegistry::Register<T>(name);
    Engine::GameObject* made = nullptr;
    if (const Engine::GameObject* stored = Engine::Resources::LoadTemplate("Popups/" + name))
        made = Engine::Instantiate(stored, PopupsContainer());
    T* popup = made ? made->GetComponent<T>() : nullptr;
    if (!popup) {
        if (made) Engine::Destroy(made);
        made = Engine::GameObject::Create(name, PopupsContainer());
        made->SetActive(false);  // wakes when shown, after its payload is read
        popup = made->AddComponent<T>();
    } else {
        made->SetActive(false);
    }
    Push(popup, payload, std::move(onPopupClosedCallback));
    return popup;
}

}  // namespace TARN::UI
