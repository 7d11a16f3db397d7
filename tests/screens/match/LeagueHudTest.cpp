// The match HUD over a real league match: the countdown before each
// kick-off, the restart it drives after a goal and at half time, and the
// full time that leads to the results.
#include <gtest/gtest.h>

#include "engine/kernel/Time.h"
#include "match/events/GameEvents.h"
#include "match/teams/TeamController.h"
#include "screens/match/blend/RuntimeBlendControls.h"
#include "screens/match/blend/TeamBlendStrategyControl.h"
#include "screens/match/hud/Panel_GameControls.h"
#include "screens/match/results/Screen_LeagueResults.h"
#include "tests/screens/match/HudMatchFixture.h"

namespace {

using TeamID = QEL::AI::Teams::TeamID;
constexpr double kFrame = 0.02;
constexpr double kSlack = kFrame + 1e-6;

class LeagueHudTest : public HudMatchFixture {
protected:
    // Starts the match and plays frames until the first countdown shows "2".
    TARNGame* KickedOff() {
        TARNGame* game = MakeMatch(GameMode::Gameplay, 60);
        if (!game) return nullptr;
        game->StartGame();
        return FramesUntil([&] { return CountdownShown() == "2"; }) ? game : nullptr;
    }

    // The countdown from its "2": 2, 1, 0 for a second each, a blank
    // second, game-on for a second, then nothing.
    void ExpectCountdown() {
        const auto changes = Record([&] { return CountdownShown(); }, 5.5);
        const std::vector<std::string> expected = {"2", "1", "0", "", "GO", ""};
        ASSERT_EQ(changes.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(changes[i].first, expected[i]);
            EXPECT_NEAR(changes[i].second - changes[0].second, static_cast<double>(i), kSlack);
        }
    }
};

TEST_F(LeagueHudTest, KickOffShowsTheHudAndCountsDownTwoOneZeroABlankSecondAndGameOn) {
    TARNGame* game = KickedOff();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(Hud(), nullptr);
    ExpectCountdown();
    // The whistle at 4.5 s lets the kick-off pass go: play runs.
    EXPECT_TRUE(FramesUntil([&] { return game->isMatchRunning(); }, 200));
}

// After a goal (and at half time) the match waits for the HUD: 2 s, the
// overlay for 2 s, 0.5 s and the transition, then the next kick-off with its
// countdown. A goal just before half time runs both restarts; the second
// kick-off request is ignored while the first point is set up.
TEST_F(LeagueHudTest, GoalAndHalfTimeOverlaysRestartThePointThemselves) {
    struct Case {
        const char* name;
        bool goal, halfTime;
    };
    for (const Case c : {Case{"goal", true, false}, Case{"half time", false, true}, Case{"goal then half time", true, true}}) {
        SCOPED_TRACE(c.name);
        TARNGame* game = KickedOff();
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(FramesUntil([&] { return game->isMatchRunning(); }));
        int kickOffs = 0;
        game->events()->onReadyForKickoff.AddListener([&] { ++kickOffs; });

        const double at = Engine::Time::time();
        if (c.goal) game->ScoreGoal(TeamID::TeamB);
        if (c.halfTime) game->HalfTime();
        Screen_LeagueHUD* hud = Hud();
        ASSERT_NE(hud, nullptr);
        const Engine::Ref<Engine::GameObject> overlay = c.goal ? hud->_goalObj : hud->_halfTimeObj;
        const auto changes = Record([&] { return std::string(Shown(overlay) ? "overlay" : ""); }, 4.4);
        ASSERT_EQ(changes.size(), 3u);
        EXPECT_NEAR(changes[1].second - at, 2.0, kSlack);
        EXPECT_NEAR(changes[2].second - at, 4.0, kSlack);
        EXPECT_EQ(kickOffs, 0) << "the match waits for the HUD";

        ASSERT_TRUE(FramesUntil([&] { return kickOffs > 0; }, 600));
        EXPECT_GE(Engine::Time::time() - at, 4.5 - kSlack);
        ASSERT_TRUE(FramesUntil([&] { return CountdownShown() == "2"; }, 200));
        ExpectCountdown();
        EXPECT_EQ(kickOffs, 1);
        // The next case's match gets a HUD of its own, as each match scene does.
        Engine::DestroyImmediate(Hud()->GetGameObject());
        Engine::DestroyImmediate(game->GetGameObject());
        Frames(1);
    }
}

// Full time 4 s after the whistle: time scale back to 1 even from x3, the
// full-time overlay, and 2.5 s later the results; the fast-forward button
// does nothing once the match has finished.
TEST_F(LeagueHudTest, FullTimeResetsTheSpeedShowsItsOverlayAndOpensTheResults) {
    TARNGame* game = KickedOff();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return game->isMatchRunning(); }));
    auto* controls = Hud()->GetGameObject()->GetComponentInChildren<TARN::Screens::Panel_GameControls>(true);
    ASSERT_NE(controls, nullptr);
    controls->SetTime(3.0f);

    bool finished = false;
    game->events()->onMatchFinished.AddListener([&] { finished = true; });
    game->Debug_AutoFinishMatch();
    ASSERT_TRUE(FramesUntil([&] { return finished; }, 2000));
    const double at = Engine::Time::time();
    Frames(1);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0);
    EXPECT_TRUE(Shown(Hud()->_fullTimeObj));
    EXPECT_FALSE(Shown(Hud()->_goalObj));
    controls->OnClick_ToggleFastForward();
    EXPECT_EQ(Engine::Time::timeScale(), 1.0) << "ignored after the final whistle";

    ASSERT_TRUE(FramesUntil([&] { return screens->IsCurrentScreenOfType<TARN::Screens::Screen_LeagueResults>(); }, 400));
    EXPECT_NEAR(Engine::Time::time() - at, 2.5, kSlack);
}

