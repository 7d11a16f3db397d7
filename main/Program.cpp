#include "main/Program.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Time.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/physics/components/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "main/DebugShapeFeed.h"
#include "main/GameStartup.h"

namespace TARN {

int RunProgram(const CommandLine& commandLine) {
    if (commandLine.seed) Engine::Random::InitState(*commandLine.seed);
    InstallGameServices();

    // Without --batchmode the same loop runs paced by the real clock and
    // draws into a window; with it nothing of the renderer exists.
    Engine::ApplicationSettings settings;
    settings.batchmode = commandLine.batchmode;
    settings.frameLimit = commandLine.frames;

    Engine::Application application(settings);
    Engine::PhysicsSystem physics(&application);
    Engine::AnimationSystem animation(&application);
    std::unique_ptr<Engine::RenderSystem> render;
    if (!commandLine.batchmode) {
        render = Engine::RenderSystem::Create();
        if (render) render->SetDebugShapeSource(FeedInGameDebugShapes);
        else Engine::Log::Warning("No window could be opened; running without drawing");
    }
    Engine::Log::Info(commandLine.batchmode ? "tarn started in batchmode" : "tarn started");
    const int exitCode = application.Run();
    Engine::Log::Info("tarn stopped after " + std::to_string(Engine::Time::frameCount()) + " frames");
    return exitCode;
}

}  // namespace TARN
