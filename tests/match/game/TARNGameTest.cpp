// The match controller on a whole match made from its template, on the real
// physics: set-up and its errors, the clock, goals, half time, the end and
// the decision turns. The ball is moved by hand here; the scripted match
// test plays it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battlepass/BattlePassManager.h"
#include "data/backend/api/models/SkillResult.h"
#include "match/ball/Ball.h"
#include "match/events/GameEvents.h"
#include "match/players/PlayerForm.h"
#include "match/cameras/TimeControl.h"
#include "core/util/DeviceSleepSettings.h"
#include "match/teams/TeamController.h"
#include "tests/match/support/MatchFixture.h"

namespace {

using QEL::AI::Teams::TeamID;
using TARN::BattlePass::BattlePassManager;
using TARN::BattlePass::MissionType;
using TARN::Game::MatchOrientation;
using TARN::Game::MatchSetupException;
using TARN::Player::PlayerForm;

// Each test builds a match through the base fixture, drives it frame by frame and reads the result
// off the controller, its events and the global tournament and profile data. The helpers here
// stand in for the kick-off pawn and the HUD, because a point that is set up stays still, clock
// included, until someone takes the kick-off. Much of the state is static (the current match, the
// seams, the global data, the mission event), so tests that build several matches destroy each one
// before the next. Listeners and seams must be in place before the call that fires them.
class TARNGameTest : public MatchFixture {
protected:
    // The mission event is static, so listeners added by CountMissions would outlive the test and
    // go on receiving updates from later ones.
    void TearDown() override {
        BattlePassManager::OnUpdateMissionByType.Clear();
        MatchFixture::TearDown();
    }

    // Takes the kick-off when a point is set up, as the kick-off action does;
    // in a player's match also sets the point up, as the HUD does.
    static void KickOffWhenReady(TARNGame& game) {
        // Only a player's match needs this call; in other modes the controller sets up the next
        // point itself. The finished check keeps a new point from starting after the final
        // whistle. This must come before the kick-off check, so that a point set up here can be
        // kicked off in the same call.
        if (!game.isPlayingAPoint() && !game.isMatchFinished && TARNGame::mode() == GameMode::Gameplay)
            game.StartAPoint();
        // Does nothing while play is running, so the helper can be called before every frame
        // without taking a second kick-off.
        if (game.isPlayingAPoint() && !game.isMatchRunning()) game.OnKickOffShot();
    }

    // Frames, taking every kick-off, until `done` or `limit` frames.
    template <typename Done>
    int PlayUntil(TARNGame& game, Done done, int limit) {
        // The condition is tested before each frame: if it already holds, no frame runs and 0 is
        // returned. Running into the limit is not reported as a failure, so callers assert the
        // condition themselves afterwards.
        int frames = 0;
        for (; frames < limit && !done(); ++frames) {
            KickOffWhenReady(game);
            app->Frame();
        }
        return frames;
    }

    // Starts a fresh tally. An earlier listener stays attached and keeps adding to its own old
    // table, so a test that counts more than once clears the event first.
    void CountMissions() {
        // One slot for each mission type, indexed by the enum's value without a bounds check, so
        // those values must stay below 16. The listener holds its own share of the table, which
        // keeps the table alive for as long as the listener is attached.
        auto counts = std::make_shared<std::vector<int>>(16, 0);
        _missions = counts;
        BattlePassManager::OnUpdateMissionByType.AddListener(
            [counts](MissionType type, int amount) { (*counts)[static_cast<int>(type)] += amount; });
    }
    // Gives 0 when CountMissions was not called, the same as when no mission was reported.
    int Missions(MissionType type) const { return _missions ? (*_missions)[static_cast<int>(type)] : 0; }

private:
    std::shared_ptr<std::vector<int>> _missions;
};

TEST_F(TARNGameTest, SetsUpBothTeamsOfFourFromTheLineUps) {
    TARNGame* game = MakeMatch(GameMode::Evaluation);
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(TARNGame::initialized());
    EXPECT_TRUE(TARNGame::onInitialized.IsTriggered());
    EXPECT_EQ(TARNGame::Instance(), game);
    ASSERT_EQ(game->activeForms.size(), 8u);
    // The order of activeForms is fixed: places 0 to 3 are team A and 4 to 7 are team B, each in
    // line-up order, so index 6 is team B's place 2.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(game->activeForms[i], game->teamA()->activeDudAzezi[i]);
        EXPECT_EQ(game->activeForms[i + 4], game->teamB()->activeDudAzezi[i]);
    }
    EXPECT_EQ(game->GetSpawnPositions(TeamID::TeamA).size(), 4u);
    EXPECT_EQ(game->GetSpawnPositions(TeamID::TeamB).size(), 4u);
    EXPECT_EQ(game->totalDuration, 60.0f);
    EXPECT_EQ(game->timeRemaining, 60.0f);
    EXPECT_NE(game->kickOffTeam(), nullptr);
    EXPECT_EQ(game->orientation(), MatchOrientation::Standard);
}

