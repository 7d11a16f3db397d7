#pragma once
// The game window: an SDL2 window with an OpenGL 3.3 core context whose
// functions are loaded through epoxy. One window at a time. Creation fails
// cleanly (null and a logged error) when there is no display or the driver
// cannot give a 3.3 core context, so callers can fall back to headless.
#include <functional>
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace Engine {

struct WindowSettings {
    std::string title = "tarn";
    int width = 1280;
    int height = 720;
    bool vsync = false;   // off for tests and benchmarks
    bool hidden = false;  // an off-screen window still has a default framebuffer
};

class Window {
public:
    // True when a video display can be reached (an X11 or Wayland display,
    // or an explicit SDL_VIDEODRIVER other than "dummy").
    static bool IsDisplayAvailable();

    static std::unique_ptr<Window> Create(const WindowSettings& settings = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The window open now, or null.
    static Window* Current();

    // Size of the default framebuffer in pixels.
    int GetWidth() const;
    int GetHeight() const;
    void SetTitle(const std::string& title);
    void Swap();
    // Takes every pending window-system event, hands each to `handler` (may
    // be empty) and answers whether the user asked to close the window.
    bool PollEvents(const std::function<void(const SDL_Event&)>& handler);

    SDL_Window* GetSdlWindow() const { return _window; }

private:
    Window() = default;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;  // SDL_GLContext
};

}  // namespace Engine
