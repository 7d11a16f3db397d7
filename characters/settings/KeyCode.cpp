/*
 * Builds the list that pairs key codes with their written names. BuildNames spells out the
 * irregular codes and fills the digit, keypad and letter runs by counting up from the first code
 * of the run. KeyCodeNames builds the list once and hands out the same one afterwards.
 */
#include "characters/settings/KeyCode.h"

namespace Corvane::Settings {

namespace {

std::vector<std::pair<KeyCode, std::string_view>> BuildNames() {
    using K = KeyCode;
    std::vector<std::pair<K, std::string_view>> names{
        {K::None, "None"},
        {K::Backspace, "Backspace"},
        {K::Tab, "Tab"},
        {K::Return, "Return"},
        {K::Escape, "Escape"},
        {K::Space, "Space"},
        {K::KeypadMinus, "KeypadMinus"},
        {K::KeypadPlus, "KeypadPlus"},
        {K::KeypadEnter, "KeypadEnter"},
        {K::UpArrow, "UpArrow"},
        {K::DownArrow, "DownArrow"},
        {K::RightArrow, "RightArrow"},
        {K::LeftArrow, "LeftArrow"},
        {K::RightShift, "RightShift"},
        {K::LeftShift, "LeftShift"},
        {K::RightControl, "RightControl"},
        {K::LeftControl, "LeftControl"},
        {K::RightAlt, "RightAlt"},
        {K::LeftAlt, "LeftAlt"},
    };
    // The runs of digits, keypad digits and letters.
    static const char* const kDigits[] = {"Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4",
                                          "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9"};
    static const char* const kKeypad[] = {"Keypad0", "Keypad1", "Keypad2", "Keypad3", "Keypad4",
                                          "Keypad5", "Keypad6", "Keypad7", "Keypad8", "Keypad9"};
    static const char* const kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                           "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
    // Relies on both enum runs being consecutive and in the order of the name arrays: i = 3 gives
    // 48 + 3 = 51 for Alpha3 and 256 + 3 = 259 for Keypad3.
    for (int i = 0; i < 10; ++i) {
        names.emplace_back(static_cast<K>(static_cast<int>(K::Alpha0) + i), kDigits[i]);
        names.emplace_back(static_cast<K>(static_cast<int>(K::Keypad0) + i), kKeypad[i]);
    }
    // The last step, i = 25, gives 97 + 25 = 122, which is Z.
    for (int i = 0; i < 26; ++i) names.emplace_back(static_cast<K>(static_cast<int>(K::A) + i), kLetters[i]);
    return names;
}

}  // namespace

const std::vector<std::pair<KeyCode, std::string_view>>& KeyCodeNames() {
    // Built on the first call; the reference stays valid until the program shuts down.
    static const std::vector<std::pair<KeyCode, std::string_view>> names = BuildNames();
    return names;
}

}  // namespace Corvane::Settings
