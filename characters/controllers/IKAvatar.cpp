/*
 * Registers IKAvatar under the name by which it is looked up.
 */
#include "characters/controllers/IKAvatar.h"

#include "engine/kernel/TypeRegistry.h"

TARN_REGISTER_TYPE(Corvane::Character::IK::IKAvatar, "IKAvatar")
