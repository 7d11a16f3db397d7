/*
 * Numbers the states of a match and pairs each one with its text name.
 */
#pragma once
// State of a tournament match as the backend tracks it.
#include <array>
#include <cstdint>

#include "data/backend/json/JsonEnum.h"

namespace TARN {

enum class MatchStatusEnum : std::int32_t {
    ABORTED_ERROR = 0,
    ABORTED_FORFEIT = 1,
    ABORTED_TIMEOUT = 2,
    ACTIVE = 3,
    COMPLETE = 4,
    PENDING = 5,
};

constexpr auto DescribeEnum(MatchStatusEnum) {
    using M = Json::EnumMember<MatchStatusEnum>;
    // The array takes its size from this list, so a new state needs its own entry here; the
    // compiler does not report one that is left out.
    return std::array{M{MatchStatusEnum::ABORTED_ERROR, "ABORTED_ERROR"},
                      M{MatchStatusEnum::ABORTED_FORFEIT, "ABORTED_FORFEIT"},
                      M{MatchStatusEnum::ABORTED_TIMEOUT, "ABORTED_TIMEOUT"},
                      M{MatchStatusEnum::ACTIVE, "ACTIVE"},
                      M{MatchStatusEnum::COMPLETE, "COMPLETE"},
                      M{MatchStatusEnum::PENDING, "PENDING"}};
}

}  // namespace TARN
