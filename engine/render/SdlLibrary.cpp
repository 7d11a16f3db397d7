/*
 * Defines SDL's C functions in the program itself and passes each call to the SDL2 library opened
 * at run time. In each forwarder the macro provides `real`, the library's function of the same
 * name, or null when it cannot be had. The null case returns a value that SDL's callers already
 * treat as failure or as nothing to report, so they need no separate check for a missing library.
 * All forwarders share the one library object from SdlLibrary().
 */
#include "engine/render/SdlLibrary.h"

#include <SDL.h>

namespace Engine {

// A function-local static is built on the first call, so forwarders can use it whatever the order
// in which other statics are initialised.
SharedLibrary& SdlLibrary() {
    static SharedLibrary library("libSDL2-2.0.so.0", "the window, input and sound");
    return library;
}

}  // namespace Engine

// The forwarders answer as SDL does when it fails; SDL_GetError then names
// the missing library.
extern "C" {

const char* SDL_GetError(void) {
    // Loading is tried here first because without the library there is no SDL to ask; the loader's
    // own error is the useful answer.
    if (!Engine::SdlLibrary().Load()) return Engine::SdlLibrary().Error().c_str();
    TARN_SHARED_FUNCTION(Engine::SdlLibrary(), SDL_GetError);
    // Reached with a null `real` when the library did open but lacks this function.
    return real ? real() : "SDL_GetError is missing";
}

// Nothing of SDL can have been started before it is loaded.
Uint32 SDL_WasInit(Uint32 flags) {
    // Tests Loaded and does not call Load, so merely asking what is running never opens the
    // library.
    if (!Engine::SdlLibrary().Loaded()) return 0;
    TARN_SHARED_FUNCTION(Engine::SdlLibrary(), SDL_WasInit);
    return real ? real(flags) : 0;
}

// Null is how SDL itself reports a window it could not create.
SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
    TARN_SHARED_FUNCTION(Engine::SdlLibrary(), SDL_CreateWindow);
    return real ? real(title, x, y, w, h, flags) : nullptr;
}

void SDL_DestroyWindow(SDL_Window* window) {
    TARN_SHARED_FUNCTION(Engine::SdlLibrary(), SDL_DestroyWindow);
    if (real) real(window);
}

void SDL_SetWindowTitle(SDL_Window* window, const char* title) {
    TARN_SHARED_FUNCTION(Engine::SdlLibrary(), SDL_SetWindowTitle);
    if (real) real(window, title);
}

// Without the library w and h are not written, so a caller that reads them regardless has to set
// them beforehand. SDL_GL_GetDrawableSize behaves the same way.
void SDL_GetWindowSize(SDL_Window* window, int* w, int* h) {
    TARN_SHARED_FUNCTION(Engine::SdlLibrary(), SDL_GetWindowSize);
    if (real) real(window, w, h);
}

void SDL_SetWindowSize(SDL_Window* window, int w, int h) {
    TARN_SHARED_FUNCTION(Engine::SdlLibrary(), SDL_SetWindowSize);
    if (real) real(window, w, h);
}

SDL_GLContext SDL_GL_CreateContext(SDL_Window* window) {
    TARN_SHARED_FUNCTION(Engine::SdlLibrary(), SDL_GL_CreateContext);
    return real ? real(window) : nullptr;
}

void SDL_GL_DeleteContext(SDL_GLContext context) {
    TARN_SHARED_FUNCTION(Engine::SdlLibrary(), SDL_GL_DeleteContext);
    if (real) real(context);
}

// SDL uses 0 for success here, so the fallback has to be negative; a 0 would let the caller go on
// as if a context were current.
int SDL_GL_MakeCurrent(SDL_Window* window, SDL_GLContext context) {
    TARN_SHARED_FUNCTION(Engine::SdlLibrary(), SDL_GL_MakeCurrent);
    return real ? real(window, context) : -1;
}

SDL_Window* SDL_GL_GetCurrentWindow(void) {
    TARN_SHARED_FUNCTION(Engine::SdlLibrary(), SDL_GL_GetCurrentWindow);
    return real ? real() : nullptr;
}

void SDL_GL_GetDrawableSize(SDL_Window* window, int* w, int* h) {
    TARN_SHARED_FUNCTION(Engine::SdlLibrary(), SDL_GL_GetDrawableSize);
    if (real) real(window, w, h);
}

