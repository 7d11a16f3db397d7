#pragma once
// The keyboard and mouse as the character inputs and cameras read them:
// keys held, keys pressed in this frame, the raw "Horizontal" and
// "Vertical" axes (arrows and WASD), mouse buttons, mouse motion ("Mouse X",
// "Mouse Y") and the scroll wheel ("Mouse ScrollWheel").
//
// A windowed run feeds it the window's events (HandleEvent, once per event,
// before the frame's updates); tests set keys directly. Without a window
// nothing is held, so inputs stay idle. Main thread only.
#include <string_view>

#include "characters/settings/KeyCode.h"

union SDL_Event;

namespace Corvane::CharacterInput {

class Keyboard {
public:
    using KeyCode = Corvane::Settings::KeyCode;

    static bool GetKey(KeyCode key);
    // Went down in the current frame.
    static bool GetKeyDown(KeyCode key);
    // -1, 0 or 1: "Horizontal" (left/A, right/D), "Vertical" (down/S, up/W);
    // the mouse axes give this frame's motion, the scroll wheel its clicks.
    static float GetAxisRaw(std::string_view axis);
    static bool GetMouseButton(int button);  // 0 left, 1 right, 2 middle

    // --- feeding ---
    static void HandleEvent(const SDL_Event& event);
    static void SetKey(KeyCode key, bool held);
    static void SetMouseButton(int button, bool held);
    // Motion and scroll of the current frame.
    static void SetMouseDelta(float x, float y, float scroll);
    // Releases everything.
    static void Reset();
};

}  // namespace Corvane::CharacterInput
