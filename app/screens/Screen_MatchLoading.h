#pragma once
// The cover between the menus and a match. It brings the chosen arena's
// bundle and the skill models up to date, reads the skill-model
// configuration, loads the football scene beside the menu scene and, once
// the match scene has had time to settle, removes the menu scene (and
// itself with it).
//
// It lies in the menu scene and is held by the screen navigator, which
// starts it through ShowLoadingScreen; it is never made from a template and
// never enters the history. Its run lives on the persistent routine host,
// so it outlives the menu scene it unloads.
//
// One run at a time: a second Show while a run goes on starts nothing. An
// arena bundle that still failed after the downloader's attempts stops the
// run before the match scene is loaded; the downloader's error popup offers
// the run again as its retry.
#include "app/screens/ScreenBase.h"
#include "engine/base/Object.h"
#include "engine/kernel/Routine.h"

namespace TARN::UI {

class Screen_MatchLoading final : public ScreenBase {
public:
    static constexpr double MENU_SCENE_GRACE_SECONDS = 5.0;  // menu scene kept behind the match

    // Where a run is; read by tests and the developer tools.
    enum class Step {
        Idle,
        Opening,
        ArenaBundle,
        SkillModels,
        ModelConfig,
        LoadingScene,
        Settling,
        Done,
        Stopped
    };

    // Starts the loading run unless one is running.
    void Show();
    Step CurrentStep() const { return _step; }
    bool RunInProgress() const { return _running; }

    Screen_MatchLoading() { registerInQueue = false; }

    void Awake() override;

    static void DescribeFields(auto& t) { ScreenBase::DescribeFields(t); }

private:
    static Engine::Routine ShowRoutine(Engine::Ref<Screen_MatchLoading> screen);
    static void SetStep(const Engine::Ref<Screen_MatchLoading>& screen, Step step);

    Step _step = Step::Idle;
    bool _running = false;
};

}  // namespace TARN::UI
