#include "main/Program.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "core/util/MathUtil.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Time.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/physics/components/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "main/DebugShapeFeed.h"
#include "main/GameStartup.h"
#include "main/HeadlessRun.h"
#include "main/ScreenshotOnExit.h"
#include "characters/input/Keyboard.h"
#include "match/vfx/MatchStage.h"

namespace TARN {

int RunProgram(const CommandLine& commandLine) {
    // Both random sources, so every draw of a match repeats with the seed.
    if (commandLine.seed) {
        Engine::Random::InitState(*commandLine.seed);
        QEL::Core::Util::MathUtil::SetRandomSeed(static_cast<int>(*commandLine.seed));
    }
    InstallGameServices();
    std::string error;
    if ((commandLine.configs && !HeadlessRun::UseSettingsFolder(*commandLine.configs, error)) ||
        (HeadlessRun::Wanted(commandLine) && !HeadlessRun::Prepare(commandLine, error))) {
        std::fprintf(stderr, "tarn: %s\n", error.c_str());
        return HeadlessRun::SETUP_ERROR_EXIT_CODE;
    }

    // Without --batchmode the same loop runs paced by the real clock and
    // draws into a window; with it nothing of the renderer exists.
    Engine::ApplicationSettings settings;
    settings.batchmode = commandLine.batchmode;
    settings.frameLimit = commandLine.frames;
    // A headless run plays at the training time scale: every frame of the
    // virtual clock must get all its physics steps, or the match clock runs
    // ahead of the ball. (The cap guards real-time loops against spirals;
    // a virtual clock cannot fall behind.)
    if (commandLine.batchmode && HeadlessRun::Wanted(commandLine))
        settings.maxFixedStepsPerFrame = std::max(settings.maxFixedStepsPerFrame, HeadlessRun::FixedStepsPerFrame());

    Engine::Application application(settings);
    Engine::PhysicsSystem physics(&application);
    Engine::AnimationSystem animation(&application);
    std::unique_ptr<Engine::RenderSystem> render;
    if (!commandLine.batchmode) {
        render = Engine::RenderSystem::Create();
        if (render) {
            render->SetDebugShapeSource(FeedInGameDebugShapes);
            render->SetEventHandler(Corvane::CharacterInput::Keyboard::HandleEvent);
            // A watched match gets its cameras, pitch, dome and skins.
            Visuals::MatchStage::InstallForWindowedRun();
        } else {
            Engine::Log::Warning("No window could be opened; running without drawing");
        }
    }
    std::unique_ptr<ScreenshotOnExit> screenshot;
    if (commandLine.screenshot && render)
        screenshot = std::make_unique<ScreenshotOnExit>(application, *commandLine.screenshot,
                                                        *commandLine.frames);
    Engine::Log::Info(commandLine.batchmode ? "tarn started in batchmode" : "tarn started");
    const int exitCode = application.Run();
    Engine::Log::Info("tarn stopped after " + std::to_string(Engine::Time::frameCount()) + " frames");
    return exitCode;
}

}  // namespace TARN
