/*
 * Each late step asks for the live virtual camera, lets it compute its placement and writes that
 * to this object's transform, either directly or eased in from the pose held when the live camera
 * changed.
 */
#include "match/cameras/CameraDirector.h"

#include <algorithm>

#include "engine/animation/BonePose.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/TypeRegistry.h"

namespace TARN::Cameras {

void CameraDirector::LateUpdate() {
    UpdateCamera(static_cast<float>(Engine::Time::deltaTime()));
}

void CameraDirector::UpdateCamera(float deltaTime) {
    Engine::Transform* own = GetTransform();
    VirtualCamera* live = VirtualCamera::Live();
    if (live != _live.Get()) {
        if (_live && defaultBlendTime > 0.0f) {
            // The blend starts from the picture as it stands, even partway through an earlier
            // blend, so a second switch causes no jump.
            _blendFrom = {own->GetPosition(), own->GetRotation()};
            _blendElapsed = 0.0f;
            _blendDuration = defaultBlendTime;
        } else {
            _blendDuration = 0.0f;
        }
        _live = live;
    }
    if (!live) return;
    const CameraState target = live->UpdateState(deltaTime);
    if (!IsBlending()) {
        own->SetPositionAndRotation(target.rawPosition, target.rawOrientation);
        return;
    }
    _blendElapsed += deltaTime;
    const float x = std::clamp(_blendElapsed / _blendDuration, 0.0f, 1.0f);
    // Smoothstep, slow at both ends: x = 0.25 gives 0.0625 * 2.5, about 0.16.
    const float t = x * x * (3.0f - 2.0f * x);
    own->SetPositionAndRotation(_blendFrom.rawPosition + (target.rawPosition - _blendFrom.rawPosition) * t,
                                Engine::Slerp(_blendFrom.rawOrientation, target.rawOrientation, t));
}

}  // namespace TARN::Cameras
