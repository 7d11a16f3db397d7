#pragma once
// Chooses the live match camera: the kick-off camera transition that the
// kick-off action waits for, and switches between the selectable cameras by
// index (2 the default match camera, 4 its stand-in on tall screens, 0 the
// evaluation camera). One per football scene.
#include <vector>

#include "core/singletons/MonoSingleton.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Routine.h"
#include "match/cameras/CameraDirector.h"
#include "match/cameras/Camera_Abstract.h"

namespace TARN::Cameras {

class CamerasSystem final : public QEL::Core::MonoSingleton<CamerasSystem> {
public:
    static constexpr float KICK_OFF_HOLD = 1.0f;   // s on the kick-off camera
    static constexpr float KICK_OFF_BLEND = 3.0f;  // s from leaving it to the end of the transition
    static constexpr float SWITCH_BLEND_TIME = 2.0f;
    static constexpr int DEFAULT_CAMERA = 2;
    static constexpr int TALL_SCREEN_CAMERA = 4;

    // False while a kick-off transition runs. Starts true, so a match
    // without cameras never holds its kick-off.
    static inline bool kickOffCameraFinished = true;

    Engine::Ref<Engine::GameObject> _kickOffCamera;
    Engine::Ref<CameraDirector> brain;
    std::vector<Engine::Ref<Camera_Abstract>> cameras;
    int _selectedIndex = DEFAULT_CAMERA;
    bool _isWidescreen = true;

    // Height / width below 0.7.
    static bool IsWidescreen(int width, int height);

    void SetKickOffCamera();
    void GoToCamera(int index);
    void NextCamera();
    void PrevCamera();

    // Fills the kick-off camera slot of the match, the kick-off action's wait
    // and the evaluation launcher's camera choice.
    static void InstallSeams();

    static void DescribeFields(auto& t) {
        t.Field("_kickOffCamera", &CamerasSystem::_kickOffCamera)
            .Field("brain", &CamerasSystem::brain)
            .Field("cameras", &CamerasSystem::cameras);
    }

protected:
    void Awake() override;

private:
    void SetCameraActive(int index, bool active);
    static Engine::Routine KickOffTransition(Engine::Ref<CamerasSystem> self);
};

}  // namespace TARN::Cameras
