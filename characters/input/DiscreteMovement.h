/*
 * Defines a fixed set of movement requests and the table that gives each one its display name.
 * Generic code reaches the table through the Engine::EnumNames specialization, so a new enumerator
 * needs an entry in both places.
 */
#pragma once
// Eight-way movement requests (plus turning on the spot) of the Arcade
// movement type.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/kernel/FieldTable.h"

namespace Corvane::CharacterInput {

// The values cannot be used to work out a side: Right (3) comes before Left (4), but ForwardLeft
// (5) comes before ForwardRight (6). Compare against the named members instead of doing arithmetic
// on them.
enum class DiscreteMovement : std::int32_t {
    Idle = 0,
    Forward = 1,
    Back = 2,
    Right = 3,
    Left = 4,
    ForwardLeft = 5,
    ForwardRight = 6,
    BackLeft = 7,
    BackRight = 8,
    RotateLeft = 9,
    RotateRight = 10,
};

}  // namespace Corvane::CharacterInput

template <>
struct Engine::EnumNames<Corvane::CharacterInput::DiscreteMovement> {
    static const std::vector<std::pair<Corvane::CharacterInput::DiscreteMovement, std::string_view>>& Get() {
        using D = Corvane::CharacterInput::DiscreteMovement;
        // Built once, on the first call, and shared by later callers through the returned
        // reference.
        static const std::vector<std::pair<D, std::string_view>> names{{D::Idle, "Idle"},
                                                                       {D::Forward, "Forward"},
                                                                       {D::Back, "Back"},
                                                                       {D::Right, "Right"},
                                                                       {D::Left, "Left"},
                                                                       {D::ForwardLeft, "ForwardLeft"},
                                                                       {D::ForwardRight, "ForwardRight"},
                                                                       {D::BackLeft, "BackLeft"},
                                                                       {D::BackRight, "BackRight"},
                                                                       {D::RotateLeft, "RotateLeft"},
                                                                       {D::RotateRight, "RotateRight"}};
        return names;
    }
};
