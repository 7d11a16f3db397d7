/*
 * Looks up SDL2_mixer's functions at run time and defines the Mix_ functions under their usual
 * names, so callers use them as if linked directly. Each forwarder fetches its namesake as `real`
 * and passes its arguments on unchanged; when `real` is null it returns a fixed fallback or does
 * nothing. The MixerSdl functions take the few SDL calls the device needs from the same library
 * object. That object, returned by MixerLibrary(), is the one piece of state they share.
 */
#include "engine/audio/MixerLibrary.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace Engine::Audio {

SharedLibrary& MixerLibrary() {
    // Built on the first call and shared by every later one, so all lookups go to the same
    // library.
    static SharedLibrary library("libSDL2_mixer-2.0.so.0", "sound");
    return library;
}

// dlsym on the mixer finds SDL among the libraries it loaded.
namespace MixerSdl {

int InitAudio() {
    TARN_SHARED_FUNCTION(MixerLibrary(), SDL_InitSubSystem);
    // SDL_InitSubSystem also fails with a negative value, so one test covers a missing library and
    // a missing device; Error() then tells them apart.
    return real ? real(SDL_INIT_AUDIO) : -1;
}

void QuitAudio() {
    TARN_SHARED_FUNCTION(MixerLibrary(), SDL_QuitSubSystem);
    // SDL counts subsystem starts, so each successful InitAudio needs one QuitAudio.
    if (real) real(SDL_INIT_AUDIO);
}

std::string Error() {
    // Asked first, because without the mixer there is no SDL to hold an error.
    if (!MixerLibrary().Load()) return "cannot load " + std::string(MixerLibrary().Soname()) + ": " + MixerLibrary().Error();
    TARN_SHARED_FUNCTION(MixerLibrary(), SDL_GetError);
    const char* error = real ? real() : nullptr;
    // Returned as a std::string copy, so later SDL calls cannot change the text.
    return error ? error : "";
}

const char* CurrentDriver() {
    TARN_SHARED_FUNCTION(MixerLibrary(), SDL_GetCurrentAudioDriver);
    return real ? real() : nullptr;
}

}  // namespace MixerSdl
}  // namespace Engine::Audio

// The forwarders answer as the mixer does when it fails.
extern "C" {

int Mix_Init(int flags) {
    TARN_SHARED_FUNCTION(Engine::Audio::MixerLibrary(), Mix_Init);
    return real ? real(flags) : 0;
}

void Mix_Quit(void) {
    TARN_SHARED_FUNCTION(Engine::Audio::MixerLibrary(), Mix_Quit);
    if (real) real();
}

int Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunksize) {
    TARN_SHARED_FUNCTION(Engine::Audio::MixerLibrary(), Mix_OpenAudio);
    return real ? real(frequency, format, channels, chunksize) : -1;
}

void Mix_CloseAudio(void) {
    TARN_SHARED_FUNCTION(Engine::Audio::MixerLibrary(), Mix_CloseAudio);
    if (real) real();
}

int Mix_QuerySpec(int* frequency, Uint16* format, int* channels) {
    TARN_SHARED_FUNCTION(Engine::Audio::MixerLibrary(), Mix_QuerySpec);
    // With 0 the three outputs are left unwritten, so test the result before reading them.
    return real ? real(frequency, format, channels) : 0;
}

int Mix_AllocateChannels(int numchans) {
    TARN_SHARED_FUNCTION(Engine::Audio::MixerLibrary(), Mix_AllocateChannels);
    return real ? real(numchans) : 0;
}

int Mix_ReserveChannels(int num) {
    TARN_SHARED_FUNCTION(Engine::Audio::MixerLibrary(), Mix_ReserveChannels);
    return real ? real(num) : 0;
}

Mix_Chunk* Mix_LoadWAV(const char* file) {
    TARN_SHARED_FUNCTION(Engine::Audio::MixerLibrary(), Mix_LoadWAV);
    return real ? real(file) : nullptr;
}

void Mix_FreeChunk(Mix_Chunk* chunk) {
    TARN_SHARED_FUNCTION(Engine::Audio::MixerLibrary(), Mix_FreeChunk);
    if (real) real(chunk);
}

int Mix_PlayChannel(int channel, Mix_Chunk* chunk, int loops) {
    TARN_SHARED_FUNCTION(Engine::Audio::MixerLibrary(), Mix_PlayChannel);
    // Channel 0 is a real channel, so only -1 can say that nothing plays.
    return real ? real(channel, chunk, loops) : -1;
}

int Mix_FadeInChannel(int channel, Mix_Chunk* chunk, int loops, int ms) {
    TARN_SHARED_FUNCTION(Engine::Audio::MixerLibrary(), Mix_FadeInChannel);
    return real ? real(channel, chunk, loops, ms) : -1;
}

int Mix_FadeOutChannel(int which, int ms) {
    TARN_SHARED_FUNCTION(Engine::Audio::MixerLibrary(), Mix_FadeOutChannel);
    return real ? real(which, ms) : 0;
}

int Mix_HaltChannel(int channel) {
    TARN_SHARED_FUNCTION(Engine::Audio::MixerLibrary(), Mix_HaltChannel);
    return real ? real(channel) : 0;
}

void Mix_Pause(int channel) {
    TARN_SHARED_FUNCTION(Engine::Audio::MixerLibrary(), Mix_Pause);
    if (real) real(channel);
}

void Mix_Resume(int channel) {
    TARN_SHARED_FUNCTION(Engine::Audio::MixerLibrary(), Mix_Resume);
    if (real) real(channel);
}

int Mix_Playing(int channel) {
    TARN_SHARED_FUNCTION(Engine::Audio::MixerLibrary(), Mix_Playing);
    // 0 reads as "not playing", so code waiting for a sound to end does not wait on an absent
    // mixer.
    return real ? real(channel) : 0;
}

int Mix_Volume(int channel, int volume) {
    TARN_SHARED_FUNCTION(Engine::Audio::MixerLibrary(), Mix_Volume);
    return real ? real(channel, volume) : 0;
}

int Mix_MasterVolume(int volume) {
    TARN_SHARED_FUNCTION(Engine::Audio::MixerLibrary(), Mix_MasterVolume);
    return real ? real(volume) : 0;
}

}  // extern "C"
