#pragma once
// The device culture: number formatting and parsing, and case mapping, by the
// rules of the current locale (ICU). The current culture starts as the one
// the environment names (LC_ALL / LC_MESSAGES / LANG) and can be switched for
// the whole process, as the settings screen's language choice or a test does.
//
// Main thread only: switching the culture while another thread formats is
// not supported.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace QEL::Core::Util {

class Culture {
public:
    // The current locale's id ("en_US", "de_DE").
    static std::string CurrentName();
    // Switches the culture of the process; an empty id goes back to the
    // environment's. Returns false (and keeps the current one) for an id ICU
    // cannot use at all.
    static bool SetCurrent(const std::string& localeId);

    // Whole number with group separators, no decimals ("N0"): 1,234,567 / 1.234.567.
    static std::string FormatWhole(std::int64_t value);
    // Decimal number with at most maxFractionDigits decimals and no group
    // separators (the "0.#" family); halves round away from zero.
    static std::string FormatDecimal(double value, int maxFractionDigits);

    // An integer in the integer style: optional white space, optional sign,
    // ASCII digits, optional white space. No group separators.
    static std::optional<std::int64_t> ParseInteger(std::string_view text);
    // A decimal number in the current culture: its decimal and group
    // separators, an optional exponent, white space around it.
    static std::optional<double> ParseDecimal(std::string_view text);

    // Case mapping of the whole text by the current culture's rules.
    static std::string ToUpper(std::string_view text);
    static std::string ToLower(std::string_view text);
    // Only the first character (code point) mapped, the rest unchanged.
    static std::string FirstToUpper(std::string_view text);
    static std::string FirstToLower(std::string_view text);
};

}  // namespace QEL::Core::Util