TEST_F(TARNGameTest, BadLineUpsFailAtSetUpWithAClearError) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas below can capture nothing and do their damage
        // through the global profiles alone.
        void (*spoil)();
        const char* message;
    };
    // The message fragment tells the cases apart: a missing profile names the team, a short
    // line-up gives its count, and an empty place gives its zero-based index, as team[2] is
    // reported as place 2.
    const Case cases[] = {
        {"no local profile", [] { TARN::GlobalData::LocalUserProfile = nullptr; }, "team A"},
        {"no opponent", [] { TARN::GlobalData::CurrentOpponentProfile = nullptr; }, "team B"},
        {"three opponents", [] { TARN::GlobalData::CurrentOpponentProfile = Profile("opponent", "b", 3); },
         "has 3 players"},
        {"empty place", [] { TARN::GlobalData::LocalUserProfile->team[2] = nullptr; },
         "no player at place 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both profiles are rebuilt before each case, so the damage done by one case cannot cause
        // the error expected from the next.
        TARN::GlobalData::LocalUserProfile = Profile("user", "a");
        TARN::GlobalData::CurrentOpponentProfile = Profile("opponent", "b");
        c.spoil();
        TARNGame* game = MakeMatchObject();
        ASSERT_NE(game, nullptr);
        // Caught by hand because the text is checked as well as the type. An exception of another
        // type is not caught here and fails the test.
        try {
            game->Initialize(std::make_shared<TARN::Config::ConfigGameServer>(), GameMode::Evaluation);
            ADD_FAILURE() << "no error";
        } catch (const MatchSetupException& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_FALSE(TARNGame::initialized());
        // The half-made match is removed at once, so the next case starts without it.
        Engine::DestroyImmediate(game->GetGameObject());
    }
}

TEST_F(TARNGameTest, APlayersMatchNeedsAServerConfiguration) {
    TARNGame* game = MakeMatchObject();
    ASSERT_NE(game, nullptr);
    try {
        // The configuration is a valid object of the wrong kind: a training configuration together
        // with the player's mode. It is the pairing that is refused, not a null pointer.
        game->Initialize(std::make_shared<QEL::AI::Training::Config::ConfigTraining>(), GameMode::Gameplay);
        ADD_FAILURE() << "no error";
    } catch (const QEL::AI::Game::InvalidEnumArgumentException& e) {
        EXPECT_STREQ(e.what(), "In GameServer Mode, launch setting should be a ConfigGameServer instance");
    }
}

// A 60 s match: half time on the first frame with fewer than 30 s left, the
// end on the first frame at 0 or below, with the clock then exactly 0; only
// running frames count.
TEST_F(TARNGameTest, ClockRunsOnlyWhilePlayRunsAndEndsTheMatchAtZero) {
    TARNGame* game = MakeMatch(GameMode::Evaluation, 60);
    ASSERT_NE(game, nullptr);
    // Stays empty if half time never comes, which a plain number could not tell from a clock
    // value.
    std::optional<float> atHalfTime;
    game->events()->onHalfTime.AddListener([&] { atHalfTime = game->timeRemaining; });
    int shutDowns = 0;
    TARNGame::seams.shutDown = [&] { ++shutDowns; };

    game->StartGame();
    int runningFrames = 0;
    // 4000 frames are 80 s at 0.02 s each. That leaves room for frames spent waiting for a
    // kick-off, and a clock that never reaches 0 fails the assertion below instead of hanging.
    for (int frame = 0; frame < 4000 && !game->isMatchFinished; ++frame) {
        KickOffWhenReady(*game);
        // Counted after the kick-off and before the frame, so the frame in which play begins is
        // included.
        if (game->isMatchRunning()) ++runningFrames;
        app->Frame();
    }
    ASSERT_TRUE(game->isMatchFinished);
    ASSERT_TRUE(atHalfTime.has_value());
    EXPECT_LT(*atHalfTime, 30.0f);
    // Half time falls on the first frame below 30 s, so the clock can be at most one 0.02 s step
    // under it; the extra 0.001 absorbs rounding.
    EXPECT_GE(*atHalfTime, 30.0f - 0.021f);
    EXPECT_EQ(game->timeRemaining, 0.0f);
    // The two frames of slack allow for the rounding error that builds up when 0.02 is subtracted
    // thousands of times.
    EXPECT_NEAR(runningFrames, 3000, 2);  // 60 s of 0.02 s frames
    EXPECT_EQ(shutDowns, 1);
    EXPECT_FALSE(game->isMatchRunning());
    EXPECT_EQ(*TARN::GlobalData::CurrentTournamentData()->goals, 0);
    EXPECT_EQ(*TARN::GlobalData::CurrentTournamentData()->opponentGoals, 0);

    // Nothing counts after the end.
    Frames(50);
    EXPECT_EQ(game->timeRemaining, 0.0f);
    EXPECT_EQ(shutDowns, 1);
}

TEST_F(TARNGameTest, AGoalStopsTheClockUntilTheNextKickOffPass) {
    TARNGame* game = MakeMatch(GameMode::Evaluation, 60);
    ASSERT_NE(game, nullptr);
    game->StartGame();
    KickOffWhenReady(*game);
    Frames(50);  // 1 s of play
    // The argument is the goal the ball went into, so this is a point for team A.
    game->ScoreGoal(TeamID::TeamB);
    const float left = game->timeRemaining;
    EXPECT_NEAR(left, 59.0f, 0.03f);
    EXPECT_FALSE(game->isMatchRunning());

    Frames(100);  // outside a player's match the next point is set up at once
    EXPECT_TRUE(game->isPlayingAPoint());
    // Frames takes no kick-off, so the new point has stood waiting for about 2 s; the clock must
    // be exactly where the goal left it.
    EXPECT_EQ(game->timeRemaining, left);
    game->ScoreGoal(TeamID::TeamB);  // not running: ignored
    EXPECT_EQ(game->State()->scoreTeamA, 1);
    EXPECT_EQ(game->State()->scoreTeamB, 0);
}

// The side is the goal the ball entered; the other side scores, the
// conceding side kicks off, and the last pawn on the ball names the goal.
TEST_F(TARNGameTest, GoalScoringSideKickOffAndOwnGoals) {
    TARNGame* game = MakeMatch(GameMode::Evaluation, 600);
    ASSERT_NE(game, nullptr);
    std::vector<TeamID> scored;
    game->events()->onGoalScored.AddListener([&](TeamID side) { scored.push_back(side); });
    std::vector<std::string> messages;
    TARN::Game::NotificationEvents::OnGoalScored.AddListener(
        [&](const std::string& message, QEL::AI::Player::QELPlayer*) { messages.push_back(message); });
    game->StartGame();

    struct Case {
        TeamID goal;       // whose goal the ball entered
        // The row without a touch has to come first, before any other row has put the ball at a
        // pawn's feet.
        TeamID lastTouch;  // TeamNone: nobody touched it yet
        TeamID scoring;
        const char* message;
    };
    const Case cases[] = {
        {TeamID::TeamB, TeamID::TeamNone, TeamID::TeamA, "SCORED +1"},
        {TeamID::TeamB, TeamID::TeamA, TeamID::TeamA, "SCORED +1"},
        {TeamID::TeamB, TeamID::TeamB, TeamID::TeamA, "SCORED OWN GOAL"},
        {TeamID::TeamA, TeamID::TeamB, TeamID::TeamB, "SCORED +1"},
        {TeamID::TeamA, TeamID::TeamA, TeamID::TeamB, "SCORED OWN GOAL"},
    };
    int scoreA = 0, scoreB = 0;
    for (const Case& c : cases) {
        // Labels a failing row with the goal's enum value times ten plus the last toucher's.
        SCOPED_TRACE(static_cast<int>(c.goal) * 10 + static_cast<int>(c.lastTouch));
        // Outside a player's match the controller sets up the next point during a frame, so
        // without this one there would be nothing to kick off after a goal.
        Frames(1);
        KickOffWhenReady(*game);
        ASSERT_TRUE(game->isMatchRunning());
        if (c.lastTouch != TeamID::TeamNone) {
            PlayerForm* toucher = game->GetTeamByType(c.lastTouch)->activeDudAzezi[1];
            // Attaching and then releasing leaves the ball free but with this pawn as the last one
            // on it, which is what decides between a normal goal and an own goal.
            game->ball()->AttachToPlayer(toucher);
            game->ball()->AttachToPlayer(nullptr);
        }
        // Emptied just before the goal, so the comparisons below also prove that one goal raises
        // exactly one event and one message.
        scored.clear();
        messages.clear();
        game->ScoreGoal(c.goal);
        (c.scoring == TeamID::TeamA ? scoreA : scoreB)++;
        EXPECT_EQ(scored, std::vector<TeamID>{c.scoring});
        EXPECT_EQ(messages, std::vector<std::string>{c.message});
        EXPECT_EQ(game->kickOffTeam(), game->GetTeamByType(c.goal));
        // The score adds up across rows: after all five, team A has 3 and team B has 2. Own goals
        // count for the other side like any goal.
        EXPECT_EQ(game->State()->scoreTeamA, scoreA);
        EXPECT_EQ(game->State()->scoreTeamB, scoreB);
    }
}

TEST_F(TARNGameTest, HalfTimeSwapsEndsAndKeepsTheKickOffSide) {
    TARNGame* game = MakeMatch(GameMode::Evaluation, 10);
    ASSERT_NE(game, nullptr);
    game->StartGame();
    // Runs until the first kick-off has been taken, so the side read next is the one that really
    // opened the match.
    PlayUntil(
        *game, [&] { return game->isPlayingAPoint() && game->isMatchRunning(); }, 10);
    TARN::Teams::TeamController* kicker = game->kickOffTeam();
    // Half time of a 10 s match comes after about 250 running frames, well inside the limit.
    PlayUntil(
        *game, [&] { return game->halfTimeTriggered(); }, 1000);
    ASSERT_TRUE(game->halfTimeTriggered());
    EXPECT_EQ(game->orientation(), MatchOrientation::Flipped);
    EXPECT_EQ(TARNGame::Orientation(), MatchOrientation::Flipped);
    EXPECT_EQ(game->kickOffTeam(), kicker);

    Frames(2);  // the second half is set up at once
    ASSERT_TRUE(game->isPlayingAPoint());
    const auto spawnsA = game->GetSpawnPositions(TeamID::TeamA);
    const auto spawnsB = game->GetSpawnPositions(TeamID::TeamB);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const PlayerForm* a = game->teamA()->activeDudAzezi[i];
        const PlayerForm* b = game->teamB()->activeDudAzezi[i];
        // After the swap each pawn starts from the position listed for the same place in the other
        // team. The stored start is compared exactly, while the transform gets a small tolerance
        // and only its x, the axis along which the ends differ.
        EXPECT_EQ(a->startingPosition, spawnsB[i]->GetPosition());
        EXPECT_EQ(b->startingPosition, spawnsA[i]->GetPosition());
        EXPECT_NEAR(a->GetTransform()->GetPosition().x, spawnsB[i]->GetPosition().x, 1e-3f);
        EXPECT_NEAR(b->GetTransform()->GetPosition().x, spawnsA[i]->GetPosition().x, 1e-3f);
        EXPECT_FALSE(a->LeftSide());
        EXPECT_TRUE(b->LeftSide());
    }
}

