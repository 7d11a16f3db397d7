/*
 * Runs the program's main loop: start-up hooks and the first scene, then frames, then an orderly
 * shutdown. Each frame advances the clocks once, drains queued work, runs as many fixed steps as
 * the game time allows, and then goes through update, late update, rendering and end of frame.
 * Registered systems are called between these stages. Quit only sets a flag that the loop reads,
 * so the frame under way is completed. The state behind the static functions is shared by the
 * process, which is why a single Application may exist at a time.
 */
#include "engine/kernel/Application.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <stdexcept>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/kernel/Delay.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/Routine.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/TimeState.h"
#include "engine/kernel/World.h"

namespace Engine {
namespace {

struct Hook {
    StartupPhase phase;
    std::string name;
    std::function<void()> run;
};

Application* g_current = nullptr;
bool g_batchmode = true;
bool g_quitRequested = false;
bool g_quitting = false;
int g_exitCode = 0;
std::map<std::uint64_t, std::function<void()>> g_quitListeners;
std::uint64_t g_nextListenerId = 1;

// Built on first use, so a hook can be registered while other source files are still initialising
// their globals.
std::vector<Hook>& Hooks() {
    static std::vector<Hook> hooks;
    return hooks;
}

void RunHooks(StartupPhase phase) {
    // Works on a copy, so hooks may register more. One added for the phase now running is not
    // called in this pass.
    for (const Hook& hook : std::vector(Hooks())) {
        if (hook.phase != phase) continue;
        try {
            hook.run();
        } catch (const std::exception& e) {
            Log::Error("Start-up hook " + hook.name + " failed: " + e.what());
        }
    }
}

template <typename Fn>
void ForSystems(const std::vector<ISystem*>& systems, Fn&& fn) {
    // A copy: systems may be added or removed by the systems themselves.
    for (ISystem* system : std::vector(systems)) {
        // Caught per system, so one that throws does not keep the rest from their turn.
        try {
            fn(system);
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
}

}  // namespace

Application::Application(ApplicationSettings settings) : _settings(settings) {
    // Checked before any global is touched, so a refused second Application leaves the first one's
    // state alone.
    if (g_current) throw std::logic_error("only one Application may exist at a time");
    // The order matters: frameDeltaTime falls back on the fixed step, which must be valid by then.
    if (_settings.fixedDeltaTime <= 0.0) _settings.fixedDeltaTime = 0.02;
    if (_settings.frameDeltaTime <= 0.0) _settings.frameDeltaTime = _settings.fixedDeltaTime;
    if (_settings.maxFixedStepsPerFrame < 1) _settings.maxFixedStepsPerFrame = 1;
    g_current = this;
    g_batchmode = _settings.batchmode;
    g_quitRequested = false;
    g_quitting = false;
    g_exitCode = 0;
    Time::Mutable().Reset(_settings.fixedDeltaTime);
}

// g_current is cleared last, so callbacks run by Shutdown can still reach the Application through
// Current().
Application::~Application() {
    Shutdown();
    g_current = nullptr;
}

Application* Application::Current() {
    return g_current;
}

void Application::Startup() {
    if (_started) return;
    // Set before the hooks run, so a hook that calls Startup or Frame does not start everything
    // again.
    _started = true;
    RunHooks(StartupPhase::BeforeFirstSceneLoad);
    if (_settings.firstScene >= 0 && SceneManager::IsRegistered(_settings.firstScene))
        SceneManager::LoadScene(_settings.firstScene, LoadSceneMode::Additive, true);
    RunHooks(StartupPhase::AfterFirstSceneLoad);
}

// Picks the frame's length from one of three sources: a set value in batch mode, the nominal frame
// length with a stepped clock, or else the real time since the previous frame. The first real-time
// frame has no earlier reading and uses the nominal length, 0.02 at 50 frames a second.
void Application::AdvanceClocks() {
    Time::State& s = Time::Mutable();
    ++s.frameCount;
    double unscaled;
    if (_settings.batchmode) {
        unscaled = _settings.frameDeltaTime;
    } else if (_settings.steppedClock) {
        unscaled = 1.0 / std::max(1.0, _settings.targetFrameRate);
    } else {
        const double now = s.sinceStartup.ElapsedSeconds();
        unscaled =
            s.frameCount == 1 ? 1.0 / std::max(1.0, _settings.targetFrameRate) : now - _lastRealSeconds;
        _lastRealSeconds = now;
    }
    // The unscaled values keep the full length. With maximumDeltaTime 0.3 and timeScale 2, a stall
    // of 5 seconds adds 5 to unscaledTime but only 0.6 to time.
    s.unscaledDeltaTime = unscaled;
    s.unscaledTime += unscaled;
    // A stall (debugger, slow load) must not become a burst of game time.
    s.deltaTime = std::min(unscaled, s.maximumDeltaTime) * s.timeScale;
    s.time += s.deltaTime;
}

void Application::RunFixedSteps() {
    Time::State& s = Time::Mutable();
    // What is left over carries into the next frame: 0.05 at a step of 0.02 runs two steps and
    // keeps 0.01.
    _accumulator += s.deltaTime;
    int steps = 0;
    // The tolerance keeps sums of the same step (0.06 = 3 x 0.02) from
    // losing a step to rounding.
    while (_accumulator + 1e-9 >= s.fixedDeltaTime) {
        // With a limit of 3 and 0.1 due at 0.02 a step, three steps run and the other 0.04 is
        // discarded.
        if (steps >= _settings.maxFixedStepsPerFrame) {
            _accumulator = 0.0;  // drop the backlog rather than spiral
            break;
        }
        _accumulator -= s.fixedDeltaTime;
        ++steps;
        s.fixedTime += s.fixedDeltaTime;
        ++s.fixedStepCount;
        s.inFixedStep = true;
        ForSystems(_systems, [](ISystem* sys) { sys->OnBeforeFixedStep(); });
        World::RunStarts();
        World::RunFixedUpdate();
        ForSystems(_systems, [](ISystem* sys) { sys->OnAfterFixedStep(); });
        RoutineScheduler::ResumeFixedStep();
        s.inFixedStep = false;
    }
    // The tolerance can let a step run slightly early and leave a tiny negative rest.
    if (_accumulator < 0.0) _accumulator = 0.0;
}

// False means that the loop should end, not that nothing ran: the early return skips the frame,
// while the two at the end follow a complete one.
bool Application::Frame() {
    if (!_started) Startup();
    if (g_quitRequested || _shutDown) return false;
    AdvanceClocks();
    ForSystems(_systems, [](ISystem* s) { s->OnFrameStart(); });
    MainThreadQueue::Drain();
    DelayQueue::RunDue();
    SceneManager::Step();
    RunFixedSteps();
    // Called here as well as in the fixed steps, because a frame may have no step due.
    World::RunStarts();
    World::RunUpdate();
    RoutineScheduler::ResumeFrame();
    ForSystems(_systems, [](ISystem* s) { s->OnBeforeLateUpdate(); });
    World::RunLateUpdate();
    ForSystems(_systems, [](ISystem* s) { s->OnRender(); });
    ForSystems(_systems, [](ISystem* s) { s->OnEndOfFrame(); });
    RoutineScheduler::ResumeEndOfFrame();
    World::ProcessDestroys();
    // Tested after the work, so the frame that reaches the limit is a full one.
    if (_settings.frameLimit && Time::frameCount() >= *_settings.frameLimit) return false;
    return !g_quitRequested;
}

void Application::RunFrames(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i)
        if (!Frame()) break;
}

int Application::Run() {
    Startup();
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration<double>(1.0 / std::max(1.0, _settings.targetFrameRate));
    auto next = Clock::now();
    while (Frame()) {
        if (_settings.batchmode || _settings.steppedClock) continue;  // virtual clocks never sleep
        // Deadlines follow from each other, not from the time of waking, so a late wake-up
        // shortens the next sleep. At 50 frames a second, a frame that takes 5 ms sleeps about 15.
        next += std::chrono::duration_cast<Clock::duration>(period);
        const auto now = Clock::now();
        if (next > now)
            std::this_thread::sleep_until(next);
        else
            next = now;  // behind: do not try to catch up
    }
    Shutdown();
    return g_exitCode;
}

void Application::Shutdown() {
    if (_shutDown) return;
    // Set first, so a callback that calls Shutdown returns at once, as does the destructor after
    // Run. No frame can run afterwards.
    _shutDown = true;
    g_quitting = true;
    if (_started) {
        World::RunApplicationQuit();
        // Ids only grow, so listeners run in the order they were added. The copy lets them add or
        // remove listeners meanwhile, but one removed during this loop is still called.
        for (auto& [id, listener] : std::map(g_quitListeners)) {
            try {
                listener();
            } catch (const std::exception& e) {
                Log::Exception(e);
            }
        }
        ForSystems(_systems, [](ISystem* s) { s->OnShutdown(); });
    }
    // Routines and delays first, so nothing resumes while objects go.
    RoutineScheduler::Clear();
    DelayQueue::Clear();
    Resources::UnloadAll();
    World::DestroyAll();
    // Destroy callbacks may have started more.
    RoutineScheduler::Clear();
    DelayQueue::Clear();
    MainThreadQueue::Clear();
    SceneManager::Reset(true);
    g_quitListeners.clear();
    _systems.clear();
    // The clocks keep their last values until the next Application, so the
    // program can still report how far it ran.
}

// Null and repeated pointers are ignored. Systems are called in the order added and are not owned,
// so each must outlive its registration.
void Application::AddSystem(ISystem* system) {
    if (system && std::find(_systems.begin(), _systems.end(), system) == _systems.end())
        _systems.push_back(system);
}

// A pass already under way uses its own copy and may still call the removed system, which must
// stay alive until that pass ends.
void Application::RemoveSystem(ISystem* system) {
    std::erase(_systems, system);
}

bool Application::isBatchMode() {
    return g_batchmode;
}
// Already false while Shutdown runs its callbacks, whereas isQuitting is true from then until
// another Application is constructed.
bool Application::isPlaying() {
    return g_current && g_current->_started && !g_current->_shutDown;
}
bool Application::isQuitting() {
    return g_quitting;
}
int Application::GetExitCode() {
    return g_exitCode;
}

// May be called repeatedly before the loop ends; the last exit code wins.
void Application::Quit(int exitCode) {
    g_exitCode = exitCode;
    g_quitRequested = true;
}

// Ids start at 1 and are not reused, so 0 never names a listener.
std::uint64_t Application::AddQuittingListener(std::function<void()> listener) {
    const std::uint64_t id = g_nextListenerId++;
    g_quitListeners.emplace(id, std::move(listener));
    return id;
}

void Application::RemoveQuittingListener(std::uint64_t id) {
    g_quitListeners.erase(id);
}

// Hooks outlive the Application and run again for the next one unless ClearStartupHooks is called.
void Application::AddStartupHook(StartupPhase phase, std::string name, std::function<void()> hook) {
    Hooks().push_back({phase, std::move(name), std::move(hook)});
}

void Application::ClearStartupHooks() {
    Hooks().clear();
}

}  // namespace Engine
