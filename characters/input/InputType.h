#pragma once
// Which input component drives a physical character controller.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/kernel/FieldTable.h"

namespace Corvane::CharacterInput {

enum class InputType : std::int32_t {
    User = 0,           // the keyboard input
    NavMeshAgent = 1,   // the path-following input; the navigation agent moves the body
    Replay = 2,         // has no input component
    LearningAgent = 3,  // decisions of a learning agent
};

// The member name ("NavMeshAgent"), or the number for a value outside the
// enumeration.
std::string ToString(InputType type);

}  // namespace Corvane::CharacterInput

template <>
struct Engine::EnumNames<Corvane::CharacterInput::InputType> {
    static const std::vector<std::pair<Corvane::CharacterInput::InputType, std::string_view>>& Get() {
        using I = Corvane::CharacterInput::InputType;
        static const std::vector<std::pair<I, std::string_view>> names{{I::User, "User"},
                                                                       {I::NavMeshAgent, "NavMeshAgent"},
                                                                       {I::Replay, "Replay"},
                                                                       {I::LearningAgent, "LearningAgent"}};
        return names;
    }
};
