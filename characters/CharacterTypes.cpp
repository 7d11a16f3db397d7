#include "characters/CharacterTypes.h"

#include "characters/base/CharacterAvatarBase.h"
#include "characters/controllers/CharacterController.h"
#include "characters/controllers/IKAvatar.h"
#include "characters/controllers/IKCharacterController.h"
#include "characters/controllers/SimpleCharacterController.h"
#include "characters/controllers/VidAdurCharacterController.h"
#include "characters/settings/CharacterSettings.h"
#include "characters/settings/IKCharacterSettings.h"
#include "engine/kernel/TypeRegistry.h"

namespace Corvane::Character {

void RegisterCharacterTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Register<Settings::CharacterSettings>("CharacterSettings");
    TypeRegistry::Register<Settings::IKCharacterSettings>("IKCharacterSettings");
    TypeRegistry::Register<CharacterAvatarBase>("CharacterAvatarBase");
    TypeRegistry::Register<SimpleCharacterController>("SimpleCharacterController");
    TypeRegistry::Register<CharacterController>("CharacterController");
    TypeRegistry::Register<TARN::DudAzezi::VidAdurCharacterController>("VidAdurCharacterController");
    TypeRegistry::Register<IK::IKCharacterController>("IKCharacterController");
    TypeRegistry::Register<IK::IKAvatar>("IKAvatar");
}

}  // namespace Corvane::Character
