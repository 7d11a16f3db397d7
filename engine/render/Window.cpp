/*
 * Opens the single SDL window with its GL context, then serves its size, title, buffer swap and
 * events. Create works in stages (display check, SDL video, attributes, window, context, version
 * check), and a failure at a later stage undoes the earlier ones before returning null. Only a
 * fully built window is recorded as the current one, and the destructor clears that record, after
 * which another can be opened.
 */
#include "engine/render/Window.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include "engine/base/Log.h"
#include "engine/render/GraphicsContext.h"

namespace Engine {
namespace {
// Does not own the window; the unique_ptr returned by Create does.
Window* g_current = nullptr;

bool HasEnv(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && v[0] != '\0';
}
}  // namespace

bool Window::IsDisplayAvailable() {
    // A non-empty SDL_VIDEODRIVER settles the answer alone: "x11" gives true even with DISPLAY
    // unset. An empty one counts as unset.
    if (const char* driver = std::getenv("SDL_VIDEODRIVER"); driver && driver[0] != '\0')
        return std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
    return HasEnv("DISPLAY") || HasEnv("WAYLAND_DISPLAY");
}

std::unique_ptr<Window> Window::Create(const WindowSettings& settings) {
    if (g_current) {
        Log::Error("Window: a window is already open");
        return nullptr;
    }
    if (!IsDisplayAvailable()) {
        Log::Error("Window: no display available");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Window: SDL video init failed: ") + SDL_GetError());
        return nullptr;
    }
    // SDL reads these attributes when the window and context are created, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);  // the UI's masks
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);

    std::unique_ptr<Window> window(new Window());
    Uint32 flags = SDL_WINDOW_OPENGL | (settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    window->_window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       settings.width, settings.height, flags);
    if (!window->_window) {
        Log::Error(std::string("Window: cannot create the window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    window->_context = SDL_GL_CreateContext(window->_window);
    if (!window->_context) {
        Log::Error(std::string("Window: no OpenGL 3.3 core context: ") + SDL_GetError());
        SDL_DestroyWindow(window->_window);
        // Reset because the destructor still runs when `window` goes out of scope; a pointer left
        // here would be destroyed twice and the video subsystem quit twice.
        window->_window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GL_MakeCurrent(window->_window, window->_context);
    // Epoxy reports major * 10 + minor, so 33 means 3.3. It asks the current context, hence the
    // MakeCurrent first.
    if (epoxy_gl_version() < 33) {
        Log::Error("Window: the OpenGL context is older than 3.3");
        SDL_GL_DeleteContext(window->_context);
        SDL_DestroyWindow(window->_window);
        window->_window = nullptr;
        window->_context = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    GraphicsContext::Begin();
    g_current = window.get();
    return window;
}

Window::~Window() {
    if (g_current == this) g_current = nullptr;
    GraphicsContext::End();
    if (_context) SDL_GL_DeleteContext(_context);
    // A non-null window also means this object still holds its video subsystem reference, so the
    // two are released together.
    if (_window) {
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

Window* Window::Current() {
    return g_current;
}

int Window::GetWidth() const {
    int w = 0, h = 0;
    // Asked of SDL each time, since the drawable size need not equal the size requested in the
    // settings.
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return w;
}

int Window::GetHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return h;
}

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(_window, title.c_str());
}

void Window::Swap() {
    SDL_GL_SwapWindow(_window);
}

bool Window::PollEvents(const std::function<void(const SDL_Event&)>& handler) {
    bool quit = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // A quit event does not end the loop: it still reaches the handler, and the rest of the
        // queue is drained. The answer covers this call only.
        if (event.type == SDL_QUIT) quit = true;
        if (handler) handler(event);
    }
    return quit;
}

}  // namespace Engine
