#pragma once
// The screen over a running league match: both teams' names and lead forms,
// the countdown before every kick-off, and the goal, half-time and full-time
// overlays. The match waits for it after a goal and at half time: the HUD
// shows its overlay and then starts the next point itself. At the end it
// opens the results.
//
// It takes over the whole show step: no canvas check and no routing of its
// buttons to OnClickButton; its panels wire their own buttons. Its routines
// run on the HUD itself, so they end with the match scene.
#include <any>
#include <cstdint>
#include <vector>

#include "app/screens/ScreenBase.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Routine.h"
#include "localization/components/TARNDynamicText.h"
#include "match/game/TeamID.h"
#include "ui/teamselect/TeamSelectForms.h"

namespace TARN::Screens {

class Screen_LeagueHUD : public UI::ScreenBase {
public:
    static constexpr float COUNTDOWN_STEP = 1.0f;         // s each of 2, 1, 0, the blank and game-on stay
    static constexpr float RESTART_DELAY = 2.0f;          // s from a goal or half time to its overlay
    static constexpr float OVERLAY_TIME = 2.0f;           // s the overlay stays
    static constexpr float AFTER_OVERLAY = 0.5f;          // s before the transition
    static constexpr float RESULTS_DELAY = 2.5f;          // s of the full-time overlay before the results
    static constexpr double TRANSITION_TIMEOUT = 5.0;     // real s a transition may take to cover the view
    static constexpr int FORM_RESOLUTION = 512;

    // Shows only countdown object `index` (-1: none).
    void ToggleCountdownObject(int index);
    // The countdown before a kick-off: 2, 1, 0, a blank second, then game-on for a second.
    void StartCountdown();

    // The match's events.
    void OnGoalScored(QEL::AI::Teams::TeamID scorer);
    void OnHalfTime();
    void OnMatchFinish();

    static void DescribeFields(auto& t) {
        UI::ScreenBase::DescribeFields(t);
        t.Field("_teamAForm", &Screen_LeagueHUD::_teamAForm)
            .Field("_teamBForm", &Screen_LeagueHUD::_teamBForm)
            .Field("teamAName", &Screen_LeagueHUD::teamAName)
            .Field("teamBName", &Screen_LeagueHUD::teamBName)
            .Field("_countdownObjs", &Screen_LeagueHUD::_countdownObjs)
            .Field("_gameOnObj", &Screen_LeagueHUD::_gameOnObj)
            .Field("_fullTimeObj", &Screen_LeagueHUD::_fullTimeObj)
            .Field("_halfTimeObj", &Screen_LeagueHUD::_halfTimeObj)
            .Field("_goalObj", &Screen_LeagueHUD::_goalObj);
    }

    // Designer-set.
    Engine::Ref<UI::UI_Form> _teamAForm, _teamBForm;  // the lead VurAvur of each side
    Engine::Ref<UI::Components::TARNDynamicText> teamAName, teamBName;
    std::vector<Engine::Ref<Engine::GameObject>> _countdownObjs;  // index = the number shown
    Engine::Ref<Engine::GameObject> _gameOnObj, _fullTimeObj, _halfTimeObj, _goalObj;

protected:
    void BeforeShow(const std::any& payload) override;
    void AfterHide() override;

private:
    Engine::Routine Countdown();
    Engine::Routine RestartPoint(Engine::Ref<Engine::GameObject> overlay);
    Engine::Routine FinishMatch();
    void Unsubscribe();

    Engine::Ref<Engine::Component> _events;  // the match's GameEvents we listen to
    std::uint64_t _goalListener = 0, _halfTimeListener = 0, _finishListener = 0;
};

// Fills the kick-off action's HUD slots: show the HUD, then its countdown.
void InstallMatchHudSeams();

}  // namespace TARN::Screens
