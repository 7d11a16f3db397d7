#pragma once
// The scene's screen navigator: one live screen at a time and the history of
// the screens shown, each with its payload. Showing a screen hides and
// destroys the current one and makes the new one from the template
// "Screens/<class name>" (a bare object carrying the class when there is no
// template, so navigation works the same with or without a window).
//
// One per scene that has screens, reached through instance(). Going back and
// the loading screen join with the screens that use them. Main thread only.
#include <any>
#include <functional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "app/screens/ScreenBase.h"
#include "core/util/TypeName.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/kernel/World.h"

namespace TARN::UI {

class ScreensController final : public Engine::Behaviour {
public:
    // One entry of the history.
    struct HistoryEntry {
        std::type_index screenType;
        std::any payload;
    };
    using ScreenShownListener = std::function<void(ScreenBase* screen)>;

    // The live navigator; null before one is created and after it is destroyed.
    static ScreensController* instance() { return s_instance.Get(); }
    // Raised whenever a new screen has been shown.
    static inline std::vector<ScreenShownListener> onScreenShow;

    // Nothing when the current screen already is an active T; otherwise
    // replaces the current screen with a new T shown with the payload.
    template <typename T>
    void Show(const std::any& payload = {});

    // The one live screen; null before the first Show.
    ScreenBase* Current() const { return _current.Get(); }
    const std::vector<HistoryEntry>& History() const { return _history; }
    Engine::Transform* ScreensContainer() const;

    void Awake() override;
    void OnDestroy() override;

    static void DescribeFields(auto& t) {
        t.Field("_screensContainer", &ScreensController::_screensContainer);
    }

private:
    void Replace(ScreenBase* next, const std::any& payload);

    static inline Engine::Ref<ScreensController> s_instance;

    Engine::Ref<Engine::GameObject> _screensContainer;  // designer-set; the controller's object when unset
    Engine::Ref<ScreenBase> _current;
    std::vector<HistoryEntry> _history;
};

template <typename T>
void ScreensController::Show(const std::any& payload) {
    static_assert(std::is_base_of_v<ScreenBase, T>, "screens derive from ScreenBase");
    if (ScreenBase* current = Current();
        current && typeid(*current) == typeid(T) && current->GetGameObject()->ActiveInHierarchy())
        return;

    const std::string name = QEL::Core::Util::SimpleTypeName<T>();
    // A template names its screen component by the class's simple name.
    if (!Engine::TypeRegistry::Of<T>()) Engine::TypeRegistry::Register<T>(name);
    Engine::GameObject* made = nullptr;
    if (const Engine::GameObject* stored = Engine::Resources::LoadTemplate("Screens/" + name))
        made = Engine::Instantiate(stored, ScreensContainer());
    T* screen = made ? made->GetComponent<T>() : nullptr;
    if (!screen) {
        if (made) Engine::Destroy(made);
        made = Engine::GameObject::Create(name, ScreensContainer());
        made->SetActive(false);  // wakes when shown, after its payload is read
        screen = made->AddComponent<T>();
    } else {
        made->SetActive(false);
    }
    Replace(screen, payload);
    if (screen->RegistersInHistory()) _history.push_back({std::type_index(typeid(T)), payload});
}

}  // namespace TARN::UI
