/*
 * Runs the league HUD from the match's events. BeforeShow subscribes and fills in names and forms,
 * and AfterHide unsubscribes. A goal or half time starts RestartPoint, which shows an overlay,
 * covers the view with a transition and asks the match for the next point; the finish starts
 * FinishMatch, which leads to the results screen. The kick-off action reaches the HUD through two
 * hooks set by InstallMatchHudSeams.
 */
#include "screens/match/hud/Screen_LeagueHUD.h"

#include "app/scenes/ScreenTransition.h"
#include "app/screens/ScreensController.h"
#include "app/sound/SoundManager.h"
#include "data/global/GlobalData.h"
#include "engine/base/Log.h"
#include "engine/kernel/Time.h"
#include "match/cameras/TimeControl.h"
#include "match/events/GameEvents.h"
#include "match/game/TARNGame.h"
#include "match/players/PlayerForm.h"
#include "match/players/formactions/FormAction.h"
#include "screens/match/results/Screen_LeagueResults.h"

namespace TARN::Screens {

namespace {

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void SetText(const Engine::Ref<UI::Components::TARNDynamicText>& text, const std::string& value) {
    if (UI::Components::TARNDynamicText* t = text.Get()) t->SetDynamicText(value);
}

}  // namespace

void Screen_LeagueHUD::BeforeShow(const std::any&) {
    // Drops earlier subscriptions first, so showing the screen twice doesn't handle one goal twice
    // and start two restarts.
    Unsubscribe();
    Game::TARNGame* game = Game::TARNGame::Instance();
    if (Game::GameEvents* events = game ? game->events() : nullptr) {
        Engine::Ref<Screen_LeagueHUD> self(this);
        // The source is remembered so that Unsubscribe removes the ids from the object that issued
        // them, even if another match is current by then.
        _events = events;
        _goalListener = events->onGoalScored.AddListener(this, [self](QEL::AI::Teams::TeamID scorer) {
            if (Screen_LeagueHUD* me = self.Get()) me->OnGoalScored(scorer);
        });
        _halfTimeListener = events->onHalfTime.AddListener(this, [self] {
            if (Screen_LeagueHUD* me = self.Get()) me->OnHalfTime();
        });
        _finishListener = events->onMatchFinished.AddListener(this, [self] {
            if (Screen_LeagueHUD* me = self.Get()) me->OnMatchFinish();
        });
    }
    // Index 4 is read below as team B's lead, so at least five forms are needed; with fewer,
    // neither side's form is shown.
    if (game && game->activeForms.size() > 4) {
        if (UI::UI_Form* form = _teamAForm.Get()) form->Show(game->activeForms[0]->vidAdurConfig, FORM_RESOLUTION);
        if (UI::UI_Form* form = _teamBForm.Get()) form->Show(game->activeForms[4]->vidAdurConfig, FORM_RESOLUTION);
    }
    // A missing profile gives an empty name, which clears whatever text was there.
    SetText(teamAName, GlobalData::LocalUserProfile ? GlobalData::LocalUserProfile->username : std::string());
    SetText(teamBName,
            GlobalData::CurrentOpponentProfile ? GlobalData::CurrentOpponentProfile->username : std::string());
}

void Screen_LeagueHUD::AfterHide() { Unsubscribe(); }

void Screen_LeagueHUD::Unsubscribe() {
    // The reference is held as a plain component, hence the cast. It yields null when nothing is
    // subscribed, which makes a repeated call harmless.
    if (auto* events = dynamic_cast<Game::GameEvents*>(_events.Get())) {
        events->onGoalScored.RemoveListener(_goalListener);
        events->onHalfTime.RemoveListener(_halfTimeListener);
        events->onMatchFinished.RemoveListener(_finishListener);
    }
    _events = nullptr;
    _goalListener = _halfTimeListener = _finishListener = 0;
}

void Screen_LeagueHUD::ToggleCountdownObject(int index) {
    // Every object is set on each call, so the previous number goes off as the new one comes on.
    // No position equals -1, so that value hides them all.
    for (std::size_t i = 0; i < _countdownObjs.size(); ++i)
        SetShown(_countdownObjs[i], static_cast<int>(i) == index);
}

void Screen_LeagueHUD::StartCountdown() { StartCoroutine(Countdown()); }

Engine::Routine Screen_LeagueHUD::Countdown() {
    co_await Engine::WaitForNextFrame{};
    // Counts down because the index is also the number shown. Three steps, the blank and game-on
    // take one COUNTDOWN_STEP each, 5 s in total after the first frame.
    for (int i = 2; i >= 0; --i) {
        if (Audio::SoundManager* sound = Audio::SoundManager::Instance())
            sound->PlayOnce(sound->countDownTickClip, 1.0f);
        ToggleCountdownObject(i);
        co_await Engine::WaitForSeconds{COUNTDOWN_STEP};
    }
    ToggleCountdownObject(-1);
    co_await Engine::WaitForSeconds{COUNTDOWN_STEP};
    SetShown(_gameOnObj, true);
    co_await Engine::WaitForSeconds{COUNTDOWN_STEP};
    SetShown(_gameOnObj, false);
}

void Screen_LeagueHUD::OnGoalScored(QEL::AI::Teams::TeamID) { StartCoroutine(RestartPoint(_goalObj)); }

void Screen_LeagueHUD::OnHalfTime() { StartCoroutine(RestartPoint(_halfTimeObj)); }

// The overlay is taken by value because the routine goes on after its caller has returned. The
// waits add up to 2 + 2 + 0.5 = 4.5 s before the transition starts.
Engine::Routine Screen_LeagueHUD::RestartPoint(Engine::Ref<Engine::GameObject> overlay) {
    co_await Engine::WaitForSeconds{RESTART_DELAY};
    SetShown(overlay, true);
    co_await Engine::WaitForSeconds{OVERLAY_TIME};
    SetShown(overlay, false);
    co_await Engine::WaitForSeconds{AFTER_OVERLAY};
    // With no transition available the next point starts straight away, without covering the view.
    if (Scenes::ScreenTransition* transition = Scenes::ScreenTransition::Instance();
        transition && transition->TransitionCount() > 0) {
        transition->ShowInGame(0);
        // As with scene loads: a transition that never covers the view must
        // not hold the match for ever.
        const double giveUpAt = Engine::Time::realtimeSinceStartup() + TRANSITION_TIMEOUT;
        // Waits while the transition is still closing over the view. The limit uses real time, so
        // the match's time scale neither stretches nor shortens it. The instance is fetched anew
        // on each check, since it may go away during the wait.
        co_await Engine::WaitWhile{[giveUpAt] {
            Scenes::ScreenTransition* t = Scenes::ScreenTransition::Instance();
            return t && t->isClosing && Engine::Time::realtimeSinceStartup() < giveUpAt;
        }};
        // Still closing here means that the time limit ended the wait, so the transition is hidden
        // before play resumes.
        if (Scenes::ScreenTransition* t = Scenes::ScreenTransition::Instance(); t && t->isClosing) {
            Engine::Log::Error("The restart's screen transition never covered the view");
            t->Hide();
        }
    }
    // Ignored by the match while a point is already being played (a goal
    // just before half time runs two restarts).
    if (Game::TARNGame* game = Game::TARNGame::Instance()) game->StartAPoint();
}

void Screen_LeagueHUD::OnMatchFinish() { StartCoroutine(FinishMatch()); }

Engine::Routine Screen_LeagueHUD::FinishMatch() {
    // Ends any fast-forward, so the full-time overlay and the results don't inherit the match's
    // speed.
    if (Cameras::TimeControl* time = Cameras::TimeControl::Instance())
        time->SetNormal();
    else
        Engine::Time::SetTimeScale(1.0);
    // A goal shortly before the end may still have its overlay up, which would otherwise show
    // together with the full-time one.
    SetShown(_goalObj, false);
    SetShown(_fullTimeObj, true);
    co_await Engine::WaitForSeconds{RESULTS_DELAY};
    if (UI::ScreensController* screens = UI::ScreensController::instance()) screens->Show<Screen_LeagueResults>();
}

void InstallMatchHudSeams() {
    using Player::Actions::FormAction;
    // The hooks capture nothing and look up the screens controller when called, so they can be
    // installed before any screen exists.
    FormAction::seams.showMatchHud = [] {
        if (UI::ScreensController* screens = UI::ScreensController::instance()) screens->Show<Screen_LeagueHUD>();
    };
    FormAction::seams.startCountdown = [] {
        UI::ScreensController* screens = UI::ScreensController::instance();
        // The cast gives null unless this HUD is the current screen. The countdown is then
        // skipped, so showMatchHud has to come first.
        if (auto* hud = screens ? dynamic_cast<Screen_LeagueHUD*>(screens->Current()) : nullptr) hud->StartCountdown();
    };
}

}  // namespace TARN::Screens