// The speed button steps 1 -> 2 -> 3 -> 1 and brings a quarter speed back to
// normal; a scale set elsewhere is left as it is, label and all.
TEST_F(LeagueHudTest, FastForwardStepsThroughTheSpeeds) {
    TARNGame* game = KickedOff();
    ASSERT_NE(game, nullptr);
    auto* controls = Hud()->GetGameObject()->GetComponentInChildren<TARN::Screens::Panel_GameControls>(true);
    ASSERT_NE(controls, nullptr);
    auto* label = controls->_timeScaleText.Get();
    ASSERT_NE(label, nullptr);
    struct Case {
        double before, after;
        const char* label;
    };
    for (const Case c : {Case{1.0, 2.0, "x2"}, Case{2.0, 3.0, "x3"}, Case{3.0, 1.0, "x1"}, Case{0.25, 1.0, "x1"},
                         Case{0.5, 0.5, "x1"}}) {
        SCOPED_TRACE(c.before);
        Engine::Time::SetTimeScale(c.before);
        controls->OnClick_ToggleFastForward();
        EXPECT_DOUBLE_EQ(Engine::Time::timeScale(), c.after);
        EXPECT_EQ(label->GetTextRenderer()->GetText(), c.label);
    }
}

}  // namespace

namespace {

using TARN::Screens::RuntimeBlendControls;
using TARN::Screens::TeamBlendStrategyControl;

// The HUD's blend controls write the share of each VurAvur's first skill
// into the pawn's own record: the strategy slider for the VurAvur picked on
// the wheel (a pick moves the slider to that VurAvur's weight and changes
// nothing), and the plain row one slider per pawn.
TEST_F(LeagueHudTest, BlendControlsSetThePawnsSkillShare) {
    TARNGame* game = KickedOff();
    ASSERT_NE(game, nullptr);
    Frames(2);
    auto* strategy = Hud()->GetGameObject()->GetComponentInChildren<TeamBlendStrategyControl>(true);
    ASSERT_NE(strategy, nullptr);
    const auto& pawns = game->teamA()->activeDudAzezi;
    ASSERT_EQ(strategy->SelectedCharacter(), pawns[0]->vidAdurConfig) << "the first VurAvur starts selected";

    strategy->sliderControl->SetValue(0.0f);
    EXPECT_EQ(TextOf(strategy->leftSkillPercentage), "0%");
    EXPECT_EQ(TextOf(strategy->rightSkillPercentage), "100%");
    EXPECT_EQ(pawns[0]->vidAdurConfig->skills->blend, 0.0f) << "skill 2 alone";

    pawns[1]->vidAdurConfig->skills->blend = 0.3f;
    strategy->characterButtons[1]->onClick.Invoke();
    EXPECT_EQ(strategy->SelectedCharacter(), pawns[1]->vidAdurConfig);
    EXPECT_FLOAT_EQ(strategy->sliderControl->GetValue(), 30.0f);
    EXPECT_FLOAT_EQ(pawns[1]->vidAdurConfig->skills->blend, 0.3f) << "picking changes no weight";
    EXPECT_EQ(pawns[0]->vidAdurConfig->skills->blend, 0.0f);

    auto* row = Hud()->GetGameObject()->GetComponentInChildren<RuntimeBlendControls>(true);
    ASSERT_NE(row, nullptr);
    row->GetGameObject()->SetActive(true);
    Frames(1);
    row->sliders[2]->SetValue(100.0f);
    EXPECT_EQ(pawns[2]->vidAdurConfig->skills->blend, 1.0f);
}

}  // namespace
