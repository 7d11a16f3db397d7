#pragma once
// The arena's 3D intro in the football scene: its own camera circling the
// pitch while the match cameras are off. On the scene's first frame it
// opens the intro screen laid over it (when `_autoExecute`).
//
// Show switches the match cameras' director off and the intro's container
// on; Hide the reverse. Both may be called any number of times. The match
// cameras may be built after the intro has been shown, so while it shows it
// keeps their director off.
//
// One per football scene; main thread only.
#include "core/singletons/MonoSingleton.h"
#include "engine/kernel/GameObject.h"

namespace TARN::Screens {

class CinematicIntro3D final : public QEL::Core::MonoSingleton<CinematicIntro3D> {
public:
    static constexpr float ORBIT_DEGREES_PER_SECOND = 9.0f;
    static constexpr float ORBIT_RADIUS = 44.0f;
    static constexpr float ORBIT_HEIGHT = 24.0f;

    bool _autoExecute = true;                    // designer-set
    Engine::Ref<Engine::GameObject> _container;  // the intro's cameras and objects

    void Show();
    void Hide();
    bool IsShown() const { return _shown; }

    // The intro of the loaded football scene, or null; never makes one.
    static CinematicIntro3D* Current();

    static void DescribeFields(auto& t) {
        t.Field("_autoExecute", &CinematicIntro3D::_autoExecute)
            .Field("_container", &CinematicIntro3D::_container);
    }

protected:
    void Start() override;
    void Update() override;

private:
    void SetMatchCamerasOn(bool on);

    bool _shown = false;
    float _orbitDegrees = 200.0f;
};

}  // namespace TARN::Screens
