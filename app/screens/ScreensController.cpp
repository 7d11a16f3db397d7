/*
 * Swaps the app's screens: Awake maps each screen class to its template name, Show builds the next
 * screen through Make and then destroys the old one, and GoBack shortens the history and calls
 * Show for the entry it returns to. The other ways of opening a screen also end in the type_index
 * form of Show, which sets _current and adds to _history. The loading screen stays outside this
 * flow, in a reference of its own.
 */
#include "app/screens/ScreensController.h"
#include "app/screens/Screen_MatchLoading.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/World.h"

TARN_REGISTER_TYPE(TARN::UI::ScreensController, "ScreensController")

namespace TARN::UI {

void ScreensController::Awake() {
    s_instance = this;
    LoadScreenNames();
}

void ScreensController::Start() {
    // Hidden until shown; a run that started before this first frame keeps its cover.
    if (ScreenBase* loading = _loadingScreen.Get()) {
        // Only a Screen_MatchLoading can report a run in progress; a loading screen of another
        // class is simply switched off.
        auto* match = dynamic_cast<Screen_MatchLoading*>(loading);
        if (!match || !match->RunInProgress()) loading->GetGameObject()->SetActive(false);
    }
}

void ScreensController::OnDestroy() {
    // Another controller may have taken s_instance in its own Awake, so a reference to a different
    // live one is left alone.
    if (s_instance.Get() == this || s_instance.IsStale()) s_instance = nullptr;
}

void ScreensController::LoadScreenNames() {
    for (Engine::GameObject* root : Engine::Resources::LoadAllTemplates("Screens")) {
        // The typeid below is taken from the object and not the pointer type, so the map is keyed
        // by the concrete screen class rather than by ScreenBase.
        ScreenBase* screen = root ? root->GetComponent<ScreenBase>() : nullptr;
        if (!screen) continue;
        // The first template found for a class is the one shown.
        _screenNames.emplace(std::type_index(typeid(*screen)), root->GetName());
    }
}

std::string ScreensController::ScreenName(std::type_index screenType) const {
    const auto it = _screenNames.find(screenType);
    return it == _screenNames.end() ? std::string() : it->second;
}

Engine::Transform* ScreensController::ScreensContainer() const {
    if (Engine::GameObject* container = _screensContainer.Get()) return container->GetTransform();
    return GetTransform();
}

ScreenBase* ScreensController::Make(std::type_index screenType) {
    if (const std::string name = ScreenName(screenType); !name.empty())
        if (const Engine::GameObject* stored = Engine::Resources::LoadTemplate("Screens/" + name)) {
            Engine::GameObject* made = Engine::Instantiate(stored, ScreensContainer());
            made->SetActive(false);  // shown after its payload is read
            if (auto* screen = made->GetComponent<ScreenBase>()) return screen;
            // An instance without a ScreenBase is thrown away, and the bare-object path below
            // takes over.
            Engine::Destroy(made);
        }
    const Engine::TypeInfo* type = Engine::TypeRegistry::Find(screenType);
    if (!type || !type->addComponent) return nullptr;
    Engine::GameObject* made = Engine::GameObject::Create(type->name, ScreensContainer());
    made->SetActive(false);
    return dynamic_cast<ScreenBase*>(type->addComponent(*made));
}

void ScreensController::Show(std::type_index screenType, const std::any& payload) {
    // Asking for the class that is already up does nothing, even with a new payload. A current
    // screen that was hidden, by HideAll for example, does not count and is built anew.
    if (ScreenBase* current = Current();
        current && std::type_index(typeid(*current)) == screenType && current->GetGameObject()->ActiveSelf())
        return;

    // Made before the current screen goes, so a class that cannot be made
    // leaves the app on the screen it is on.
    ScreenBase* next = Make(screenType);
    if (!next) {
        Engine::Log::Error(std::string("No screen template for ") + screenType.name());
        return;
    }
    if (ScreenBase* current = Current()) {
        // Taken from the history and not from the current screen, so after a screen with
        // registerInQueue off this is the last registered one.
        if (!_history.empty()) _previous = _history.back();
        current->Hide();
        Engine::Destroy(current->GetGameObject());
    }
    // Set before next->Show, so code running inside it already gets the new screen from Current.
    _current = next;
    try {
        next->Show(payload);
    } catch (const std::exception& e) {
        Engine::Log::Exception(e);
        return;  // not shown: no listeners, no history entry
    }
    // The loop runs over a copy, so a listener can add or remove listeners; the change counts from
    // the next screen on.
    const auto listeners = onScreenShow;
    for (const auto& listener : listeners)
        if (listener) listener(next);
    // The same class shown twice in a row keeps one entry, with the payload of the first time.
    if (next->registerInQueue && (_history.empty() || _history.back().screenType != screenType))
        _history.push_back({screenType, payload});
}

void ScreensController::GoBack() {
    ScreenBase* current = Current();
    if (_history.size() < 2 || !current || std::type_index(typeid(*current)) != _history.back().screenType) {
        Engine::Log::Warning("GoBack ignored: the current screen has no registered screen to return to");
        return;
    }
    // With a history of A, B, C and C current, this drops C; B is then moved out and popped as
    // well, because Show pushes it again. The history ends as A, B.
    _history.pop_back();
    HistoryEntry back = std::move(_history.back());
    _history.pop_back();
    _previous = back;
    Show(back.screenType, back.payload);
}

void ScreensController::HideAll() {
    if (ScreenBase* current = Current()) current->Hide();
}

void ScreensController::ShowLoadingScreen() {
    ScreenBase* loading = _loadingScreen.Get();
    // Screen_MatchLoading has a Show of its own, without a payload, that starts the run; other
    // classes get the ScreenBase one.
    if (auto* match = dynamic_cast<Screen_MatchLoading*>(loading))
        match->Show();
    else if (loading)
        loading->Show({});
    else
        Engine::Log::Error("No match loading screen to show");
}

void ScreensController::SetLoadingScreen(ScreenBase* screen) {
    _loadingScreen = screen;
    if (screen) screen->GetGameObject()->SetActive(false);
}

}  // namespace TARN::UI