TEST_F(TARNGameTest, TheResultGoesIntoTheTournamentRecordWithItsMission) {
    struct Case {
        const char* name;
        GameMode mode;
        int scoreA, scoreB;
        bool withRecord;
        int wonMissions;
    };
    // The row without a record is a 2-1 win that earns no mission: the win is counted only when
    // there is a tournament record to write to.
    const Case cases[] = {
        {"draw", GameMode::Evaluation, 1, 1, true, 0},
        {"win", GameMode::Evaluation, 2, 1, true, 1},
        {"loss", GameMode::Evaluation, 0, 3, true, 0},
        {"no record", GameMode::Evaluation, 2, 1, false, 0},
        {"player's win", GameMode::Gameplay, 2, 1, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the previous pass's listener would remain attached beside the new one.
        BattlePassManager::OnUpdateMissionByType.Clear();
        CountMissions();
        TARN::GlobalData::SetCurrentTournamentData(c.withRecord ? std::make_shared<TARN::TournamentResult>()
                                                                : nullptr);
        TARN::GlobalData::CurrentOpponentProfile = Profile("opponent", "b");
        TARNGame* game = MakeMatch(c.mode, 60);
        ASSERT_NE(game, nullptr);
        int finishedEvents = 0;
        game->events()->onMatchFinished.AddListener([&] { ++finishedEvents; });
        game->StartGame();
        KickOffWhenReady(*game);
        // The score is written straight into the state, so no goal is scored and play keeps
        // running towards the end.
        game->State()->scoreTeamA = c.scoreA;
        game->State()->scoreTeamB = c.scoreB;
        // In the first half the clock passes half time on its way to the end.
        game->Debug_AutoFinishMatch();
        // Half time stops play on the way, so the kick-offs that PlayUntil takes are needed to
        // reach the end; in the player's mode it also sets up the second-half point.
        PlayUntil(
            *game, [&] { return game->isMatchFinished; }, 20);
        ASSERT_TRUE(game->isMatchFinished);
        EXPECT_TRUE(game->halfTimeTriggered());
        EXPECT_EQ(Missions(MissionType::WonMatches), c.wonMissions);
        // With no record the pointer is null and must not be read; the mission count above is then
        // the whole check.
        if (c.withRecord) {
            EXPECT_EQ(TARN::GlobalData::CurrentTournamentData()->goals, c.scoreA);
            EXPECT_EQ(TARN::GlobalData::CurrentTournamentData()->opponentGoals, c.scoreB);
        }
        if (c.mode == GameMode::Gameplay) {
            // The results follow 4 s after the final whistle, and count the match.
            EXPECT_EQ(finishedEvents, 0);
            // 4 s are 200 frames of 0.02 s; the other 10 are margin.
            Frames(210);
            EXPECT_EQ(finishedEvents, 1);
            EXPECT_EQ(Missions(MissionType::PlayedMatches), 1);
        }
        Engine::DestroyImmediate(game->GetGameObject());
    }
}

TEST_F(TARNGameTest, TheFinalWhistleRestoresTheNormalPaceAndLetsTheDeviceSleep) {
    // The pass with a time control comes first, so its object must be destroyed before the second
    // pass can show that a scene without one stays without one.
    for (const bool withTimeControl : {true, false}) {
        SCOPED_TRACE(withTimeControl ? "fast-forwarded" : "no time control in the scene");
        TARNGame* game = MakeMatch(GameMode::Gameplay, 60);
        ASSERT_NE(game, nullptr);
        // Set to the opposite of the expected result, so the check at the end can pass only if the
        // final whistle changed it.
        TARN::Util::DeviceSleepSettings::SetSleepAllowed(false);
        game->StartGame();
        KickOffWhenReady(*game);
        if (withTimeControl)
            Engine::GameObject::Create("TimeControl")->AddComponent<TARN::Cameras::TimeControl>()->SetFastForward(3.0f);
        game->Debug_AutoFinishMatch();
        PlayUntil(*game, [&] { return game->isMatchFinished; }, 20);
        ASSERT_TRUE(game->isMatchFinished);
        EXPECT_DOUBLE_EQ(Engine::Time::timeScale(), 1.0);
        EXPECT_TRUE(TARN::Util::DeviceSleepSettings::IsSleepAllowed());
        EXPECT_EQ(Engine::FindObjectsOfType<TARN::Cameras::TimeControl>().size(), withTimeControl ? 1u : 0u)
            << "the end makes no time control";
        for (auto* control : Engine::FindObjectsOfType<TARN::Cameras::TimeControl>())
            Engine::DestroyImmediate(control->GetGameObject());
        Engine::DestroyImmediate(game->GetGameObject());
    }
}

TEST_F(TARNGameTest, TheMatchIsForgottenWhenDestroyed) {
    TARNGame* first = MakeMatch(GameMode::Evaluation);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(TARNGame::initialized());
    // Takes effect at once rather than at the end of the frame, so the static state can be checked
    // on the next line.
    Engine::DestroyImmediate(first->GetGameObject());
    EXPECT_EQ(TARNGame::Instance(), nullptr);
    EXPECT_FALSE(TARNGame::initialized());

    TARNGame* second = MakeMatchObject();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(TARNGame::initialized());
    // The first match had triggered this event. It must be reset with that match, or code waiting
    // for the second one would run before it is set up.
    EXPECT_FALSE(TARNGame::onInitialized.IsTriggered());
    bool ready = false;
    // The flag is read inside the callback, so this also fixes the order: the match counts as
    // initialized before its listeners are told.
    TARNGame::onInitialized.AddOneTimeCallback([&] { ready = TARNGame::initialized(); });
    second->Initialize(std::make_shared<TARN::Config::ConfigGameServer>(), GameMode::Evaluation);
    EXPECT_TRUE(ready);
    EXPECT_EQ(TARNGame::Instance(), second);
}

// The tutorial's line-ups change the match's copies, never the profiles.
TEST_F(TARNGameTest, TutorialLineUpsLeaveTheProfilesAsTheyWere) {
    // Fills the skill pool that opponents can draw from. The last id is there to be left out: the
    // check on the second skill below accepts only the three short ones.
    for (const char* id : {"s1", "s2", "s3", "993872cb-b372-44f0-be28-4a9a77ebdd95"}) {
        auto skill = std::make_shared<TARN::SkillResult>();
        skill->id = id;
        TARN::GlobalData::Skills.push_back(skill);
    }
    // Must be set before the match is made, because the line-ups are replaced during set-up.
    TARN::GlobalData::SetShouldPlayTutorial(true);
    TARNGame* game = MakeMatch(GameMode::Gameplay);
    ASSERT_NE(game, nullptr);

    const TARN::UserProfileBaseResult* profiles[] = {TARN::GlobalData::LocalUserProfile.get(),
                                                     TARN::GlobalData::CurrentOpponentProfile.get()};
    for (const auto* profile : profiles)
        for (const auto& record : profile->team) {
            // These are the values the profiles had before the match. Seeing them here while the
            // pawns below carry others shows that the records were copied before being changed.
            EXPECT_EQ(record->genome->speed, 0.5f);
            EXPECT_EQ(record->skills->skill1->level, 0);
            EXPECT_EQ(record->skills->skill1->id, "");
        }
    // Indexed by place in the line-up: each opponent's first skill is fixed, while the second may
    // be any of the three short ids.
    const char* firstSkills[] = {
        "a0e5c756-83dd-420e-a839-785e0d6cc676", "09244421-b92e-41da-afa3-b24ac4998aed",
        "7afd612e-2dc2-4287-b587-f194580f7cc2", "e8ec8e45-aa44-4d2b-baaa-0f542dfc7280"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto& user = *game->teamA()->activeDudAzezi[i]->vidAdurConfig;
        EXPECT_EQ(user.genome->accuracy, 1.0f);
        EXPECT_EQ(user.skills->skill1->level, 4);
        EXPECT_EQ(user.skills->skill2->level, 4);
        const auto& opponent = *game->teamB()->activeDudAzezi[i]->vidAdurConfig;
        EXPECT_EQ(opponent.genome->temperamental, 0.1f);
        EXPECT_EQ(opponent.skills->blend, 0.25f);
        EXPECT_EQ(opponent.skills->skill2->level, 1);
        EXPECT_EQ(opponent.skills->skill1->id, firstSkills[i]);
        EXPECT_TRUE(opponent.skills->skill2->id == "s1" || opponent.skills->skill2->id == "s2" ||
                    opponent.skills->skill2->id == "s3")
            << opponent.skills->skill2->id;
    }
}

// Records which pawn's brain each agent is, and its decisions.
class BrainAgent : public TARN::Game::IScheduledAgent {
public:
    // The log is borrowed, not owned, so it must outlive the agent.
    BrainAgent(int pawn, int brain, std::vector<std::pair<int, int>>* log)
        : _pawn(pawn), _brain(brain), _log(log) {}
    float DecisionInterval() const override { return 0.25f; }
    // Always ready, so the order in the log comes from the scheduler's turns alone.
    bool IsReadyToDecide() const override { return true; }
    void RunFullDecisionFlow() override { _log->emplace_back(_pawn, _brain); }

private:
    int _pawn, _brain;
    std::vector<std::pair<int, int>>* _log;
};

TEST_F(TARNGameTest, APlayersMatchGivesEachPawnsTwoBrainsTheirTurnsWhilePlayRuns) {
    std::vector<std::pair<int, int>> decisions;
    // Held by pointer because the scheduler is given raw addresses: the vector may move its
    // elements as it grows, but the agents themselves stay put.
    std::vector<std::unique_ptr<BrainAgent>> agents;
    int pawn = 0;
    // Installed before the match is made, since set-up is when agents are collected. Pawns are
    // numbered by the order of the calls, and a player's match asks for both brains, giving 8 x 2
    // = 16 agents.
    TARNGame::seams.collectAgents = [&](PlayerForm&, bool bothBrains,
                                        std::vector<TARN::Game::IScheduledAgent*>& out) {
        for (int brain = 0; brain < (bothBrains ? 2 : 1); ++brain) {
            agents.push_back(std::make_unique<BrainAgent>(pawn, brain, &decisions));
            out.push_back(agents.back().get());
        }
        ++pawn;
    };
    TARNGame* game = MakeMatch(GameMode::Gameplay, 60);
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->scheduler().Agents().size(), 16u);

    game->StartGame();
    // Marks every agent as due at once, so none has to wait out its 0.25 s interval. The marks
    // must survive the idle frames that follow.
    for (auto& agent : agents) agent->markedToForceDecision = true;
    Frames(5);  // not running yet: no turns
    EXPECT_TRUE(decisions.empty());
    game->OnKickOffShot();
    // Sixteen steps for sixteen agents make exactly one round: pawn 0 brain 0, pawn 0 brain 1,
    // pawn 1 brain 0, and so on to pawn 7 brain 1.
    Frames(16);  // one fixed step a frame
    std::vector<std::pair<int, int>> expected;
    for (int p = 0; p < 8; ++p)
        for (int brain = 0; brain < 2; ++brain) expected.emplace_back(p, brain);
    EXPECT_EQ(decisions, expected);
    // After the full round the cursor has wrapped to the first agent instead of running past the
    // end of the list.
    EXPECT_EQ(game->scheduler().Cursor(), 0u);
}

}  // namespace
