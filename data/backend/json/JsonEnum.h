#pragma once
// Member names of the enumerations that travel in backend records.
//
// An enumeration opts in with a free function in its own namespace, found by
// argument-dependent lookup, that lists its members in declaration order:
//
//     enum class RarityEnum : std::int32_t { common = 0, elite = 1 };
//     constexpr auto DescribeEnum(RarityEnum) {
//         return std::array{Json::EnumMember{RarityEnum::common, "common"},
//                           Json::EnumMember{RarityEnum::elite, "elite"}};
//     }
//
// The backend sends names in its own letter case ("COMMON", "TOPPER",
// "PENDING"), so names are matched without regard to case.
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace TARN::Json {

template <typename E>
struct EnumMember {
    E value;
    std::string_view name;
};

template <typename E>
concept DescribedEnum = std::is_enum_v<E> && requires(E e) {
    DescribeEnum(e);
};

namespace detail {
constexpr char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}
}  // namespace detail

// The member's name, or "" for a value that is no member.
template <DescribedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& member : DescribeEnum(E{})) {
        if (member.value == value) return member.name;
    }
    return {};
}

template <DescribedEnum E>
constexpr bool IsEnumMember(E value) {
    for (const auto& member : DescribeEnum(E{})) {
        if (member.value == value) return true;
    }
    return false;
}

// The member with this name in any letter case, or nothing.
template <DescribedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& member : DescribeEnum(E{})) {
        if (detail::EqualsIgnoreCase(member.name, name)) return member.value;
    }
    return std::nullopt;
}

}  // namespace TARN::Json
