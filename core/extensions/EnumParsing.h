#pragma once
// Reading enumerations from text without reflection: the member names come
// from Engine::EnumNames<E> (the table the field tables also read), which
// each enumeration that is read from text fills in once.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/kernel/FieldTable.h"

namespace QEL::Core::Extensions {

// True when value is one of E's named members.
template <typename E>
bool IsDefined(E value) {
    for (const auto& [member, name] : Engine::EnumNames<E>::Get())
        if (member == value) return true;
    return false;
}

// A member name (optionally in any letter case) or a decimal number naming
// a defined member; empty optional otherwise.
template <typename E>
std::optional<E> ParseEnum(std::string_view text, bool ignoreCase) {
    static_assert(std::is_enum_v<E>);
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    auto same = [&](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            char x = a[i], y = b[i];
            if (ignoreCase) {
                if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
                if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
            }
            if (x != y) return false;
        }
        return true;
    };
    for (const auto& [member, name] : Engine::EnumNames<E>::Get())
        if (same(name, text)) return member;
    const std::string digits(text);
    char* end = nullptr;
    const long long number = std::strtoll(digits.c_str(), &end, 10);
    if (end == digits.c_str() || *end != '\0') return std::nullopt;
    const E value = static_cast<E>(static_cast<std::underlying_type_t<E>>(number));
    if (static_cast<long long>(static_cast<std::underlying_type_t<E>>(number)) != number || !IsDefined(value))
        return std::nullopt;
    return value;
}

}  // namespace QEL::Core::Extensions
