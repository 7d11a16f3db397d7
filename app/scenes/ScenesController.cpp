/*
 * Runs a scene change as one coroutine: cover the view, load additively, switch the active scene,
 * optionally unload the old one, then call onFinished. The flag and the routine handle together
 * admit one load at a time. The previously active scene is remembered in s_oldActiveScene, so a
 * caller that passed autoUnloadOld as false can unload it later with UnloadPreviousActiveScene.
 */
#include "app/scenes/ScenesController.h"

#include "app/scenes/ScreenTransition.h"
#include "core/singletons/CoroutinesRunner.h"
#include "engine/base/Log.h"
#include "engine/base/Object.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Time.h"

namespace TARN::Scenes {

namespace {

// The scene the unload step removes. Scenes are not engine objects, so the
// build number and name identify it again (a scene may be unloaded by
// someone else meanwhile).
Engine::Scene* s_oldActiveScene = nullptr;

// Compares the pointer with the loaded scenes without reading through it, since the scene behind
// it may be gone.
bool StillLoaded(Engine::Scene* scene) {
    if (!scene) return false;
    for (Engine::Scene* loaded : Engine::SceneManager::GetLoadedScenes())
        if (loaded == scene) return true;
    return false;
}

}  // namespace

Engine::Scene* ScenesController::OldActiveScene() {
    return StillLoaded(s_oldActiveScene) ? s_oldActiveScene : nullptr;
}

bool ScenesController::LoadScene(int screenIndex, int transitionType, bool autoUnloadOld, Action onFinished) {
    // A flag whose routine is gone (its host was destroyed with the last
    // application) holds nothing up.
    if (s_isLoadingScene && s_loadRoutine.IsRunning()) {
        Engine::Log::Error("Can't load Scene while another is being loaded");
        return false;
    }
    s_isLoadingScene = true;
    s_loadRoutine = Scripts::Misc::CoroutinesRunner::RunCoroutine(
        LoadSceneRoutine(screenIndex, transitionType, autoUnloadOld, std::move(onFinished)));
    // A flag still set here means the routine never reached its end, so onFinished has not run. A
    // routine that completed at once has cleared the flag itself and counts as success.
    if (!s_loadRoutine.IsRunning() && s_isLoadingScene) {
        // No routine host, or the routine ended at once without clearing.
        s_isLoadingScene = false;
        return false;
    }
    return true;
}

Engine::Routine ScenesController::LoadSceneRoutine(int screenIndex, int transitionType, bool autoUnloadOld,
                                                   Action onFinished) {
    if (transitionType >= 0) {
        ScreenTransition* transition = ScreenTransition::Instance();
        if (transition) {
            transition->ShowInGame(transitionType);
            const double giveUpAt = Engine::Time::realtimeSinceStartup() + CLOSED_TIMEOUT_SECONDS;
            // The instance is looked up again on each test because it may be destroyed during the
            // wait; a null one ends the wait.
            co_await Engine::WaitWhile{[giveUpAt] {
                ScreenTransition* t = ScreenTransition::Instance();
                return t && t->isClosing && Engine::Time::realtimeSinceStartup() < giveUpAt;
            }};
            if (ScreenTransition* t = ScreenTransition::Instance(); t && t->isClosing) {
                Engine::Log::Error("Screen transition " + std::to_string(transitionType) +
                                   " never covered the view; loading the scene without it");
                t->Hide();
            }
            // Leaves one frame between the end of the wait and the start of the load.
            co_await Engine::WaitForNextFrame{};
        }
    }

    Engine::AsyncOperationPtr load =
        Engine::SceneManager::LoadSceneAsync(screenIndex, Engine::LoadSceneMode::Additive, false);
    if (load) {
        Engine::AsyncOperation* op = load.get();
        co_await Engine::WaitUntil{[op] { return op->IsDone(); }};
        // Must be read before SetActiveScene, or the new scene would be recorded as the old one.
        s_oldActiveScene = Engine::SceneManager::GetActiveScene();
        if (Engine::Scene* loaded = Engine::SceneManager::GetSceneByBuildIndex(screenIndex))
            Engine::SceneManager::SetActiveScene(loaded);
        if (autoUnloadOld) {
            Engine::Routine unload = UnloadRoutine();
            co_await std::move(unload);
        }
    }

    s_loadRoutine = {};
    // Cleared before onFinished, so that the callback can start the next load. This point is also
    // reached when no load operation was returned, so onFinished alone does not prove that the
    // scene changed.
    s_isLoadingScene = false;
    if (onFinished) onFinished();
}

Engine::Routine ScenesController::UnloadRoutine() {
    Engine::Scene* old = OldActiveScene();
    // The active scene is kept: if the loaded scene was not found by its build number, the old one
    // is still active and must not be removed.
    if (!old || old->IsPersistent() || old == Engine::SceneManager::GetActiveScene()) co_return;
    Engine::AsyncOperationPtr unload = Engine::SceneManager::UnloadSceneAsync(old);
    // Forgotten as soon as the unload is requested, so a second call finds nothing to unload.
    s_oldActiveScene = nullptr;
    if (!unload) co_return;
    Engine::AsyncOperation* op = unload.get();
    co_await Engine::WaitUntil{[op] { return op->IsDone(); }};
}

void ScenesController::UnloadPreviousActiveScene() {
    Scripts::Misc::CoroutinesRunner::RunCoroutine(UnloadRoutine());
}

int ScenesController::GetActiveScene() {
    Engine::Scene* active = Engine::SceneManager::GetActiveScene();
    return active ? active->GetBuildIndex() : -1;
}

void ScenesController::Reset() {
    s_loadRoutine = {};
    s_isLoadingScene = false;
    s_oldActiveScene = nullptr;
}

}  // namespace TARN::Scenes
