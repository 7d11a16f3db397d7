#pragma once
// Switches between the four scenes: loads the next one additively,
// optionally behind a transition animation, makes it the active scene and
// unloads the old one, one load at a time.
//
// A load with a transition waits until the animation has covered the view.
// An animation that never says so would hold every later load for ever, so
// the wait gives up after CLOSED_TIMEOUT_SECONDS (real time), logs an error,
// switches the transition off and loads the scene anyway.
//
// Static; the routines run on the persistent routine host. Main thread only.
#include <functional>
#include <string>

#include "engine/kernel/Routine.h"

namespace Engine {
class Scene;
}

namespace TARN::Scenes {

class ScenesController {
public:
    using Action = std::function<void()>;
    static constexpr double CLOSED_TIMEOUT_SECONDS = 5.0;

    // `transitionType` -1: none. `autoUnloadOld` unloads the previously
    // active scene before `onFinished` runs. False (with the error "Can't
    // load Scene while another is being loaded") while a load runs; that
    // load goes on undisturbed.
    static bool LoadScene(int screenIndex, int transitionType, bool autoUnloadOld, Action onFinished);
    // Starts unloading the scene that was active before the last load.
    static void UnloadPreviousActiveScene();
    // Build number of the active scene; -1 when none.
    static int GetActiveScene();

    static bool isLoadingScene() { return s_isLoadingScene; }
    static Engine::Scene* OldActiveScene();

    // Process end or a new application: no load is running.
    static void Reset();

private:
    static Engine::Routine LoadSceneRoutine(int screenIndex, int transitionType, bool autoUnloadOld,
                                            Action onFinished);
    static Engine::Routine UnloadRoutine();

    static inline bool s_isLoadingScene = false;
    static inline Engine::RoutineHandle s_loadRoutine;
};

}  // namespace TARN::Scenes
