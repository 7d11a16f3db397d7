#pragma once
// The channels of the influence map: each influencer paints one of them.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/kernel/FieldTable.h"

namespace TARN::CommonAI {

enum class EInfluenceType : std::int32_t { All = 0, TeamA = 1, TeamB = 2, Ball = 3 };

}  // namespace TARN::CommonAI

template <>
struct Engine::EnumNames<TARN::CommonAI::EInfluenceType> {
    static const std::vector<std::pair<TARN::CommonAI::EInfluenceType, std::string_view>>& Get() {
        using E = TARN::CommonAI::EInfluenceType;
        static const std::vector<std::pair<E, std::string_view>> names = {
            {E::All, "All"}, {E::TeamA, "TeamA"}, {E::TeamB, "TeamB"}, {E::Ball, "Ball"}};
        return names;
    }
};
