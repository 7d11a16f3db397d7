#pragma once
// Saves the last frame a windowed run draws (the frame limit's last) to a
// PNG file, for checking what a run shows without watching it.
#include <cstdint>
#include <string>

#include "engine/kernel/Application.h"

namespace TARN {

class ScreenshotOnExit final : public Engine::ISystem {
public:
    // Joins `app`; `lastFrame` is the run's frame limit.
    ScreenshotOnExit(Engine::Application& app, std::string path, std::int64_t lastFrame);
    void OnFrameStart() override;

private:
    std::string _path;
    std::int64_t _lastFrame = 0;
    bool _queued = false;
};

}  // namespace TARN
