// The match intro over a real headless match: a tap in the first 9 s starts
// the point at once and the timed way never runs StartGame; a tap during the
// closing transition does nothing and the timed way starts the game; the
// timed way waits for a match that is not there yet, ignoring taps.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/scenes/ScreenTransition.h"
#include "app/scenes/TransitionEvents.h"
#include "app/screens/ScreensController.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/ui/TextRegistration.h"
#include "engine/ui/UIComponents.h"
#include "engine/ui/interaction/PointerEventData.h"
#include "engine/ui/interaction/UIControlTypes.h"
#include "match/players/PlayerForm.h"
#include "match/players/formactions/FormAction.h"
#include "match/teams/TeamController.h"
#include "localization/LocalizationTypes.h"
#include "screens/intro/CinematicIntro3D.h"
#include "screens/intro/IntroScreenTypes.h"
#include "screens/intro/Screen_FootbalIntro.h"
#include "tests/match/support/MatchFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using TARN::Scenes::ScreenTransition;
using TARN::Screens::CinematicIntro3D;
using TARN::Screens::Screen_FootbalIntro;

// Adds the intro, its screen and the screens controller to the match fixture. No match exists
// after the set-up: each test calls MakeMatch itself, before or after showing the intro, because
// that order is what decides whether a tap or the timed way has something to start.
class MatchIntroTest : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        // Bare pawns: the binary runs inside the game's whole set-up, whose
        // match AI wants line-ups with skills; the intro needs none of it.
        _pawnSeams = TARN::Player::PlayerForm::seams;
        // The seams are static and shared with the rest of the binary. They are copied after the
        // base set-up, so the copies hold whatever it installed, and only then emptied.
        _actionSeams = TARN::Player::Actions::FormAction::seams;
        _teamSeams = TARN::Teams::TeamController::seams;
        TARN::Player::PlayerForm::seams = {};
        TARN::Player::Actions::FormAction::seams = {};
        TARN::Teams::TeamController::seams = {};
        Engine::UI::RegisterUIComponentTypes();
        Engine::UI::RegisterTextComponentTypes();
        Engine::UI::RegisterUIControlTypes();
        TARN::Localization::RegisterLocalizationTypes();
        // Another test or the game's own set-up may have registered this type already, so it is
        // registered only when the lookup finds nothing.
        if (!Engine::TypeRegistry::Of<TARN::Scenes::TransitionEvents>())
            Engine::TypeRegistry::Register<TARN::Scenes::TransitionEvents>("TransitionEvents");
        TARN::Screens::RegisterIntroScreenTypes();
        screens = Engine::GameObject::Create("ScreensController")->AddComponent<TARN::UI::ScreensController>();
        Engine::GameObject* introObject = Engine::GameObject::Create("CinematicIntro3D");
        intro = introObject->AddComponent<CinematicIntro3D>();
        // Set before a frame has run on the new component; each test brings the intro up itself
        // through ShowIntro.
        intro->_autoExecute = false;
        Engine::GameObject* container = Engine::GameObject::Create("IntroCamera", introObject->GetTransform());
        container->SetActive(false);
        intro->_container = container;
        // The tests use the instance without a null check, so a missing one has to stop them here.
        ASSERT_TRUE(ScreenTransition::Instance());
    }

    void TearDown() override {
        // The base goes first, so the match is taken down with the same empty seams it ran with;
        // the saved ones return only afterwards.
        MatchFixture::TearDown();
        TARN::Player::PlayerForm::seams = _pawnSeams;
        TARN::Player::Actions::FormAction::seams = _actionSeams;
        TARN::Teams::TeamController::seams = _teamSeams;
    }

    // Showing the screen must bring up the 3D intro within the same call, as no frame runs before
    // the check.
    Screen_FootbalIntro* ShowIntro() {
        auto* shown = screens->ShowAndGet<Screen_FootbalIntro>();
        EXPECT_TRUE(intro->IsShown());
        return shown;
    }
    // Calls the handler directly, with no hit test in between, so a tap that has no effect was
    // turned down by the screen itself and not lost on the way.
    void Tap(Screen_FootbalIntro& screen) {
        Engine::UI::PointerEventData tap;
        screen.OnPointerDown(tap);
    }
    // The condition is tested before each frame and once more at the end, so one that already
    // holds costs no frame. The limit counts frames, not seconds, and running out returns false.
    bool FramesUntil(const std::function<bool()>& done, int limit = 5000) {
        for (int i = 0; i < limit && !done(); ++i) app->Frame();
        return done();
    }
    // This warning is the tests' sign that StartGame ran: 0 means it was never called, 1 that it
    // ran exactly once.
    std::size_t LineUpLogs() const { return log.Count(Engine::LogType::Warning, "Match Begin."); }

    // A member, so it is already capturing when SetUp starts.
    TestSupport::LogCapture log;
    TARN::UI::ScreensController* screens = nullptr;
    CinematicIntro3D* intro = nullptr;
    TARN::Player::PlayerFormSeams _pawnSeams;
    TARN::Player::Actions::FormActionSeams _actionSeams;
    TARN::Teams::TeamSeams _teamSeams;
};

}  // namespace

