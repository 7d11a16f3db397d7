#pragma once
// Process-wide UI signals: the main screen raises onScreenTransitionFinished
// each time it is shown, and start-up slide effects wait for it.
#include "engine/ui/interaction/UIEvent.h"

namespace TARN::UI {

struct GlobalUIFlags {
    static Engine::UI::UIEvent<>& onScreenTransitionFinished() {
        static Engine::UI::UIEvent<> event;
        return event;
    }
};

}  // namespace TARN::UI
