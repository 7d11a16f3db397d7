#pragma once
// Keyboard keys named in character settings (run, strafe, jump, crouch).
// Printable keys carry their ASCII code and the rest sit above 255, so a
// keyboard layer can map them to its own key codes with one table.
//
// The engine has no input layer yet; once it does, this enumeration should
// become (or alias) the engine's own key type.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/kernel/FieldTable.h"

namespace Corvane::Settings {

// clang-format off
enum class KeyCode : std::int32_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Keypad0 = 256, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadMinus = 269, KeypadPlus = 270, KeypadEnter = 271,
    UpArrow = 273, DownArrow, RightArrow, LeftArrow,
    RightShift = 303, LeftShift, RightControl, LeftControl, RightAlt, LeftAlt,
};
// clang-format on

// Member names as designers write them ("RightShift", "Space", "Keypad8").
const std::vector<std::pair<KeyCode, std::string_view>>& KeyCodeNames();

}  // namespace Corvane::Settings

template <>
struct Engine::EnumNames<Corvane::Settings::KeyCode> {
    static const std::vector<std::pair<Corvane::Settings::KeyCode, std::string_view>>& Get() {
        return Corvane::Settings::KeyCodeNames();
    }
};