int SDL_GL_SetAttribute(SDL_GLattr attr, int value) {
    TARN_SHARED_FUNCTION(Engine::SdlLibrary(), SDL_GL_SetAttribute);
    return real ? real(attr, value) : -1;
}

int SDL_GL_SetSwapInterval(int interval) {
    TARN_SHARED_FUNCTION(Engine::SdlLibrary(), SDL_GL_SetSwapInterval);
    return real ? real(interval) : -1;
}

void SDL_GL_SwapWindow(SDL_Window* window) {
    TARN_SHARED_FUNCTION(Engine::SdlLibrary(), SDL_GL_SwapWindow);
    if (real) real(window);
}

// Usually where a missing library shows up: the -1 makes start-up fail, and SDL_GetError then
// gives the reason.
int SDL_InitSubSystem(Uint32 flags) {
    TARN_SHARED_FUNCTION(Engine::SdlLibrary(), SDL_InitSubSystem);
    return real ? real(flags) : -1;
}

void SDL_QuitSubSystem(Uint32 flags) {
    TARN_SHARED_FUNCTION(Engine::SdlLibrary(), SDL_QuitSubSystem);
    if (real) real(flags);
}

// The fallback is 0, meaning no event, and not -1: the usual `while (SDL_PollEvent(&e))` loop
// would take -1 as true and never end.
int SDL_PollEvent(SDL_Event* event) {
    TARN_SHARED_FUNCTION(Engine::SdlLibrary(), SDL_PollEvent);
    return real ? real(event) : 0;
}

// SDL answers 1 for queued, 0 for filtered out and a negative value for an error, hence -1.
int SDL_PushEvent(SDL_Event* event) {
    TARN_SHARED_FUNCTION(Engine::SdlLibrary(), SDL_PushEvent);
    return real ? real(event) : -1;
}

// A result of 0 reads as no button held.
Uint32 SDL_GetMouseState(int* x, int* y) {
    TARN_SHARED_FUNCTION(Engine::SdlLibrary(), SDL_GetMouseState);
    return real ? real(x, y) : 0;
}

int SDL_SetRelativeMouseMode(SDL_bool enabled) {
    TARN_SHARED_FUNCTION(Engine::SdlLibrary(), SDL_SetRelativeMouseMode);
    return real ? real(enabled) : -1;
}

void SDL_StartTextInput(void) {
    TARN_SHARED_FUNCTION(Engine::SdlLibrary(), SDL_StartTextInput);
    if (real) real();
}

void SDL_StopTextInput(void) {
    TARN_SHARED_FUNCTION(Engine::SdlLibrary(), SDL_StopTextInput);
    if (real) real();
}

int SDL_SetClipboardText(const char* text) {
    TARN_SHARED_FUNCTION(Engine::SdlLibrary(), SDL_SetClipboardText);
    return real ? real(text) : -1;
}

char* SDL_GetClipboardText(void) {
    TARN_SHARED_FUNCTION(Engine::SdlLibrary(), SDL_GetClipboardText);
    return real ? real() : nullptr;
}

// Text from SDL_GetClipboardText must come back here, since only the library's own allocator can
// release it. Without the library no such memory can exist.
void SDL_free(void* mem) {
    TARN_SHARED_FUNCTION(Engine::SdlLibrary(), SDL_free);
    if (real) real(mem);
}

// SDL ignores both until its video part runs, which needs the library
// loaded: a run without it (the end of a batch match) does not load it.
void SDL_EnableScreenSaver(void) {
    if (!Engine::SdlLibrary().Loaded()) return;
    TARN_SHARED_FUNCTION(Engine::SdlLibrary(), SDL_EnableScreenSaver);
    if (real) real();
}

void SDL_DisableScreenSaver(void) {
    if (!Engine::SdlLibrary().Loaded()) return;
    TARN_SHARED_FUNCTION(Engine::SdlLibrary(), SDL_DisableScreenSaver);
    if (real) real();
}

SDL_bool SDL_IsScreenSaverEnabled(void) {
    TARN_SHARED_FUNCTION(Engine::SdlLibrary(), SDL_IsScreenSaverEnabled);
    return real ? real() : SDL_FALSE;
}

// Without the library this returns at once, so a loop that paces itself with it runs unthrottled.
void SDL_Delay(Uint32 ms) {
    TARN_SHARED_FUNCTION(Engine::SdlLibrary(), SDL_Delay);
    if (real) real(ms);
}

}  // extern "C"