TEST_F(MatchIntroTest, ATapInTheFirstNineSecondsStartsThePointAndTheTimedWayNeverStartsTheGame) {
    TARNGame* game = MakeMatch(GameMode::Gameplay);
    ASSERT_TRUE(game && TARNGame::initialized());
    Screen_FootbalIntro* screen = ShowIntro();
    ASSERT_TRUE(screen);
    const double shownAt = Engine::Time::time();
    // Game time, not wall time: 5 s lies well inside the 9 s in which a tap counts.
    ASSERT_TRUE(FramesUntil([&] { return Engine::Time::time() - shownAt > 5.0; }));
    Tap(*screen);
    // No frame runs between the tap and these checks, so the point starts and the intro hides
    // within the tap itself.
    EXPECT_TRUE(game->isPlayingAPoint());
    EXPECT_FALSE(intro->IsShown());
    EXPECT_TRUE(screen->IsHidden());
    EXPECT_FALSE(ScreenTransition::Instance()->isClosing) << "no transition on the tap's way";
    // Runs past the moment when the timed way would have closed the transition and started the
    // game, so the checks after it would catch a late second start.
    FramesUntil([&] { return Engine::Time::time() - shownAt > 12.0; });
    EXPECT_EQ(LineUpLogs(), 0u) << "StartGame logs the line-up; the tap's way does not call it";
    EXPECT_FALSE(ScreenTransition::Instance()->isClosing);
}

TEST_F(MatchIntroTest, ATapDuringTheClosingTransitionIsIgnoredAndTheGameStartsWhenItHasClosed) {
    TARNGame* game = MakeMatch(GameMode::Gameplay);
    ASSERT_TRUE(game);
    Screen_FootbalIntro* screen = ShowIntro();
    // Waits for the flag and not for a fixed time, so the tap surely falls inside the closing.
    ASSERT_TRUE(FramesUntil([&] { return ScreenTransition::Instance()->isClosing; }));
    EXPECT_FALSE(screen->CanHide());
    Tap(*screen);
    EXPECT_FALSE(game->isPlayingAPoint());
    EXPECT_FALSE(screen->IsHidden());
    ASSERT_TRUE(FramesUntil([&] { return game->isPlayingAPoint(); }));
    EXPECT_FALSE(ScreenTransition::Instance()->isClosing);
    // Exactly one: the ignored tap has not led to a second start.
    EXPECT_EQ(LineUpLogs(), 1u);
    EXPECT_FALSE(intro->IsShown()) << "the first point hides the intro";
}

TEST_F(MatchIntroTest, TheTimedWayWaitsForTheMatchAndTapsMeanwhileAreIgnored) {
    Screen_FootbalIntro* screen = ShowIntro();
    Tap(*screen);  // no match to start yet
    EXPECT_TRUE(intro->IsShown());
    EXPECT_FALSE(screen->IsHidden());
    const double shownAt = Engine::Time::time();
    FramesUntil([&] { return Engine::Time::time() - shownAt > 12.0; });
    EXPECT_FALSE(ScreenTransition::Instance()->isClosing) << "the transition has covered the view";
    // The second early tap, now after the transition has closed, with still no match to start.
    Tap(*screen);
    TARNGame* game = MakeMatch(GameMode::Gameplay);
    ASSERT_TRUE(game);
    EXPECT_FALSE(game->isPlayingAPoint());
    // Nothing is checked between the two frames, so the start may fall in either of them.
    app->Frame();
    app->Frame();
    EXPECT_TRUE(game->isPlayingAPoint()) << "started on the frame after the match was there";
    EXPECT_EQ(LineUpLogs(), 1u);
}
