#pragma once
// The widgets' click sounds, played through the sound service when it runs.
#include <string>

namespace TARN::UI {

enum class ClickPriority { Low, Medium };

struct UISounds {
    static void PlayClick(ClickPriority priority);
    // Clicks asked for since the start (tests count them: no audio device).
    static int ClickCount() { return s_clicks; }

private:
    static inline int s_clicks = 0;
};

}  // namespace TARN::UI
