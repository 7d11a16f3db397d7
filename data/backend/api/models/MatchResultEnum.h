#pragma once
// Outcome of a tournament match for the signed-in user.
#include <array>
#include <cstdint>

#include "data/backend/json/JsonEnum.h"

namespace TARN {

enum class MatchResultEnum : std::int32_t { DRAW = 0, LOSS = 1, WIN = 2 };

constexpr auto DescribeEnum(MatchResultEnum) {
    using M = Json::EnumMember<MatchResultEnum>;
    return std::array{M{MatchResultEnum::DRAW, "DRAW"}, M{MatchResultEnum::LOSS, "LOSS"},
                      M{MatchResultEnum::WIN, "WIN"}};
}

}  // namespace TARN
