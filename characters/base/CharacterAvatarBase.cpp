/*
 * Registers the avatar component with the engine under its type name.
 */
#include "characters/base/CharacterAvatarBase.h"

#include "engine/kernel/TypeRegistry.h"

TARN_REGISTER_TYPE(Corvane::Character::CharacterAvatarBase, "CharacterAvatarBase")
