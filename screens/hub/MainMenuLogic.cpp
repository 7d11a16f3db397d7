/*
 * Start launches a coroutine that waits one frame, then asks for the menu music and the hub, each
 * only if its controller exists.
 */
#include "screens/hub/MainMenuLogic.h"

#include "app/screens/ScreensController.h"
#include "app/sound/SoundManager.h"
#include "screens/hub/Screen_MainScreen.h"

namespace TARN::Screens {

void MainMenuLogic::Start() { StartCoroutine(OpenTheHub()); }

Engine::Routine MainMenuLogic::OpenTheHub() {
    co_yield nullptr;
    if (Audio::SoundManager* sound = Audio::SoundManager::Instance()) sound->PlayMusic_MainMenu();
    if (UI::ScreensController* screens = UI::ScreensController::instance()) screens->Show<Screen_MainScreen>();
}

}  // namespace TARN::Screens
