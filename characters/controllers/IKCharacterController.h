#pragma once
// An unfinished inverse-kinematics controller. Each update it hands the
// AnimationState the ground flag, the crouch request and a vertical velocity
// eased towards its own (always 0: nothing sets it yet). Its move direction
// is not worked out yet, so the state's moveDirection is left as it is
// rather than failing the whole update.
#include "characters/base/CharacterControllerBase.h"
#include "characters/controllers/IKAvatar.h"

namespace Corvane::Character::IK {

class IKCharacterController : public CharacterControllerBase {
public:
    float _velocityY = 0.0f;  // never set yet

    // The first IKAvatar on this object or below.
    void InitAvatar() override;
    // Not implemented; throw std::logic_error.
    void ResetSettings() override;
    glm::vec3 GetMoveDirection() override;

protected:
    void OnUpdate() override;
};

}  // namespace Corvane::Character::IK
