/*
 * Registers the button types and then the navigation and splash types. Screen_Splash is checked
 * first and registered last, so a repeated call ends right after the buttons.
 */
#include "app/screens/ScreenTypes.h"

#include "app/buttons/ButtonTypes.h"
#include "app/screens/BtnBackScreen.h"
#include "app/screens/MainCanvas.h"
#include "app/screens/Screen_Splash.h"
#include "app/screens/ScreensController.h"
#include "engine/kernel/TypeRegistry.h"

namespace TARN::UI {

void RegisterScreenTypes() {
    RegisterButtonTypes();
    if (Engine::TypeRegistry::Of<Screen_Splash>()) return;
    // Each of these is looked up first because it may already be registered elsewhere, as
    // ScreensController is by its own macro.
    if (!Engine::TypeRegistry::Of<MainCanvas>()) Engine::TypeRegistry::Register<MainCanvas>("MainCanvas");
    if (!Engine::TypeRegistry::Of<ScreensController>())
        Engine::TypeRegistry::Register<ScreensController>("ScreensController");
    if (!Engine::TypeRegistry::Of<BtnBackScreen>())
        Engine::TypeRegistry::Register<BtnBackScreen>("BtnBackScreen");
    Engine::TypeRegistry::Register<Screen_Splash>("Screen_Splash");
}

}  // namespace TARN::UI
