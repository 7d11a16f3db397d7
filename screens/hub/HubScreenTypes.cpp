/*
 * Makes the hub's types known to the engine's type registry and fills two static hooks: one opens
 * the settings from the screen header, the other sets up the sign-in screen's language selector.
 * Each step first checks whether its work is already done, so a repeated call changes nothing and
 * a hook that was set earlier is kept.
 */
#include "screens/hub/HubScreenTypes.h"

#include "app/auth/screens/Screen_Auth.h"
#include "app/screens/ScreensController.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/TypeRegistry.h"
#include "screens/hub/MainMenuLogic.h"
#include "screens/hub/Screen_MainScreen.h"
#include "screens/hub/Screen_MainSettings.h"
#include "ui/widgets/ScreenHeader.h"
#include "ui/widgets/TextOptionSelector.h"

namespace TARN::Screens {

namespace {
// T is looked up by type, not by name, so a type already registered under another name keeps that
// name.
template <typename T>
void Known(const char* name) {
    if (!Engine::TypeRegistry::Of<T>()) Engine::TypeRegistry::Register<T>(name);
}
}  // namespace

void RegisterHubScreenTypes() {
    Known<Screen_MainScreen>("Screen_MainScreen");
    Known<Screen_MainSettings>("Screen_MainSettings");
    Known<MainMenuLogic>("MainMenuLogic");
    if (!UI::ScreenHeader::navigation.openSettings)
        UI::ScreenHeader::navigation.openSettings = [] {
            if (UI::ScreensController* screens = UI::ScreensController::instance()) screens->Show<Screen_MainSettings>();
        };
    // The sign-in screen's language choice is the menus' drop-down.
    if (!Screen_Auth::languageChoice)
        Screen_Auth::languageChoice = [](Engine::Behaviour* behaviour, const std::vector<std::string>& options,
                                         const std::string& current,
                                         std::function<void(const std::string&)> chosen) {
            // A behaviour of another type, or a null one, fails the cast and is left as it is.
            auto* selector = dynamic_cast<UI::TextOptionSelector*>(behaviour);
            if (!selector) return;
            selector->GetGameObject()->SetActive(true);
            selector->OnSelectionChanged.AddListener(std::move(chosen));
            selector->Initialize(options, current);
        };
}

}  // namespace TARN::Screens
