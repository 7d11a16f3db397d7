#pragma once
// The virtual-camera director: on the object of the real camera, it moves
// that object to the live virtual camera late in each frame. When the live
// camera changes it blends from where the picture was to the new camera over
// defaultBlendTime seconds of game time (eased in and out); 0 cuts.
#include "engine/kernel/Behaviour.h"
#include "match/cameras/VirtualCamera.h"

namespace TARN::Cameras {

class CameraDirector final : public Engine::Behaviour {
public:
    float defaultBlendTime = 2.0f;  // s; 0 = cut

    VirtualCamera* LiveCamera() const { return _live.Get(); }
    bool IsBlending() const { return _blendDuration > 0.0f && _blendElapsed < _blendDuration; }
    // Places the real camera now (the late step calls it each frame).
    void UpdateCamera(float deltaTime);

    static void DescribeFields(auto& t) { t.Field("defaultBlendTime", &CameraDirector::defaultBlendTime); }

protected:
    void LateUpdate() override;

private:
    Engine::Ref<VirtualCamera> _live;
    CameraState _blendFrom;
    float _blendElapsed = 0.0f;
    float _blendDuration = 0.0f;
};

}  // namespace TARN::Cameras
