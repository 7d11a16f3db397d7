/*
 * Keeps key, button and mouse state in function-local statics that the event handler and the
 * setters write and the query methods read. Presses and mouse motion are stamped with the engine's
 * frame count, so no call is needed between frames to clear them. SDL events are translated to
 * KeyCode first and then go through the same setters that direct callers use, except for motion
 * and scroll, which are added up in place.
 */
#include "characters/input/Keyboard.h"

#include <array>
#include <cstdint>
#include <unordered_map>

#include <SDL2/SDL.h>

#include "engine/kernel/Time.h"

namespace Corvane::CharacterInput {

namespace {

using Corvane::Settings::KeyCode;

struct KeyState {
    bool held = false;
    std::int64_t downFrame = -1;  // frame it last went down in
};

// Motion and scroll count only for the frame stored beside them; CurrentMouse discards them once
// the frame count differs.
struct MouseFrame {
    std::int64_t frame = -1;
    float x = 0.0f, y = 0.0f, scroll = 0.0f;
};

// A key that was never set has no entry, which the queries treat as released.
std::unordered_map<KeyCode, KeyState>& Keys() {
    static std::unordered_map<KeyCode, KeyState> keys;
    return keys;
}
std::array<bool, 3>& Buttons() {
    static std::array<bool, 3> buttons{};
    return buttons;
}
MouseFrame& Mouse() {
    static MouseFrame mouse;
    return mouse;
}

std::int64_t Frame() {
    return Engine::Time::frameCount();
}

// Letters and digits are mapped by offset, so KeyCode must keep A to Z and Alpha0 to Alpha9
// consecutive: SDLK_c lies 2 after SDLK_a and becomes KeyCode::A + 2. The remaining keys have no
// such shared order and are listed one by one.
KeyCode FromSdl(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    switch (key) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_KP_0:
            return KeyCode::Keypad0;
        case SDLK_KP_1:
            return KeyCode::Keypad1;
        case SDLK_KP_2:
            return KeyCode::Keypad2;
        case SDLK_KP_3:
            return KeyCode::Keypad3;
        case SDLK_KP_4:
            return KeyCode::Keypad4;
        case SDLK_KP_5:
            return KeyCode::Keypad5;
        case SDLK_KP_6:
            return KeyCode::Keypad6;
        case SDLK_KP_7:
            return KeyCode::Keypad7;
        case SDLK_KP_8:
            return KeyCode::Keypad8;
        case SDLK_KP_9:
            return KeyCode::Keypad9;
        case SDLK_KP_MINUS:
            return KeyCode::KeypadMinus;
        case SDLK_KP_PLUS:
            return KeyCode::KeypadPlus;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        // HandleEvent drops None, so unmapped keys never reach the key table.
        default:
            return KeyCode::None;
    }
}

// Reads and writes both go through here, and the first access in a new frame zeroes the values.
// Motion fed in frame 10 therefore reads as 0 in frame 11 even when no event arrives.
MouseFrame& CurrentMouse() {
    MouseFrame& mouse = Mouse();
    if (mouse.frame != Frame()) mouse = {Frame(), 0.0f, 0.0f, 0.0f};
    return mouse;
}

}  // namespace

bool Keyboard::GetKey(KeyCode key) {
    // find is used instead of operator[], so asking about a key does not insert it.
    auto it = Keys().find(key);
    return it != Keys().end() && it->second.held;
}

// Stays true for repeated calls within the frame of the press, and turns false in the next frame
// although the key is still held.
bool Keyboard::GetKeyDown(KeyCode key) {
    auto it = Keys().find(key);
    return it != Keys().end() && it->second.held && it->second.downFrame == Frame();
}

float Keyboard::GetAxisRaw(std::string_view axis) {
    if (axis == "Horizontal") {
        const bool left = GetKey(KeyCode::LeftArrow) || GetKey(KeyCode::A);
        const bool right = GetKey(KeyCode::RightArrow) || GetKey(KeyCode::D);
        // Opposite directions cancel out: left and right together give 1 - 1 = 0. Holding both A
        // and the left arrow still gives -1, because each side is a single bool.
        return static_cast<float>(right) - static_cast<float>(left);
    }
    if (axis == "Vertical") {
        const bool down = GetKey(KeyCode::DownArrow) || GetKey(KeyCode::S);
        const bool up = GetKey(KeyCode::UpArrow) || GetKey(KeyCode::W);
        return static_cast<float>(up) - static_cast<float>(down);
    }
    if (axis == "Mouse X") return CurrentMouse().x;
    if (axis == "Mouse Y") return CurrentMouse().y;
    if (axis == "Mouse ScrollWheel") return CurrentMouse().scroll;
    return 0.0f;
}

bool Keyboard::GetMouseButton(int button) {
    // The range test has to come before the cast, which would turn -1 into a huge index.
    return button >= 0 && button < 3 && Buttons()[static_cast<std::size_t>(button)];
}

void Keyboard::SetKey(KeyCode key, bool held) {
    KeyState& state = Keys()[key];
    // Only a change from released to held stamps the frame, so setting a held key again does not
    // make it count as a new press.
    if (held && !state.held) state.downFrame = Frame();
    state.held = held;
}

void Keyboard::SetMouseButton(int button, bool held) {
    if (button >= 0 && button < 3) Buttons()[static_cast<std::size_t>(button)] = held;
}

// Replaces what the frame has gathered so far, whereas the SDL events add to it.
void Keyboard::SetMouseDelta(float x, float y, float scroll) {
    MouseFrame& mouse = CurrentMouse();
    mouse.x = x;
    mouse.y = y;
    mouse.scroll = scroll;
}

void Keyboard::Reset() {
    Keys().clear();
    Buttons() = {};
    // Puts the frame back to -1, so the next access starts from zeroed values.
    Mouse() = {};
}

void Keyboard::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Skips the system's auto-repeat. Otherwise a key still physically down after Reset
            // would come back as a new press at its next repeat.
            if (event.key.repeat) break;
            if (const KeyCode key = FromSdl(event.key.keysym.sym); key != KeyCode::None)
                SetKey(key, event.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = event.button.button == SDL_BUTTON_LEFT    ? 0
                               : event.button.button == SDL_BUTTON_RIGHT ? 1
                                                                         : 2;
            SetMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_MOUSEMOTION: {
            // Several motion events can arrive in one frame, so they are summed: xrel 5 and then 7
            // give 1.2.
            MouseFrame& mouse = CurrentMouse();
            // Pixels to the axis's units, up positive.
            mouse.x += static_cast<float>(event.motion.xrel) * 0.1f;
            mouse.y -= static_cast<float>(event.motion.yrel) * 0.1f;
            break;
        }
        case SDL_MOUSEWHEEL:
            CurrentMouse().scroll += static_cast<float>(event.wheel.y) * 0.1f;
            break;
        default:
            break;
    }
}

}  // namespace Corvane::CharacterInput
