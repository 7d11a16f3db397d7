#pragma once
// Which way round the match is played: the ends swap at half time, so the
// goal a side defends depends on it.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/kernel/FieldTable.h"

namespace TARN::Game {

enum class MatchOrientation : std::int32_t {
    Standard = 0,  // first half: each side defends its own goal trigger
    Flipped = 1,   // second half: ends swapped
};

}  // namespace TARN::Game

template <>
struct Engine::EnumNames<TARN::Game::MatchOrientation> {
    static const std::vector<std::pair<TARN::Game::MatchOrientation, std::string_view>>& Get() {
        using O = TARN::Game::MatchOrientation;
        static const std::vector<std::pair<O, std::string_view>> names{{O::Standard, "Standard"},
                                                                       {O::Flipped, "Flipped"}};
        return names;
    }
};
