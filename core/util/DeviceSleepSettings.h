#pragma once
// Whether the display may dim and sleep while the game runs: the desktop's
// screensaver, switched through SDL. Without a video display (batchmode)
// the wish is only kept.
namespace TARN::Util {

class DeviceSleepSettings {
public:
    // false keeps the screen awake; true lets it dim and sleep as the
    // system is set.
    static void SetSleepAllowed(bool allowed);
    static bool IsSleepAllowed();
};

}  // namespace TARN::Util
