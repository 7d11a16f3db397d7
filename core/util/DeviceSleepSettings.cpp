#include "core/util/DeviceSleepSettings.h"

#include <SDL2/SDL.h>

namespace TARN::Util {
namespace {
bool g_allowed = true;
}

void DeviceSleepSettings::SetSleepAllowed(bool allowed) {
    g_allowed = allowed;
    // SDL ignores both calls until its video part runs; the window's start
    // then applies SDL's default (screensaver off) and the game calls again.
    if (allowed)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

bool DeviceSleepSettings::IsSleepAllowed() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return SDL_IsScreenSaverEnabled() == SDL_TRUE;
    return g_allowed;
}

}  // namespace TARN::Util
