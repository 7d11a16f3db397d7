/*
 * Binds an IKAvatar and, after the base update, copies the ground flag, the crouch request and an
 * eased vertical velocity into the animation state. Both animState and inputState must exist by
 * the first update, since they are used unchecked.
 */
#include "characters/controllers/IKCharacterController.h"

#include <algorithm>
#include <stdexcept>

#include "characters/base/InputState.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/TypeRegistry.h"

namespace Corvane::Character::IK {

void IKCharacterController::InitAvatar() {
    BindFirstAvatar<IKAvatar>();
}

void IKCharacterController::OnUpdate() {
    CharacterControllerBase::OnUpdate();
    State::AnimationState& state = *animState;
    state.onGround = OnGround;
    // At 0.02 s a fifth of the gap is closed; from 0.1 s on, the limit of 1 closes it whole
    // without overshoot.
    const float ease = std::clamp(static_cast<float>(Engine::Time::deltaTime()) * 10.0f, 0.0f, 1.0f);
    state.yVelocity += (_velocityY - state.yVelocity) * ease;
    state.crouch = inputState->crouch;
}

void IKCharacterController::ResetSettings() {
    throw std::logic_error("IKCharacterController.ResetSettings is not implemented");
}

glm::vec3 IKCharacterController::GetMoveDirection() {
    throw std::logic_error("IKCharacterController.GetMoveDirection is not implemented");
}

}  // namespace Corvane::Character::IK

TARN_REGISTER_TYPE(Corvane::Character::IK::IKCharacterController, "IKCharacterController")
