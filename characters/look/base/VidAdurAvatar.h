#pragma once
// The rig-level avatar of an VurAvur: binds the rig's engine animator and
// VurAvur animator at creation and turns the head bone ("Body_Head_Ctrl")
// towards a look-at target late in each frame, within clamps, easing back to
// its rest rotation when there is no target.
#include <glm/gtc/quaternion.hpp>

#include "characters/base/CharacterAvatarBase.h"
#include "engine/kernel/Transform.h"

namespace Corvane::DudAzezi {

class VidAdurAvatar : public Character::CharacterAvatarBase {
public:
    static constexpr const char* HEAD_BONE_NAME = "Body_Head_Ctrl";

    glm::quat _initialHeadRotation{1.0f, 0.0f, 0.0f, 0.0f};  // the head's rest rotation (local)
    Engine::Ref<Engine::Transform> _headBone;                // none: no head turning
    Engine::Ref<Engine::Transform> _lookAtTarget;            // none: back to rest
    float _lookAtSpeed = 0.2f;                               // blend factor per fixed step
    float _lookAtYClamp = 90.0f;                             // degrees
    float _lookAtXClamp = 30.0f;                             // degrees

    // None returns the head to rest.
    void SetHeadLookAt(Engine::Transform* value) { _lookAtTarget = value; }

    // The Euler clamp of the head: X within +-_lookAtXClamp, Y within
    // +-_lookAtYClamp, Z kept (angles read in 0..360).
    glm::quat ClampRotation(const glm::quat& rotation) const;

    static void DescribeFields(auto& t) {
        CharacterAvatarBase::DescribeFields(t);
        t.Field("_headBone", &VidAdurAvatar::_headBone)
            .Field("_lookAtTarget", &VidAdurAvatar::_lookAtTarget)
            .Field("_lookAtSpeed", &VidAdurAvatar::_lookAtSpeed)
            .Field("_lookAtYClamp", &VidAdurAvatar::_lookAtYClamp)
            .Field("_lookAtXClamp", &VidAdurAvatar::_lookAtXClamp);
    }

protected:
    void InitializeDependencies() override;
    void OnLateUpdate() override;
};

}  // namespace Corvane::DudAzezi
