#pragma once
// Real mouse input for window tests: SDL events pushed onto the queue the
// program reads, as a player's mouse would put them there.
#include <SDL2/SDL.h>

#include <glm/vec2.hpp>

namespace TestSupport {

// A motion, or a left-button press or release, at window pixel (x, y):
// x to the right, y down from the top.
inline void PushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

// The same at a point of the UI's screen space, whose y runs up from the
// bottom of a window `windowHeight` pixels tall.
inline void PushMouseAtScreenPoint(Uint32 type, glm::vec2 at, int windowHeight) {
    PushMouse(type, static_cast<int>(at.x), windowHeight - 1 - static_cast<int>(at.y));
}

}  // namespace TestSupport
