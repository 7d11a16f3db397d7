#include "main/Program.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Time.h"
#include "engine/physics/components/PhysicsSystem.h"
#include "main/GameStartup.h"

namespace TARN {

int RunProgram(const CommandLine& commandLine) {
    if (commandLine.seed) Engine::Random::InitState(*commandLine.seed);
    InstallGameServices();

    // There is no window yet, so a run without --batchmode uses the same
    // loop, only paced by the real clock instead of stepping a virtual one.
    // The window and renderer will plug in as systems of this loop.
    Engine::ApplicationSettings settings;
    settings.batchmode = commandLine.batchmode;
    settings.frameLimit = commandLine.frames;

    Engine::Application application(settings);
    Engine::PhysicsSystem physics(&application);
    Engine::Log::Info(commandLine.batchmode ? "tarn started in batchmode" : "tarn started");
    const int exitCode = application.Run();
    Engine::Log::Info("tarn stopped after " + std::to_string(Engine::Time::frameCount()) + " frames");
    return exitCode;
}

}  // namespace TARN
