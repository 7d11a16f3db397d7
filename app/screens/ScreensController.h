#pragma once
// The one navigator of the app's interface: exactly one live screen, the
// history of the screens shown (each with the payload it was opened with),
// the entry that lay under the current one, and the match loading screen.
//
// Showing a screen hides and destroys the current one and makes the new one
// from its template under "Screens/" (the template object's name, mapped by
// the screen class when the controller is created); a registered class
// without a template is made as a bare object carrying the class, so
// navigation works the same without templates. A class it cannot make at
// all is logged and leaves the current screen in place.
//
// Going back needs the current screen to be the history's top entry and one
// entry under it; otherwise it logs and does nothing.
//
// One for the whole process, on the main canvas, which survives scene
// loads. Main thread only.
#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "app/screens/ScreenBase.h"
#include "core/util/TypeName.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/TypeRegistry.h"

namespace TARN::UI {

class ScreensController final : public Engine::Behaviour {
public:
    struct HistoryEntry {
        std::type_index screenType;
        std::any payload;
    };
    using ScreenShownListener = std::function<void(ScreenBase* screen)>;

    // The live navigator; null before one is created and after it is destroyed.
    static ScreensController* instance() { return s_instance.Get(); }
    // Raised after every screen has been shown.
    static inline std::vector<ScreenShownListener> onScreenShow;

    template <typename T>
    void Show(const std::any& payload = {}) {
        static_assert(std::is_base_of_v<ScreenBase, T>, "screens derive from ScreenBase");
        // A template names its screen component by the class's simple name.
        if (!Engine::TypeRegistry::Of<T>())
            Engine::TypeRegistry::Register<T>(QEL::Core::Util::SimpleTypeName<T>());
        Show(std::type_index(typeid(T)), payload);
    }
    void Show(std::type_index screenType, const std::any& payload);
    // Show<T>, then the current screen as a T (null when it is not one).
    template <typename T>
    T* ShowAndGet(const std::any& payload = {}) {
        Show<T>(payload);
        return dynamic_cast<T*>(Current());
    }
    // Back to the registered screen under the current one, rebuilt from its
    // template with the payload it was first opened with.
    void GoBack();
    // Hides the current screen, leaving it alive and the history unchanged.
    void HideAll();
    // Starts the match loading screen (one run at a time); nothing without one.
    void ShowLoadingScreen();
    // The menu scene's match loading screen announces itself here as it
    // wakes; it is kept inactive until ShowLoadingScreen.
    void SetLoadingScreen(ScreenBase* screen);
    ScreenBase* LoadingScreen() const { return _loadingScreen.Get(); }

    template <typename T>
    bool IsCurrentScreenOfType() const {
        return dynamic_cast<const T*>(Current()) != nullptr;
    }
    // True when the entry under the current screen names exactly T.
    template <typename T>
    bool WasPreviousScreenOfType() const {
        return _previous && _previous->screenType == std::type_index(typeid(T));
    }

    ScreenBase* Current() const { return _current.Get(); }
    // Bottom first; the last is the top.
    const std::vector<HistoryEntry>& History() const { return _history; }
    const std::optional<HistoryEntry>& Previous() const { return _previous; }
    // The template name of a screen class ("" when it has none).
    std::string ScreenName(std::type_index screenType) const;
    Engine::Transform* ScreensContainer() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void DescribeFields(auto& t) {
        t.Field("_screensContainer", &ScreensController::_screensContainer)
            .Field("_loadingScreen", &ScreensController::_loadingScreen);
    }

private:
    // A new inactive screen of that class under the container, or null.
    ScreenBase* Make(std::type_index screenType);
    void LoadScreenNames();

    static inline Engine::Ref<ScreensController> s_instance;

    Engine::Ref<Engine::GameObject> _screensContainer;  // designer-set; the controller's object when unset
    Engine::Ref<ScreenBase> _loadingScreen;             // designer-set; never in the history
    std::map<std::type_index, std::string> _screenNames;
    std::vector<HistoryEntry> _history;
    std::optional<HistoryEntry> _previous;
    Engine::Ref<ScreenBase> _current;
};

}  // namespace TARN::UI
