#pragma once
// SDL2_mixer is opened when the device is first opened (see
// engine/base/SharedLibrary.h): batch mode never opens it, so a headless run
// never maps the mixer, its decoders and SDL. MixerLibrary.cpp defines the
// Mix_ functions this folder calls, forwarding to the library; the few SDL
// calls of the device come from SDL as the mixer loaded it.
#include <string>

#include "engine/base/SharedLibrary.h"

namespace Engine::Audio {

SharedLibrary& MixerLibrary();

namespace MixerSdl {
int InitAudio();   // SDL_InitSubSystem(SDL_INIT_AUDIO)
void QuitAudio();  // SDL_QuitSubSystem(SDL_INIT_AUDIO)
// SDL's (and so the mixer's) last error, or why the mixer did not load.
std::string Error();
// The audio driver in use, null when none.
const char* CurrentDriver();
}  // namespace MixerSdl

}  // namespace Engine::Audio
