#include "main/Program.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "app/DeepLinkManager.h"
#include "core/util/MathUtil.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Time.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/physics/components/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/interaction/EventSystem.h"
#include "main/DebugShapeFeed.h"
#include "main/DeepLinkHandoff.h"
#include "main/GameScenes.h"
#include "main/GameStartup.h"
#include "main/HeadlessRun.h"
#include "main/ScreenshotOnExit.h"
#include "characters/input/Keyboard.h"
#include "match/vfx/MatchStage.h"

namespace TARN {

Program::~Program() = default;

std::unique_ptr<Program> Program::Create(const CommandLine& commandLine, std::string& error) {
    // Both random sources, so every draw of a match repeats with the seed.
    if (commandLine.seed) {
        Engine::Random::InitState(*commandLine.seed);
        QEL::Core::Util::MathUtil::SetRandomSeed(static_cast<int>(*commandLine.seed));
    }
    InstallGameServices();
    if ((commandLine.configs && !HeadlessRun::UseSettingsFolder(*commandLine.configs, error)) ||
        (HeadlessRun::Wanted(commandLine) && !HeadlessRun::Prepare(commandLine, error)))
        return nullptr;

    // Without --batchmode the same loop runs paced by the real clock and
    // draws into a window; with it nothing of the renderer exists.
    Engine::ApplicationSettings settings;
    settings.batchmode = commandLine.batchmode;
    settings.frameLimit = commandLine.frames;
    // A screenshot names a frame: it must be the same picture every run.
    settings.steppedClock = (commandLine.screenshot.has_value() || commandLine.steppedClock) && !commandLine.batchmode;
    // A headless run plays at the training time scale: every frame of the
    // virtual clock must get all its physics steps, or the match clock runs
    // ahead of the ball. (The cap guards real-time loops against spirals;
    // a virtual clock cannot fall behind.)
    if (commandLine.batchmode && HeadlessRun::Wanted(commandLine))
        settings.maxFixedStepsPerFrame = std::max(settings.maxFixedStepsPerFrame, HeadlessRun::FixedStepsPerFrame());

    std::unique_ptr<Program> program(new Program());
    program->_application = std::make_unique<Engine::Application>(settings);
    Engine::Application* application = program->_application.get();
    program->_physics = std::make_unique<Engine::PhysicsSystem>(application);
    program->_animation = std::make_unique<Engine::AnimationSystem>(application);
    if (!commandLine.batchmode) {
        program->_render = Engine::RenderSystem::Create();
        if (program->_render) {
            program->_render->SetDebugShapeSource(FeedInGameDebugShapes);
            program->_render->SetEventHandler(Corvane::CharacterInput::Keyboard::HandleEvent);
            // The UI's pointers and typing, after the keyboard input.
            Engine::UI::EventSystem::AttachTo(*program->_render);
            // A watched match gets its cameras, pitch, dome and skins.
            Visuals::MatchStage::InstallForWindowedRun();
        } else if (HeadlessRun::Wanted(commandLine)) {
            Engine::Log::Warning("No window could be opened; running without drawing");
        } else {
            // The game needs its window; without a display it would wait for
            // a click that can never come.
            error = "no display: the game needs a window (set DISPLAY, or run with --batchmode)";
            return nullptr;
        }
    }
    // Without a run flag tarn is the game: start-up in the auth scene.
    if (!HeadlessRun::Wanted(commandLine)) RegisterGameScenes();
    // Sign-in links from the browser reach a windowed game.
    SetUpDeepLinks(commandLine);
    if (commandLine.screenshot && program->_render)
        program->_screenshot =
            std::make_unique<ScreenshotOnExit>(*application, *commandLine.screenshot, *commandLine.frames);
    return program;
}

int RunProgram(const CommandLine& commandLine) {
    std::string error;
    const std::unique_ptr<Program> program = Program::Create(commandLine, error);
    if (!program) {
        std::fprintf(stderr, "tarn: %s\n", error.c_str());
        return HeadlessRun::SETUP_ERROR_EXIT_CODE;
    }
    Engine::Log::Info(commandLine.batchmode ? "tarn started in batchmode" : "tarn started");
    const int exitCode = program->GetApplication().Run();
    App::DeepLinkManager::Shutdown();
    Engine::Log::Info("tarn stopped after " + std::to_string(Engine::Time::frameCount()) + " frames");
    return exitCode;
}

}  // namespace TARN
