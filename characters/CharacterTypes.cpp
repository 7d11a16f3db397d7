/*
 * Ties the listed component and settings classes to the text keys that data uses for them, one
 * TypeRegistry::Register call per class, then hands over to RegisterLookTypes for the look types.
 * The function keeps no state of its own; the registry holds the result. A class that data should
 * be able to name needs its own line here, together with the include of its header.
 */
#include "characters/CharacterTypes.h"

#include "characters/agent/CharacterAgent.h"
#include "characters/animator/VidAdurAnimator.h"
#include "characters/camera/ThirdPersonCamera.h"
#include "characters/input/AgentCharacterInput.h"
#include "characters/input/UserCharacterInput.h"
#include "characters/input/navmesh/NavMeshAgent.h"
#include "characters/input/navmesh/NavMeshCharacterInput.h"
#include "characters/base/CharacterAvatarBase.h"
#include "characters/controllers/CharacterController.h"
#include "characters/controllers/IKAvatar.h"
#include "characters/controllers/IKCharacterController.h"
#include "characters/controllers/SimpleCharacterController.h"
#include "characters/controllers/VidAdurCharacterController.h"
#include "characters/look/LookTypes.h"
#include "characters/settings/CharacterSettings.h"
#include "characters/settings/IKCharacterSettings.h"
#include "engine/kernel/TypeRegistry.h"

namespace Corvane::Character {

void RegisterCharacterTypes() {
    using Engine::TypeRegistry;
    // The string is the key data has to match, and it is separate from the C++ name:
    // TARN::DudAzezi::VidAdurCharacterController goes in as plain VidAdurCharacterController.
    // Moving a class to another namespace therefore leaves data working, while changing a string
    // breaks the templates and assets that still use the old one.
    TypeRegistry::Register<Settings::CharacterSettings>("CharacterSettings");
    TypeRegistry::Register<Settings::IKCharacterSettings>("IKCharacterSettings");
    TypeRegistry::Register<CharacterAvatarBase>("CharacterAvatarBase");
    TypeRegistry::Register<SimpleCharacterController>("SimpleCharacterController");
    TypeRegistry::Register<CharacterController>("CharacterController");
    TypeRegistry::Register<TARN::DudAzezi::VidAdurCharacterController>("VidAdurCharacterController");
    TypeRegistry::Register<IK::IKCharacterController>("IKCharacterController");
    TypeRegistry::Register<IK::IKAvatar>("IKAvatar");
    TypeRegistry::Register<TARN::DudAzezi::VidAdurAnimator>("VidAdurAnimator");
    TypeRegistry::Register<CharacterInput::UserCharacterInput>("UserCharacterInput");
    TypeRegistry::Register<CharacterInput::NavMeshCharacterInput>("NavMeshCharacterInput");
    TypeRegistry::Register<CharacterInput::AgentCharacterInput>("AgentCharacterInput");
    TypeRegistry::Register<CharacterInput::NavMeshAgent>("NavMeshAgent");
    TypeRegistry::Register<AI::Agent::CharacterAgent>("CharacterAgent");
    TypeRegistry::Register<Cameras::ThirdPersonCamera>("ThirdPersonCamera");
    TypeRegistry::Register<Settings::ThirdPersonCameraSettings>("ThirdPersonCameraSettings");
    TARN::DudAzezi::RegisterLookTypes();
}

}  // namespace Corvane::Character
