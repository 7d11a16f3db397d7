#include "main/ScreenshotOnExit.h"

#include "engine/base/Log.h"
#include "engine/kernel/Time.h"
#include "engine/render/ScreenCapture.h"

namespace TARN {

ScreenshotOnExit::ScreenshotOnExit(Engine::Application& app, std::string path, std::int64_t lastFrame)
    : _path(std::move(path)), _lastFrame(lastFrame) {
    app.AddSystem(this);
}

void ScreenshotOnExit::OnFrameStart() {
    // The frame count is already this frame's here; the capture is written
    // when this frame has been drawn.
    if (_queued || Engine::Time::frameCount() < _lastFrame) return;
    _queued = true;
    if (Engine::ScreenCapture::CaptureToPNG(_path))
        Engine::Log::Info("Screenshot of frame " + std::to_string(_lastFrame) + " to " + _path);
}

}  // namespace TARN
