#pragma once
// What the inverse-kinematics controller hands its animation each frame;
// also shown by the avatar's debug listing. Owned by the controller.
#include <glm/vec3.hpp>

namespace Corvane::Character::State {

struct AnimationState {
    bool onGround = false;
    glm::vec3 moveDirection{0.0f};
    bool jump = false;
    bool crouch = false;
    bool isStrafing = false;
    float yVelocity = 0.0f;  // eased towards the controller's vertical velocity
    bool doubleJump = false;
};

}  // namespace Corvane::Character::State
