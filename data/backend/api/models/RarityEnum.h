/*
 * Gives each rarity a number and a lower-case name, tied together by the table that DescribeEnum
 * returns.
 */
#pragma once
// Rarity of DudAzezi and of cosmetic items.
#include <array>
#include <cstdint>

#include "data/backend/json/JsonEnum.h"

namespace TARN {

// By number, elite (1) ranks below rare (2), which matters to code that compares or sorts the
// values.
enum class RarityEnum : std::int32_t { common = 0, elite = 1, rare = 2, legendary = 3, mythic = 4 };

constexpr auto DescribeEnum(RarityEnum) {
    using M = Json::EnumMember<RarityEnum>;
    return std::array{M{RarityEnum::common, "common"}, M{RarityEnum::elite, "elite"},
                      M{RarityEnum::rare, "rare"}, M{RarityEnum::legendary, "legendary"},
                      M{RarityEnum::mythic, "mythic"}};
}

}  // namespace TARN
