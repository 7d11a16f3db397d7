/*
 * Numbers the attributes from 0 to 5 and pairs each with its text name in DescribeEnum, whose
 * unnamed parameter selects the overload by type while its value is ignored.
 */
#pragma once
// Selects one of the six genome values.
#include <array>
#include <cstdint>

#include "data/backend/json/JsonEnum.h"

namespace TARN {

enum class VidAdurAttributeType : std::int32_t {
    Stamina = 0,
    Speed = 1,
    Power = 2,
    Skill = 3,
    Temperamental = 4,
    Accuracy = 5,
};

constexpr auto DescribeEnum(VidAdurAttributeType) {
    using M = Json::EnumMember<VidAdurAttributeType>;
    // A new enumerator needs its own row here, because nothing derives this table from the enum.
    return std::array{M{VidAdurAttributeType::Stamina, "Stamina"},
                      M{VidAdurAttributeType::Speed, "Speed"},
                      M{VidAdurAttributeType::Power, "Power"},
                      M{VidAdurAttributeType::Skill, "Skill"},
                      M{VidAdurAttributeType::Temperamental, "Temperamental"},
                      M{VidAdurAttributeType::Accuracy, "Accuracy"}};
}

}  // namespace TARN
