// Team set-up from the line-ups (by mode), the sorted lists, the kick-off
// pick and the team rewards.
#include <map>
#include <set>
#include <stdexcept>

#include "core/config/Configs.h"
#include "engine/physics/components/Rigidbody.h"
#include "tests/match/teams/TeamsFixture.h"

namespace TeamsTests {
namespace {

using QEL::AI::Game::GameMode;
using QEL::AI::Training::Config::Configs;
using QEL::AI::Training::Config::ConfigTraining;
using TARN::Game::MatchSetupException;
using TARN::Teams::PlayerBrainSetup;
using TARN::Teams::ProximityTarget;
using TARN::Teams::TeamIncentive;

class TeamControllerTest : public TeamsFixture {
protected:
    // The run's configuration with distinct model ids, genomes and levels per pawn.
    std::shared_ptr<ConfigTraining> LoadRunConfiguration() {
        // Get hands out the same object that team set-up reads, so edits made through this
        // pointer, here or later in a test, take effect when a team is initialised afterwards.
        Configs::LoadFromFile<ConfigTraining>("LaunchTraining.json");
        auto training = Configs::Get<ConfigTraining>();
        for (std::size_t i = 0; i < training->agentConfigs.size(); ++i) {
            training->agentConfigs[i].modelId = "model" + std::to_string(i);
            training->agentConfigs[i].genome.power = 0.1f * static_cast<float>(i);
        }
        // One table serves both teams: entries 0 to 3 are team A's pawns and 4 to 7 are team B's.
        training->agentSkillLevels = {1, 2, 3, 4, 1, 2, 3, 4};
        return training;
    }
};

TEST_F(TeamControllerTest, GameplayPawnsSpawnRoundTheSpawnPointsWithBothSkillsAsBrains) {
    std::vector<PlayerBrainSetup> setups;
    // The hook takes the place of the real pawn initialisation and keeps one setup per pawn, in
    // spawn order, so the checks below can index it by pawn. It holds a reference to the local
    // vector and must not be called once the test body has ended.
    TeamController::seams.initializePlayer = [&](Engine::GameObject&, PlayerForm&,
                                                 const PlayerBrainSetup& s) { setups.push_back(s); };
    TeamController* team = game->teamA();
    const auto spawners = MakeSpawners({{-2, 0, 0}, {-4, 0, 3}, {-4, 0, -3}});
    const auto lineUp = LineUp("a", 4);
    team->Initialize(TeamID::TeamA, spawners, lineUp);

    ASSERT_EQ(team->activeDudAzezi.size(), 4u);
    EXPECT_EQ(team->Side(), TeamID::TeamA);
    const glm::vec3 expected[] = {
        {-2, 0, 0}, {-4, 0, 3}, {-4, 0, -3}, {-2, 0, 0}};  // the fourth on the first
    for (std::size_t i = 0; i < 4; ++i) {
        PlayerForm* form = team->activeDudAzezi[i];
        EXPECT_EQ(form->startingPosition, expected[i]) << i;
        EXPECT_EQ(form->GetGameObject()->GetName(), "Pawn_TeamA_a" + std::to_string(i));
        EXPECT_EQ(form->team.Get(), team);
        // This compares pointers, so it also proves that no copy of the record was made.
        EXPECT_EQ(form->vidAdurConfig, lineUp[i]);  // a player's match plays the records as they are
    }
    // Spawn points only mark places; set-up switches them off once the pawns stand there.
    for (const auto& spawner : spawners) EXPECT_FALSE(spawner->GetGameObject()->ActiveSelf());

    ASSERT_EQ(setups.size(), 4u);
    EXPECT_EQ(setups[1].vidAdurId, "a1");
    EXPECT_EQ(setups[1].side, TeamID::TeamA);
    EXPECT_EQ(setups[1].brain1.modelId, "a-skill1-1");
    // An ASSERT, because the next check dereferences the optional.
    ASSERT_TRUE(setups[1].brain2.has_value());
    EXPECT_EQ(setups[1].brain2->modelId, "a-skill2-1");
    EXPECT_FALSE(setups[1].brain1Learns);
    EXPECT_FLOAT_EQ(setups[1].brain1.decisionDeltaTime, 0.25f);  // the configuration's defaults
}

TEST_F(TeamControllerTest, RunPawnsTakeTheirBrainGenomeAndLevelByIndexWithoutTouchingTheSharedRecords) {
    const auto training = LoadRunConfiguration();
    // The mode is global and is read during Initialize, so it has to be set before that call.
    QEL::AI::Game::SetCurrentGameMode(GameMode::Evaluation);
    std::vector<PlayerBrainSetup> setups;
    TeamController::seams.initializePlayer = [&](Engine::GameObject&, PlayerForm&,
                                                 const PlayerBrainSetup& s) { setups.push_back(s); };
    const auto lineUp = LineUp("b", 4);
    // Taken before Initialize, so the last checks can show that the configured genome went into a
    // copy and not into the record.
    const float sharedPower = lineUp[2]->genome->power;
    TeamController* team = game->teamB();
    team->Initialize(TeamID::TeamB, MakeSpawners({{2, 0, 0}, {4, 0, 3}, {4, 0, -3}, {8, 0, 0}}), lineUp);

    ASSERT_EQ(setups.size(), 4u);
    // Team B's third pawn: configuration and skill level at index 6.
    EXPECT_EQ(setups[2].brain1.modelId, "model6");
    // Team B starts at entry 4, so its pawn 2 reads entry 4 + 2 = 6: model6, power 0.1 * 6 = 0.6
    // and level 3. In a run the model id also takes the place of the record's id, and there is one
    // brain instead of two.
    EXPECT_EQ(setups[2].vidAdurId, "model6");
    EXPECT_FALSE(setups[2].brain2.has_value());
    EXPECT_FALSE(setups[2].brain1Learns);  // evaluation plays
    const PlayerForm* third = team->activeDudAzezi[2];
    EXPECT_FLOAT_EQ(third->vidAdurConfig->genome->power, training->agentConfigs[6].genome.power);
    EXPECT_EQ(third->vidAdurConfig->skills->skill1->level, 3);
    EXPECT_EQ(third->vidAdurConfig->id, "b2");  // the look stays the record's
    // The shared record is as it was.
    EXPECT_NE(third->vidAdurConfig, lineUp[2]);
    EXPECT_FLOAT_EQ(lineUp[2]->genome->power, sharedPower);
    // The pawn's own copy has level 3 by now; the record it came from keeps 2.
    EXPECT_EQ(lineUp[2]->skills->skill1->level, 2);
}

TEST_F(TeamControllerTest, TrainingBrainsLearnUnlessForcedToInference) {
    const auto training = LoadRunConfiguration();
    training->agentConfigs[1].forceInferenceInTraining = true;
    const auto lineUp = LineUp("a", 2);
    // MakeBrainSetup is static and takes the mode as an argument, so neither a spawned pawn nor
    // the global mode is involved. Only entry 1 carries the flag, which shows that it holds for a
    // single pawn and not for the whole team.
    EXPECT_TRUE(
        TeamController::MakeBrainSetup(GameMode::Training, TeamID::TeamA, 0, *lineUp[0], training.get())
            .brain1Learns);
    EXPECT_FALSE(
        TeamController::MakeBrainSetup(GameMode::Training, TeamID::TeamA, 1, *lineUp[1], training.get())
            .brain1Learns);
}

TEST_F(TeamControllerTest, MissingSkillLevelsAreRepairedWithLevelOne) {
    const auto training = LoadRunConfiguration();
    // Two levels would be enough for this team of two, but the list has to cover all eight pawns
    // of the match.
    training->agentSkillLevels = {4, 4};
    QEL::AI::Game::SetCurrentGameMode(GameMode::Evaluation);
    TeamController* team = MakeTeam(TeamID::TeamA, {{-2, 0, 0}, {-4, 0, 0}});

    EXPECT_EQ(CountLog(Engine::LogType::Warning, "LaunchTraining is either missing agentSkillLevels"), 1u);
    // The whole list is replaced, not padded: the two 4s are gone too. The repair is written to
    // the shared configuration, so it is visible through this pointer.
    EXPECT_EQ(training->agentSkillLevels, std::vector<std::int32_t>(8, 1));
    // Level 1 and not the 4 that stood at this index, so the repair happens before the pawn reads
    // its level.
    EXPECT_EQ(team->activeDudAzezi[1]->vidAdurConfig->skills->skill1->level, 1);
}

TEST_F(TeamControllerTest, SetUpErrorsFailAtInitialisation) {
    TeamController* team = game->teamA();
    EXPECT_THROW(team->Initialize(TeamID::TeamA, {}, LineUp("a", 4)),
                 MatchSetupException);  // no spawn points
    // Here the spawn point is fine and the line-up holds a null record.
    EXPECT_THROW(team->Initialize(TeamID::TeamA, MakeSpawners({{0, 0, 0}}), {nullptr}), MatchSetupException);

    const auto training = LoadRunConfiguration();
    // The single pawn set up below would need entry 0 alone; it fails all the same, because the
    // size is checked for the whole match.
    training->agentConfigs.resize(7);  // eight are needed
    QEL::AI::Game::SetCurrentGameMode(GameMode::Evaluation);
    EXPECT_THROW(team->Initialize(TeamID::TeamA, MakeSpawners({{0, 0, 0}}), LineUp("a", 1)),
                 MatchSetupException);

    // Back to gameplay, where brains come from the line-up, so that the missing template is what
    // this case tests and not the shortened table.
    QEL::AI::Game::SetCurrentGameMode(GameMode::Gameplay);
    game->teamB()->playerTemplate = nullptr;
    EXPECT_THROW(game->teamB()->Initialize(TeamID::TeamB, MakeSpawners({{0, 0, 0}}), LineUp("b", 1)),
                 MatchSetupException);
}

TEST_F(TeamControllerTest, ListsAreSortedByGroundDistanceEveryFrame) {
    // Team A attacks team B's goal at x = +10 and defends x = -10; the ball is on the centre spot.
    TeamController* team = MakeTeam(TeamID::TeamA, {{-8, 0, 0}, {1.5f, 0, 1.5f}, {6, 0, 0}, {-3, 0, 0}});
    const auto& pawns = team->activeDudAzezi;
    // The lists are sorted as part of a frame, so one has to run before they are read.
    Frames(1);

    // Distances for pawns 0 to 3 are 8, 2.1, 6 and 3 to the ball, 18, 8.6, 4 and 13 to the
    // attacked goal, and 2, 11.6, 16 and 7 to the own goal. The three orders all differ, so a list
    // sorted by the wrong target would show.
    const std::vector<PlayerForm*> byBall{pawns[1], pawns[3], pawns[2], pawns[0]};
    const std::vector<PlayerForm*> byOppGoal{pawns[2], pawns[1], pawns[3], pawns[0]};
    const std::vector<PlayerForm*> byOwnGoal{pawns[0], pawns[3], pawns[1], pawns[2]};
    EXPECT_EQ(team->playersSortedByBallProximity, byBall);
    EXPECT_EQ(team->playersSortedByOppGoalProximity, byOppGoal);
    EXPECT_EQ(team->playersSortedByOwnGoalProximity, byOwnGoal);

    // The ball moves: the next frame's order follows.
    game->ball()->GetComponent<Engine::Rigidbody>()->SetPosition(glm::vec3(-6.0f, 0.25f, 2.0f));
    Frames(1);
    // With the ball at (-6, 2) on the ground, pawn 0 is 2.8 away, just ahead of pawn 3 at 3.6, and
    // pawn 2 is last at 12.2.
    EXPECT_EQ(team->playersSortedByBallProximity.front(), pawns[0]);
    EXPECT_EQ(team->playersSortedByBallProximity.back(), pawns[2]);
}

TEST_F(TeamControllerTest, DestroyedPawnLeavesEveryList) {
    TeamController* team = MakeTeam(TeamID::TeamA, {{-8, 0, 0}, {1.5f, 0, 1.5f}, {6, 0, 0}});
    Frames(1);
    PlayerForm* gone = team->activeDudAzezi[1];
    Engine::Destroy(gone->GetGameObject());
    Frames(2);  // freed at the end of the first

    ASSERT_EQ(team->activeDudAzezi.size(), 2u);
    for (const auto* list :
         {&team->activeDudAzezi, &team->playersSortedByBallProximity, &team->playersSortedByOppGoalProximity,
          &team->playersSortedByOwnGoalProximity}) {
        EXPECT_EQ(list->size(), 2u);
        // The size alone would not show that the right pawn left; a list still holding the
        // destroyed one fails here.
        for (PlayerForm* form : *list) EXPECT_TRUE(Engine::IsAlive(form));
    }
}

TEST_F(TeamControllerTest, KickOffGoesToOnePawnOfTheTeam) {
    std::vector<PlayerForm*> kickers;
    // The hook replaces the real change of action, so no kick is played; other forced actions are
    // ignored.
    PlayerForm::seams.changeToAction = [&](PlayerForm& form, TARN::Player::ForcedFormAction action) {
        if (action == TARN::Player::ForcedFormAction::KickOff) kickers.push_back(&form);
    };
    TeamController* team = MakeTeam(TeamID::TeamB, {{2, 0, 0}, {4, 0, 3}, {4, 0, -3}, {8, 0, 0}});
    std::set<PlayerForm*> picked;
    // If the pick is even, one given pawn is missed in all 40 rounds with a chance of 0.75^40,
    // about 1 in 100,000.
    for (int i = 0; i < 40; ++i) {
        team->SetForKickOff();
        // Each call must add exactly one kicker. Stopping here also keeps back() from being called
        // on an empty list.
        ASSERT_EQ(kickers.size(), static_cast<std::size_t>(i + 1));
        // The pawn told to kick off and the one the team reports must be the same, since
        // ScriptedKicker takes the kick-off with kickerForm().
        EXPECT_EQ(kickers.back(), team->kickerForm());
        picked.insert(kickers.back());
    }
    EXPECT_EQ(picked.size(), 4u);  // every pawn can be the kicker

    game->teamA()->SetForKickOff();  // no pawns: nothing to start, and no crash
    EXPECT_EQ(kickers.size(), 40u);
}

TEST_F(TeamControllerTest, TeamRewardsReachEveryPawnUnderTheirOwnName) {
    TeamController* team = MakeTeam(TeamID::TeamA, {{-2, 0, 0}, {-4, 0, 0}});
    std::map<TeamIncentive, std::vector<PlayerForm*>> given;
    // Pawns are filed under the reward they received, so a method that hands out another one's
    // reward fills the wrong list.
    TeamController::seams.onPlayerIncentive = [&](PlayerForm& form, TeamIncentive incentive) {
        given[incentive].push_back(&form);
    };
    const std::pair<void (TeamController::*)(), TeamIncentive> cases[] = {
        {&TeamController::ApplyIncentive_TeamLostPossession, TeamIncentive::TeamLostPossession},
        {&TeamController::ApplyIncentive_Possession5, TeamIncentive::TeamPossession5},
        {&TeamController::ApplyIncentive_Possession10, TeamIncentive::TeamPossession10},
        {&TeamController::ApplyIncentive_BallInTeamSide, TeamIncentive::BallInTeamSide10},
        {&TeamController::ApplyIncentive_BallInOppSide, TeamIncentive::BallInOppSide10},
    };
    for (const auto& [apply, incentive] : cases) {
        (team->*apply)();
        // Comparing whole lists checks that each pawn was rewarded exactly once, in spawn order.
        // For a reward never given, operator[] yields an empty list and the check fails.
        EXPECT_EQ(given[incentive], team->activeDudAzezi) << static_cast<int>(incentive);
    }
    // Five methods, five keys: a sixth would mean that one of them also gave a reward not listed
    // above.
    EXPECT_EQ(given.size(), 5u);
}

}  // namespace
}  // namespace TeamsTests
