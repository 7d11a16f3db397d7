#pragma once
// The match's time scale: normal or fast-forward. One per football scene.
#include "core/singletons/MonoSingleton.h"

namespace TARN::Cameras {

class TimeControl final : public QEL::Core::MonoSingleton<TimeControl> {
public:
    bool _isFast = false;

    void SetFastForward(float value);
    void SetNormal();
    // Flips between 3x and normal.
    void ToggleFastForward();
};

}  // namespace TARN::Cameras
