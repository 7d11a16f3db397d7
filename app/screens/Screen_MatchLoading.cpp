/*
 * Runs the match loading as one coroutine: Show sets the running flag and hands ShowRoutine to the
 * routine host, and the routine walks through the steps in order. The routine is static and
 * reaches the screen through a Ref that it asks again after its waits, because the screen can be
 * destroyed while the run goes on. A failed arena bundle ends the run early, whereas a missing
 * model configuration is logged and the match scene is loaded all the same.
 */
#include "app/screens/Screen_MatchLoading.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/scenes/SceneIndex.h"
#include "app/scenes/ScenesController.h"
#include "app/screens/ScreensController.h"
#include "app/sound/SoundManager.h"
#include "core/singletons/CoroutinesRunner.h"
#include "data/backend/api/APIManager.h"
#include "data/backend/api/models/ModelConfig.h"
#include "data/bundles/BundlesManager.h"
#include "data/global/GlobalData.h"
#include "data/livecontent/BundleDownloader.h"
#include "data/livecontent/PendingAnswer.h"
#include "data/livecontent/SkillDownloader.h"
#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/TypeRegistry.h"

TARN_REGISTER_TYPE(TARN::UI::Screen_MatchLoading, "Screen_MatchLoading")

namespace TARN::UI {

// Handing itself over also switches the object off, as SetLoadingScreen deactivates the screen it
// is given; ShowRoutine activates it again.
void Screen_MatchLoading::Awake() {
    ScreenBase::Awake();
    // The menu scene brings its own loading screen; the navigator outlives it.
    if (ScreensController* screens = ScreensController::instance()) screens->SetLoadingScreen(this);
}

void Screen_MatchLoading::Show() {
    if (_running) return;
    // Set before the routine is handed over, so a second call in the same frame is already turned
    // away.
    _running = true;
    Scripts::Misc::CoroutinesRunner::RunCoroutine(ShowRoutine(Engine::Ref<Screen_MatchLoading>(this)));
}

// Does nothing once the screen is gone, so the routine can call it after any wait. Clearing
// _running at Done or Stopped is what lets Show start another run.
void Screen_MatchLoading::SetStep(const Engine::Ref<Screen_MatchLoading>& screen, Step step) {
    if (Screen_MatchLoading* me = screen.Get()) {
        me->_step = step;
        if (step == Step::Done || step == Step::Stopped) me->_running = false;
    }
}

Engine::Routine Screen_MatchLoading::ShowRoutine(Engine::Ref<Screen_MatchLoading> screen) {
    SetStep(screen, Step::Opening);
    // Shown directly: the cover is no screen of the history and sends no screen event.
    if (Screen_MatchLoading* me = screen.Get()) me->GetGameObject()->SetActive(true);
    if (ScreensController* screens = ScreensController::instance())
        if (ScreenBase* current = screens->Current(); current && current != screen.Get()) current->Hide();
    if (Audio::SoundManager* sound = Audio::SoundManager::Instance())
        sound->PlayOnce(sound->screenTransition, 1.0f);
    // Lets a frame pass with the cover active before the bundle work begins.
    co_await Engine::WaitForNextFrame{};

    SetStep(screen, Step::ArenaBundle);
    const std::string arenaBundle = Bundles::BundlesManager::ArenaBundleFromID(
        GlobalData::SelectedArena ? GlobalData::SelectedArena->skinId : "");
    if (!Bundles::BundlesManager::IsBundleLoaded(arenaBundle)) {
        auto bundles = std::make_shared<LiveContent::BundleDownloader>();
        // The run again, offered by the downloader's popup when the bundle fails.
        auto retry = [screen] {
            // Show refuses while _running is set, so the retry takes effect only after the Stopped
            // step below has cleared the flag. It then starts over from Opening.
            if (Screen_MatchLoading* me = screen.Get()) me->Show();
        };
        Engine::Routine download = bundles->BeginDownload(retry, std::vector<std::string>{arenaBundle});
        co_await std::move(download);
        if (bundles->FailedFileCount() > 0) {
            // A match scene without its arena would fail in its set-up.
            Engine::Log::Error("Match loading stopped: the arena bundle " + arenaBundle +
                               " could not be downloaded");
            SetStep(screen, Step::Stopped);
            co_return;
        }
        co_await Engine::WaitForNextFrame{};
    }

    SetStep(screen, Step::SkillModels);
    {
        auto skills = std::make_shared<LiveContent::SkillDownloader>();
        Engine::Routine download = skills->BeginDownload();
        co_await std::move(download);
    }

    SetStep(screen, Step::ModelConfig);
    {
        using Answer = API::Transport::TARNWebResult<ModelConfigResult>;
        // Shared with the reply callback, so the answer stays alive until both the callback and
        // this routine have let go of it.
        auto answer = std::make_shared<LiveContent::PendingAnswer<Answer>>();
        API::APIManager* manager = API::APIManager::instance();
        // Without a game API the wait is skipped too, since no callback would ever fill the
        // answer; the run then logs the error and goes on.
        if (manager && manager->gameAPI) {
            manager->gameAPI->GetModelConfig([answer](const Answer& result) { answer->result = result; });
            co_await answer;
        }
        if (answer->result && !answer->result->HasError() && answer->result->data)
            GlobalData::SetModelConfigs(answer->result->data->data);
        else
            Engine::Log::Error("Failed to retrieve model configs");
    }

    SetStep(screen, Step::LoadingScene);
    Scenes::ScenesController::LoadScene(Scenes::SceneIndex::footballGame, -1, false, nullptr);
    co_await Engine::WaitWhile{[] { return Scenes::ScenesController::isLoadingScene(); }};

    SetStep(screen, Step::Settling);
    co_await Engine::WaitForSeconds{MENU_SCENE_GRACE_SECONDS};
    SetStep(screen, Step::Done);
    // The cover goes off before its scene is unloaded. The Ref is asked again because the screen
    // may have been destroyed during the five seconds of settling.
    if (Screen_MatchLoading* me = screen.Get()) me->GetGameObject()->SetActive(false);
    Scenes::ScenesController::UnloadPreviousActiveScene();
}

}  // namespace TARN::UI
