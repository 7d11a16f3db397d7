/*
 * Registers the IK settings type under the name "IKCharacterSettings".
 */
#include "characters/settings/IKCharacterSettings.h"

#include "engine/kernel/TypeRegistry.h"

TARN_REGISTER_TYPE(Corvane::Settings::IKCharacterSettings, "IKCharacterSettings")
