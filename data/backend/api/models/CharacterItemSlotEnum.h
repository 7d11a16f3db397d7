/*
 * Defines the four item slots and the table that ties each one to its JSON name.
 */
#pragma once
// The body slot a cosmetic item is worn in.
#include <array>
#include <cstdint>

#include "data/backend/json/JsonEnum.h"

namespace TARN {

enum class CharacterItemSlotEnum : std::int32_t { TOPPER = 0, TOP = 1, BOTTOM = 2, FOOTWEAR = 3 };

// The argument's type alone selects this overload; its value is unused. A new slot needs an entry
// here.
constexpr auto DescribeEnum(CharacterItemSlotEnum) {
    using M = Json::EnumMember<CharacterItemSlotEnum>;
    return std::array{M{CharacterItemSlotEnum::TOPPER, "TOPPER"}, M{CharacterItemSlotEnum::TOP, "TOP"},
                      M{CharacterItemSlotEnum::BOTTOM, "BOTTOM"},
                      M{CharacterItemSlotEnum::FOOTWEAR, "FOOTWEAR"}};
}

}  // namespace TARN
