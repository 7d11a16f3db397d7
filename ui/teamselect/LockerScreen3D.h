#pragma once
// The 3D view of the locker screens (one VurAvur on a stand). For now it
// only takes the animation the buttons ask for; the view itself comes with
// the outfit screens.
#include <string>

#include "core/singletons/MonoSingleton.h"

namespace TARN::UI {

class LockerScreen3D final : public QEL::Core::MonoSingleton<LockerScreen3D> {
public:
    void ShowAnim(const std::string& animationName) { lastAnimation = animationName; }

    std::string lastAnimation;  // the last asked for; "" before any
};

}  // namespace TARN::UI
