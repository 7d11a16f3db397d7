/*
 * Registers the settings asset under the type name "CharacterSettings".
 */
#include "characters/settings/CharacterSettings.h"

#include "engine/kernel/TypeRegistry.h"

TARN_REGISTER_TYPE(Corvane::Settings::CharacterSettings, "CharacterSettings")
