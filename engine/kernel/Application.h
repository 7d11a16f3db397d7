#pragma once
// The frame loop. The program makes one Application, runs it, and the engine
// drives all game code from here; there is no other main loop.
//
// One frame:
//   1. clocks advance (Time.h)
//   2. FrameStart systems (input, HTTP polling), main-thread queue, due delays
//   3. one step of scene loading
//   4. fixed steps: the scaled frame time is accumulated and consumed in
//      steps of fixedDeltaTime (at most maxFixedStepsPerFrame; the rest is
//      dropped). Each step: BeforeFixedStep systems, Start of new components,
//      FixedUpdate, AfterFixedStep systems (physics simulates and sends its
//      callbacks here), then routines waiting for the fixed step
//   5. Start of new components, Update
//   6. routines (frame, time and condition waits), then BeforeLateUpdate
//      systems (animation poses, so LateUpdate can override bones)
//   7. LateUpdate
//   8. Render systems
//   9. EndOfFrame systems, routines waiting for the end of the frame
//  10. deferred destroys, then frees
//
// Batchmode: no window and no sleeping; the unscaled clock is virtual and
// advances frameDeltaTime per frame (one fixed step by default), as fast as
// the machine can, so a run with the same seed repeats exactly. Otherwise the
// clocks follow real time and the loop sleeps to targetFrameRate, unless
// steppedClock asks for the batchmode clock with frames of 1 / targetFrameRate.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// A part of the engine that runs at fixed points of every frame (physics,
// HTTP, rendering, input). Register with Application::AddSystem; the loop
// never needs editing to plug one in.
class ISystem {
public:
    virtual ~ISystem() = default;
    virtual void OnFrameStart() {}
    virtual void OnBeforeFixedStep() {}
    virtual void OnAfterFixedStep() {}
    // After Update and the frame's routines, before LateUpdate.
    virtual void OnBeforeLateUpdate() {}
    virtual void OnRender() {}
    virtual void OnEndOfFrame() {}
    // The application is shutting down (after OnApplicationQuit).
    virtual void OnShutdown() {}
};

enum class StartupPhase {
    BeforeFirstSceneLoad,
    AfterFirstSceneLoad,
};

struct ApplicationSettings {
    bool batchmode = true;
    double fixedDeltaTime = 0.02;
    double frameDeltaTime = 0.0;             // batchmode frame length; 0 = fixedDeltaTime
    int maxFixedStepsPerFrame = 8;           // guard against a spiral of fixed steps
    double targetFrameRate = 60.0;           // real-time mode only
    // A window run whose clocks advance 1 / targetFrameRate per frame instead
    // of following real time, without sleeping: the same seed draws the same
    // frame N (screenshot runs).
    bool steppedClock = false;
    std::optional<std::int64_t> frameLimit;  // Run stops after this many frames
    int firstScene = 0;                      // loaded at start when registered; -1 = none
};

class Application {
public:
    explicit Application(ApplicationSettings settings = {});
    // Shuts down if Run/Shutdown has not: every object, scene, routine,
    // delay and cached resource is dropped, so the next Application starts
    // clean.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The running application (null when none).
    static Application* Current();

    // Start-up, frames until quit or the frame limit, shutdown. Returns the
    // exit code.
    int Run();

    // The pieces of Run, for tests and tools:
    // runs the before-load hooks, loads the first scene, runs the after-load hooks.
    void Startup();
    // One frame. False once a quit was requested (or the frame limit hit).
    bool Frame();
    // Runs `count` frames (stops early on quit). Calls Startup if needed.
    void RunFrames(std::int64_t count);
    // OnApplicationQuit, quitting notification, systems' OnShutdown,
    // then drops every object. Idempotent.
    void Shutdown();

    const ApplicationSettings& GetSettings() const { return _settings; }
    void AddSystem(ISystem* system);
    void RemoveSystem(ISystem* system);

    // --- process-wide ---
    static bool isBatchMode();
    static bool isPlaying();   // an Application exists and has started
    static bool isQuitting();  // Quit was requested or shutdown began
    // Ends the loop after the current frame with this exit code.
    static void Quit(int exitCode = 0);
    static int GetExitCode();

    // The quitting notification: runs once when the application starts
    // quitting (before objects are destroyed). Returns an id for removal.
    static std::uint64_t AddQuittingListener(std::function<void()> listener);
    static void RemoveQuittingListener(std::uint64_t id);

    // Start-up hooks, filled by the game before Run (kept across
    // Applications). Each runs once per Startup, in registration order.
    static void AddStartupHook(StartupPhase phase, std::string name, std::function<void()> hook);
    static void ClearStartupHooks();

private:
    void AdvanceClocks();
    void RunFixedSteps();

    ApplicationSettings _settings;
    std::vector<ISystem*> _systems;
    bool _started = false;
    bool _shutDown = false;
    double _accumulator = 0.0;
    double _lastRealSeconds = 0.0;
};

}  // namespace Engine
