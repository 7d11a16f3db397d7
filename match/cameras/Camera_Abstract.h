#pragma once
// The selectable match cameras. Whenever one is enabled it waits for the
// match to be initialised, then follows and looks at the ball and calls
// OnCameraActivated. Camera_Game and Camera_Strategy carry designer values
// that nothing reads.
#include "core/lifecycle/CoreBehaviour.h"
#include "engine/kernel/Routine.h"
#include "match/cameras/VirtualCamera.h"

namespace TARN::Cameras {

class Camera_Abstract : public QEL::Core::CoreBehaviour {
public:
    Engine::Ref<VirtualCamera> _virtualCamera;  // the virtual camera on the same object

    virtual void OnCameraActivated() {}

protected:
    void OnEnable() override;

private:
    static Engine::Routine SetUpWhenMatchReady(Engine::Ref<Camera_Abstract> self);
};

class Camera_Auto final : public Camera_Abstract {};

class Camera_Game final : public QEL::Core::CoreBehaviour {
public:
    float xWhenNormal = 0.5f;
    float xWhenDisplaced = 0.62f;
    static void DescribeFields(auto& t) {
        t.Field("xWhenNormal", &Camera_Game::xWhenNormal)
            .Field("xWhenDisplaced", &Camera_Game::xWhenDisplaced);
    }
};

class Camera_Strategy final : public QEL::Core::CoreBehaviour {
public:
    float zWhenNormal = 0.0f;
    float zWhenDisplaced = 0.0f;
    static void DescribeFields(auto& t) {
        t.Field("zWhenNormal", &Camera_Strategy::zWhenNormal)
            .Field("zWhenDisplaced", &Camera_Strategy::zWhenDisplaced);
    }
};

}  // namespace TARN::Cameras
