#pragma once
#include <memory>
#include <string>

#include "main/CommandLine.h"

namespace Engine {
class AnimationSystem;
class Application;
class PhysicsSystem;
class RenderSystem;
}  // namespace Engine

namespace TARN {

class ScreenshotOnExit;

// The program a command line describes, set up and ready for its first
// frame: the application with the game's start-up hooks, its physics and
// animation systems and, outside batch mode, the window with the match
// stage. RunProgram runs its frame loop; benchmarks drive its frames
// themselves.
class Program {
public:
    // Seeds the random sources, installs the game services, prepares an
    // evaluation or training run and builds the systems. Null, with `error`
    // set, on a set-up error.
    static std::unique_ptr<Program> Create(const CommandLine& commandLine, std::string& error);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Engine::Application& GetApplication() { return *_application; }
    // Null in batch mode or when no window could be opened.
    Engine::RenderSystem* GetRenderSystem() { return _render.get(); }

private:
    Program() = default;

    // Declared in the order they are made, so they go in reverse.
    std::unique_ptr<Engine::Application> _application;
    std::unique_ptr<Engine::PhysicsSystem> _physics;
    std::unique_ptr<Engine::AnimationSystem> _animation;
    std::unique_ptr<Engine::RenderSystem> _render;
    std::unique_ptr<ScreenshotOnExit> _screenshot;
};

// Starts the engine with the game's start-up hooks and runs the frame loop
// until the game quits or the frame limit is reached. Returns the exit code.
int RunProgram(const CommandLine& commandLine);

}  // namespace TARN
