#pragma once
// The keyboard input: arrows or the keypad for the eight-way and the raw
// axes, and the run, strafe, jump and crouch keys of the character settings.
#include "characters/input/CharacterInputBase.h"

namespace Corvane::CharacterInput {

class UserCharacterInput final : public CharacterInputBase {
public:
    void ProcessInputs() override;
};

}  // namespace Corvane::CharacterInput
