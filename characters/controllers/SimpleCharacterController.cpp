/*
 * Adds to the base controller only an avatar binding and a type label, and leaves the character's
 * motion to others.
 */
#include "characters/controllers/SimpleCharacterController.h"

#include <stdexcept>

#include "engine/kernel/TypeRegistry.h"

namespace Corvane::Character {

void SimpleCharacterController::InitializeDependencies() {
    CharacterControllerBase::InitializeDependencies();
    // The label is written into the settings object itself, after the base step; without settings
    // it is skipped.
    if (CharacterSettings* settings = Settings.Get())
        settings->ControllerType = ::Corvane::Settings::ControllerType::Simple;
}

void SimpleCharacterController::InitAvatar() {
    BindFirstAvatar<CharacterAvatarBase>();
}

glm::vec3 SimpleCharacterController::GetMoveDirection() {
    throw std::logic_error("SimpleCharacterController.GetMoveDirection is not implemented");
}

}  // namespace Corvane::Character

TARN_REGISTER_TYPE(Corvane::Character::SimpleCharacterController, "SimpleCharacterController")
