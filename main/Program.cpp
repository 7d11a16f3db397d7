#include "main/Program.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Time.h"
#include "core/callbacks/AppTracker.h"
#include "core/callbacks/GameTick.h"
#include "core/lifecycle/DestroyOnAwake.h"

namespace TARN {

int RunProgram(const CommandLine& commandLine) {
    if (commandLine.seed) Engine::Random::InitState(*commandLine.seed);

    // There is no window yet, so a run without --batchmode uses the same
    // loop, only paced by the real clock instead of stepping a virtual one.
    // The window and renderer will plug in as systems of this loop.
    // The core framework's hooks: the quitting flag before the first scene,
    // the tick master after it.
    AppTracker::RegisterStartupHook();
    GameTick::RegisterStartupHook();
    DestroyOnAwake::RegisterType();

    Engine::ApplicationSettings settings;
    settings.batchmode = commandLine.batchmode;
    settings.frameLimit = commandLine.frames;

    Engine::Application application(settings);
    Engine::Log::Info(commandLine.batchmode ? "tarn started in batchmode" : "tarn started");
    const int exitCode = application.Run();
    Engine::Log::Info("tarn stopped after " + std::to_string(Engine::Time::frameCount()) + " frames");
    return exitCode;
}

}  // namespace TARN
