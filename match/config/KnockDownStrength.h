#pragma once
// How hard a pawn is knocked down: picks the knock-back speed and the
// knock-down duration of the gameplay settings.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/kernel/FieldTable.h"

namespace TARN::Config {

enum class KnockDownStrength : std::int32_t { Weak = 0, Medium = 1, Strong = 2 };

}  // namespace TARN::Config

template <>
struct Engine::EnumNames<TARN::Config::KnockDownStrength> {
    static const std::vector<std::pair<TARN::Config::KnockDownStrength, std::string_view>>& Get() {
        using K = TARN::Config::KnockDownStrength;
        static const std::vector<std::pair<K, std::string_view>> names{
            {K::Weak, "Weak"}, {K::Medium, "Medium"}, {K::Strong, "Strong"}};
        return names;
    }
};
