/*
 * Runs the intro from its showing to the kick-off, by timer or by tap. BeforeShow resets the
 * flags, shows the 3D intro and starts the routine. `_canHide` decides whether a tap still counts,
 * and `_hidden` tells the routine to give up after a wait. AfterHide puts the 3D intro and the
 * transition away, whichever way the screen was hidden.
 */
#include "screens/intro/Screen_FootbalIntro.h"

#include "app/scenes/ScreenTransition.h"
#include "core/singletons/CoroutinesRunner.h"
#include "match/game/TARNGame.h"
#include "screens/intro/CinematicIntro3D.h"

namespace TARN::Screens {

using TARN::Game::TARNGame;

namespace {

// A match that has finished its set-up; before that a kick-off has no ball or events to use.
TARNGame* ReadyMatch() {
    TARNGame* game = TARNGame::Instance();
    return game && TARNGame::initialized() ? game : nullptr;
}

}  // namespace

void Screen_FootbalIntro::BeforeShow(const std::any&) {
    _hidden = false;
    _canHide = true;
    if (CinematicIntro3D* intro = CinematicIntro3D::Current()) intro->Show();
    _introRoutine = Scripts::Misc::CoroutinesRunner::RunCoroutine(TransitionRoutine(this));
}

Engine::Routine Screen_FootbalIntro::TransitionRoutine(Engine::Ref<Screen_FootbalIntro> screen) {
    co_await Engine::WaitForSeconds{INTRO_SECONDS};
    // The routine holds a Ref and resolves it again after the wait, since the screen may be gone
    // or hidden by then.
    Screen_FootbalIntro* me = screen.Get();
    if (!me || me->_hidden) co_return;
    // Cleared before the transition starts, so a tap can't start the point while StartGame is
    // still to come.
    me->_canHide = false;
    if (Scenes::ScreenTransition* transition = Scenes::ScreenTransition::Instance())
        transition->ShowInGame(IN_GAME_TRANSITION);
    // Without a transition the condition is false at once and the wait ends.
    co_await Engine::WaitWhile{[] {
        Scenes::ScreenTransition* transition = Scenes::ScreenTransition::Instance();
        return transition && transition->isClosing;
    }};
    me = screen.Get();
    if (!me || me->_hidden) co_return;
    co_await Engine::WaitUntil{[] { return ReadyMatch() != nullptr; }};
    if (TARNGame* game = ReadyMatch()) game->StartGame();
}

void Screen_FootbalIntro::OnPointerDown(Engine::UI::PointerEventData&) {
    TARNGame* game = ReadyMatch();
    if (!_canHide || !game) return;
    // Stopped first, so the timed way can't call StartGame after the tap has started the point.
    _introRoutine.Stop();
    if (CinematicIntro3D* intro = CinematicIntro3D::Current()) intro->Hide();
    game->StartAPoint();
    Hide();
}

void Screen_FootbalIntro::AfterHide() {
    UI::ScreenBase::AfterHide();
    _introRoutine = {};
    _hidden = true;
    if (CinematicIntro3D* intro = CinematicIntro3D::Current()) intro->Hide();
    if (Scenes::ScreenTransition* transition = Scenes::ScreenTransition::Instance()) transition->Hide();
}

}  // namespace TARN::Screens
