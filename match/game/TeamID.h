#pragma once
// The side identity of a match: sides, ball possession, goals and winners.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/kernel/FieldTable.h"

namespace QEL::AI::Teams {

enum class TeamID : std::int32_t {
    TeamA = 0,     // the local user's side
    TeamB = 1,     // the opponent's side
    TeamNone = 2,  // nobody: no possession, a draw, no winner
};

}  // namespace QEL::AI::Teams

template <>
struct Engine::EnumNames<QEL::AI::Teams::TeamID> {
    static const std::vector<std::pair<QEL::AI::Teams::TeamID, std::string_view>>& Get() {
        using T = QEL::AI::Teams::TeamID;
        static const std::vector<std::pair<T, std::string_view>> names{
            {T::TeamA, "TeamA"}, {T::TeamB, "TeamB"}, {T::TeamNone, "TeamNone"}};
        return names;
    }
};
