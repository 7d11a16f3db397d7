#pragma once
// How a controller reads its InputState, and what sideways input means.
#include <string_view>
#include <utility>
#include <vector>

#include "engine/kernel/FieldTable.h"

namespace Corvane::Settings {

enum class MovementType : std::int32_t {
    Arcade = 0,       // eight-way discreteMovement
    MoveRotate = 1,   // forward/back lateralMovement and turn rotation (the match pawns' type)
    Directional = 2,  // the move vector
    Custom = 3,       // no built-in reading
};

enum class LateralMoveType : std::int32_t {
    RotateInDirection = 0,  // sideways input turns the body
    Strafe = 1,             // sideways input moves the body sideways
};

}  // namespace Corvane::Settings

template <>
struct Engine::EnumNames<Corvane::Settings::MovementType> {
    static const std::vector<std::pair<Corvane::Settings::MovementType, std::string_view>>& Get() {
        using M = Corvane::Settings::MovementType;
        static const std::vector<std::pair<M, std::string_view>> names{{M::Arcade, "Arcade"},
                                                                       {M::MoveRotate, "MoveRotate"},
                                                                       {M::Directional, "Directional"},
                                                                       {M::Custom, "Custom"}};
        return names;
    }
};

template <>
struct Engine::EnumNames<Corvane::Settings::LateralMoveType> {
    static const std::vector<std::pair<Corvane::Settings::LateralMoveType, std::string_view>>& Get() {
        using L = Corvane::Settings::LateralMoveType;
        static const std::vector<std::pair<L, std::string_view>> names{
            {L::RotateInDirection, "RotateInDirection"}, {L::Strafe, "Strafe"}};
        return names;
    }
};
