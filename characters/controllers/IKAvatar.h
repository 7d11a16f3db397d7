#pragma once
// The avatar of the inverse-kinematics controller.
#include "characters/base/CharacterAvatarBase.h"

namespace Corvane::Character::IK {

class IKAvatar : public CharacterAvatarBase {};

}  // namespace Corvane::Character::IK
