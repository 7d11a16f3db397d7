/*
 * Asks the sound manager for the main-menu music just before the hub shows; with no sound manager
 * the hub shows without it.
 */
#include "app/auth/screens/Screen_MainScreen.h"

#include "app/sound/SoundManager.h"

namespace TARN::Screens {

void Screen_MainScreen::BeforeShow(const std::any&) {
    if (Audio::SoundManager* sound = Audio::SoundManager::Instance()) sound->PlayMusic_MainMenu();
}

}  // namespace TARN::Screens
