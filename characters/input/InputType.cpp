/*
 * Names come from a linear search of the EnumNames table, so entries added there need no change
 * here.
 */
#include "characters/input/InputType.h"

namespace Corvane::CharacterInput {

std::string ToString(InputType type) {
    for (const auto& [value, name] : Engine::EnumNames<InputType>::Get())
        if (value == type) return std::string(name);
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace Corvane::CharacterInput
