// One decision of a pawn's brain in a real match: the observation contract
// the shipped policies rely on, the policy's scores, and the selection that
// follows; and the rewards and episodes a connected trainer sees.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/global/GlobalData.h"
#include "engine/base/FileSystem.h"
#include "engine/ml/onnx/PolicyRunner.h"
#include "match/players/formactions/FormAction_InputControlled.h"
#include "match/selection/AIUtilityManager.h"
#include "tests/match/brains/AgentsMatchFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MockTrainer.h"
#include "tests/support/TempFolder.h"

namespace AgentTests {
namespace {

// The full length of one observation vector; kPerceived below is the length of its leading part,
// which the perception fills.
constexpr std::size_t kVector = QELBrain::OBSERVATION_VECTOR_SIZE;
constexpr std::size_t kPerceived = QELBrain::OBSERVATIONS_COUNT;

// Copies the agent's newest vector, so a test can keep it while later decisions replace the
// sensor's contents.
std::vector<float> Latest(const QELAgent& agent) {
    const auto latest = agent.Sensor().Latest();
    return {latest.begin(), latest.end()};
}

class BrainDecisionTest : public AgentsMatchFixture {
protected:
    // Starts the game and, if a point is being played but the match is not yet running, takes the
    // kick-off shot. The condition keeps the shot from being taken twice or outside a point.
    void KickOff(TARNGame& game) {
        game.StartGame();
        if (game.isPlayingAPoint() && !game.isMatchRunning()) game.OnKickOffShot();
    }
};

// Follows one decision from end to end: the observations given, the scores the policy returns for
// them, and the action chosen from those scores. Each stage is compared with the one before, so a
// break shows where it happened.
TEST_F(BrainDecisionTest, AScheduledDecisionRunsTheShippedPolicyAndTheSelection) {
    TARNGame* game = MakeMatch(GameMode::Evaluation);
    ASSERT_NE(game, nullptr);
    // Evaluation: one brain, one agent per pawn; the second brain exists, switched off.
    ASSERT_EQ(game->scheduler().Agents().size(), 8u);
    PlayerForm* pawn = Pawn(*game, TeamID::TeamA, 0);
    ASSERT_NE(pawn, nullptr);
    QELBrain* brain = Brain1(*pawn);
    ASSERT_NE(brain, nullptr);
    ASSERT_NE(Brain2(*pawn), nullptr);
    EXPECT_FALSE(Brain2(*pawn)->GetGameObject()->ActiveSelf());
    EXPECT_EQ(game->scheduler().Agents().front(), brain->Agent());
    // No scores yet: this emptiness is what the loop below waits on, so it has to hold before the
    // first frame.
    EXPECT_TRUE(brain->debugContinuousInputs().empty());
    ASSERT_NE(brain->behaviourParameters()->model, nullptr) << "the shipped policy did not load";

    KickOff(*game);
    // Stops at the first decision, or after 100 frames if none comes, so that a brain which is
    // never given a turn fails the next assertion instead of hanging the test.
    for (int frame = 0; frame < 100 && brain->debugContinuousInputs().empty(); ++frame) app->Frame();
    ASSERT_EQ(brain->debugContinuousInputs().size(), 28u);

    // What the policy was given: the buffer as the last vector of three, and
    // the perception in the first 34 slots; the rest 0 until a pause.
    const QELAgent& agent = *brain->Agent();
    const std::vector<float> latest = Latest(agent);
    ASSERT_EQ(latest.size(), kVector);
    EXPECT_EQ(latest, brain->floatObservables());
    EXPECT_TRUE(std::all_of(latest.begin() + kPerceived, latest.end(), [](float v) { return v == 0.0f; }));
    // At least one perceived slot must differ from 0. Without this, a vector that was never filled
    // would pass the checks above.
    EXPECT_NE(std::count(latest.begin(), latest.begin() + kPerceived, 0.0f), static_cast<long>(kPerceived));

    // The scores are the policy's own on those stacked inputs.
    Engine::ML::PolicyRunner runner(brain->behaviourParameters()->model);
    // Run writes through a bare pointer, so the buffer needs its 28 places beforehand.
    std::vector<float> expected(28);
    runner.Run(agent.Sensor().Stacked().data(), expected.data());
    // The comparison is exact because the same model runs on the same stacked inputs.
    EXPECT_EQ(brain->debugContinuousInputs(), expected);

    // The selection stored each score under its action and ran an action.
    auto* manager = TARN::CommonAI::AIUtilityManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->GetQtyControlledActions(), 28);
    // Scores are stored by action name but arrive by position: score i belongs to entry i of
    // controlledActionsList. Changing that list's order would give the policy's scores to the
    // wrong actions.
    for (std::size_t i = 0; i < 28; ++i)
        EXPECT_EQ(
            pawn->actionsBlackboard.scoredActions.at(manager->controlledActionsList()[i]->GetName()).score,
            expected[i]);
    auto* controller = pawn->GetGameObject()->GetComponent<FormActionsController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_NE(controller->currentAction(), nullptr);
}

// With two skills per pawn, both brains are active and each runs its own model. The test checks
// the order of their turns, then the weighted mix of their scores.
TEST_F(BrainDecisionTest, APlayersMatchSchedulesBothBrainsAndBlendsTheirLatestScores) {
    // The two skills' downloaded models, as the skill download leaves them.
    TestSupport::TempFolder data;
    // The data folder must be redirected and filled before the match is made, because the brains
    // get their models while it is being set up.
    Engine::FileSystem::SetDataDirOverride(data.Path());
    std::filesystem::create_directories(data / "Models");
    for (const char* id : {"offense_01", "defense_02"})
        std::filesystem::copy_file(
            Engine::FileSystem::ContentDir() / "Models" / (std::string(id) + "_1.onnx"),
            data / "Models" / (std::string(id) + "_1.onnx"));
    // The two profiles have different types, so the cast to their common base lets one loop cover
    // the local player's team and the opponent's.
    for (TARN::UserProfileBaseResult* profile :
         {static_cast<TARN::UserProfileBaseResult*>(TARN::GlobalData::LocalUserProfile.get()),
          TARN::GlobalData::CurrentOpponentProfile.get()})
        for (const auto& record : profile->team) {
            record->skills->skill1->id = "offense_01";
            record->skills->skill2->id = "defense_02";
            // The blend is the weight of the first skill; the second gets the remaining 0.25. An
            // uneven value shows up a swap of the two, which 0.5 would hide.
            record->skills->blend = 0.75f;
        }

    TARNGame* game = MakeMatch(GameMode::Gameplay);
    ASSERT_NE(game, nullptr);
    const auto& agents = game->scheduler().Agents();
    // Eight pawns with two brains each.
    ASSERT_EQ(agents.size(), 16u);
    // The two agents of a pawn stand next to each other in the schedule: pawn 3, for example, has
    // places 6 and 7.
    for (std::size_t i = 0; i < game->activeForms.size(); ++i) {
        EXPECT_EQ(agents[2 * i], Brain1(*game->activeForms[i])->Agent());
        EXPECT_EQ(agents[2 * i + 1], Brain2(*game->activeForms[i])->Agent());
    }
    PlayerForm* pawn = Pawn(*game, TeamID::TeamA, 0);
    QELBrain* first = Brain1(*pawn);
    QELBrain* second = Brain2(*pawn);
    EXPECT_TRUE(second->GetGameObject()->ActiveSelf());
    EXPECT_EQ(first->behaviourParameters()->behaviorName, "offense_01");
    EXPECT_EQ(second->behaviourParameters()->behaviorName, "defense_02");

    game->StartGame();
    // The brains decide on different turns, so the loop runs until both have scores, for 300
    // frames at most.
    for (int frame = 0;
         frame < 300 && (first->debugContinuousInputs().empty() || second->debugContinuousInputs().empty());
         ++frame) {
        // A point may end while the test is still waiting. Starting a new one and taking its
        // kick-off keeps the decisions coming.
        if (!game->isPlayingAPoint()) game->StartAPoint();
        if (game->isPlayingAPoint() && !game->isMatchRunning()) game->OnKickOffShot();
        app->Frame();
    }
    ASSERT_EQ(first->debugContinuousInputs().size(), 28u);
    ASSERT_EQ(second->debugContinuousInputs().size(), 28u);
    // Each decision of either brain selects with both brains' latest scores.
    auto* manager = TARN::CommonAI::AIUtilityManager::Instance();
    // Works whichever brain decided last, since the other's latest scores are used again. With 0.4
    // from the first and 0.8 from the second, the stored score is 0.3 + 0.2 = 0.5.
    for (std::size_t i = 0; i < 28; ++i)
        EXPECT_FLOAT_EQ(
            pawn->actionsBlackboard.scoredActions.at(manager->controlledActionsList()[i]->GetName()).score,
            first->debugContinuousInputs()[i] * 0.75f + 0.25f * second->debugContinuousInputs()[i]);
    Engine::FileSystem::SetDataDirOverride({});
}

// The three stages build on each other, because the observation buffer keeps whatever a stage does
// not overwrite. Their order is part of the test.
TEST_F(BrainDecisionTest, ObservationSlotsFollowTheFrameThePauseAndThePerception) {
    TARNGame* game = MakeMatch(GameMode::Evaluation);
    ASSERT_NE(game, nullptr);
    PlayerForm* pawn = Pawn(*game, TeamID::TeamB, 2);
    QELBrain* brain = Brain1(*pawn);
    QELAgent* agent = brain->Agent();

    // Before the brain's first frame the agent observes nothing: zeros.
    agent->RunFullDecisionFlow();
    // No frame has run since the match was made; that is the state this stage needs, so nothing
    // before it may step the app.
    std::vector<float> latest = Latest(*agent);
    EXPECT_EQ(std::count(latest.begin(), latest.end(), 0.0f), static_cast<long>(kVector));

    // Paused (as every pawn is until the kick-off): all -1.
    Frames(1);
    ASSERT_TRUE(agent->pauseObservations);
    agent->RunFullDecisionFlow();
    latest = Latest(*agent);
    EXPECT_EQ(std::count(latest.begin(), latest.end(), -1.0f), static_cast<long>(kVector));

    // Running: the perception in the first slots, the others stay -1.
    agent->pauseObservations = false;
    agent->RunFullDecisionFlow();
    latest = Latest(*agent);
    // Read straight from the perception with no frame between, so it must equal what the agent has
    // just observed.
    const std::vector<float> perceived = Perception(*pawn)->GetObservations();
    ASSERT_EQ(perceived.size(), kPerceived);
    EXPECT_TRUE(std::equal(perceived.begin(), perceived.end(), latest.begin()));
    // Only the leading slots are rewritten. The rest show what was there before: -1 here after a
    // pause, but 0 in the match above whose pawn was checked without one.
    EXPECT_TRUE(std::all_of(latest.begin() + kPerceived, latest.end(), [](float v) { return v == -1.0f; }));
}

// Sends three decisions, in Play, Pause and Play again. The paused one must be dropped entirely,
// neither stored nor kept for later.
TEST_F(BrainDecisionTest, APausedBrainKeepsItsScoresAndRaisesNothing) {
    TARNGame* game = MakeMatch(GameMode::Evaluation);
    ASSERT_NE(game, nullptr);
    QELBrain* brain = Brain1(*Pawn(*game, TeamID::TeamA, 1));
    EXPECT_EQ(brain->Mode, QELBrain::BrainMode::Pause);  // until the kick-off
    // Set directly, so that decisions are accepted without a kick-off.
    brain->Mode = QELBrain::BrainMode::Play;
    int raised = 0;
    brain->onActionRequested.Add([&](QELBrain*) { ++raised; });

    const std::vector<float> first(28, 0.5f);
    Decide(*brain, first);
    EXPECT_EQ(raised, 1);
    brain->Mode = QELBrain::BrainMode::Pause;
    // The scores differ from the first ones on purpose; equal scores could not show that the brain
    // kept its old set.
    Decide(*brain, std::vector<float>(28, -2.0f));
    EXPECT_EQ(brain->debugContinuousInputs(), first);
    EXPECT_EQ(raised, 1);
    brain->Mode = QELBrain::BrainMode::Play;
    Decide(*brain, std::vector<float>(28, -2.0f));
    // One more, not two: the decision ignored during the pause is not raised afterwards.
    EXPECT_EQ(raised, 2);
}

TEST_F(BrainDecisionTest, WithoutATrainerRewardsAndLogsStayUntouched) {
    TARNGame* game = MakeMatch(GameMode::Evaluation);
    ASSERT_NE(game, nullptr);
    PlayerForm* pawn = Pawn(*game, TeamID::TeamA, 0);
    QELBrain* brain = Brain1(*pawn);
    // Works on a copy, which reaches the brain through Init.
    QEL::AI::Training::Config::AgentConfig config = brain->agentConfig;
    config.incentives.onTeamGoal = 1.0f;
    config.incentives.shoot.trigger = 1.0f;
    // Learn mode and non-zero rewards leave the missing trainer as the one thing that holds the
    // rewards back.
    brain->Init(PlayerOf(*pawn), config, QELBrain::BrainMode::Learn, nullptr);

    PlayerOf(*pawn)->ApplyIncentive_TeamGoal();
    brain->ApplyActionTriggerIncentive("shoot");
    brain->ApplyActionEvaluationIncentive("shoot", true);
    brain->EndTrainingEpisode();
    EXPECT_EQ(brain->Agent()->GetCumulativeReward(), 0.0f);
    EXPECT_TRUE(brain->stepIncentives.empty());
    // The log still has an entry for the reward name, so Find may be dereferenced; it is that
    // entry's list of current values that stays empty.
    EXPECT_TRUE(brain->episodeLog().Find("onTeamGoal")->current.empty());
    EXPECT_EQ(brain->Agent()->CompletedEpisodes(), 0);
}

// Episode logging depends on the mode alone, period logging also on the length. 30 and 29 test the
// limit from both sides, and 60 in Play shows that a long period does not make up for the wrong
// mode.
TEST_F(BrainDecisionTest, PeriodLoggingNeedsLearnAndAPeriodOfAtLeast30s) {
    TARNGame* game = MakeMatch(GameMode::Evaluation);
    ASSERT_NE(game, nullptr);
    PlayerForm* pawn = Pawn(*game, TeamID::TeamA, 0);
    QELBrain* brain = Brain1(*pawn);
    struct Case {
        QELBrain::BrainMode mode;
        int period;
        bool episodes, periods;
    };
    for (const Case c :
         {Case{QELBrain::BrainMode::Learn, 30, true, true}, Case{QELBrain::BrainMode::Learn, 29, true, false},
          Case{QELBrain::BrainMode::Play, 60, false, false}}) {
        QEL::AI::Training::Config::AgentConfig config = brain->agentConfig;
        config.incentiveLogPeriod = c.period;
        // The same brain is bound again for every case, so Init must also switch off what an
        // earlier case turned on: period logging is on after the first and has to be off after the
        // second.
        brain->Init(PlayerOf(*pawn), config, c.mode, nullptr);
        EXPECT_EQ(brain->isLoggingIncentiveEpisodes(), c.episodes) << c.period;
        EXPECT_EQ(brain->isLoggingIncentivePeriods(), c.periods) << c.period;
    }
}

// Runs the training path against a mock trainer: rewards gathered on the brain, one decision that
// carries them out, the end of the episode and the files written from the log.
TEST_F(BrainDecisionTest, AConnectedTrainerGetsTheRewardsAndTheEpisodes) {
    TestSupport::MockTrainer trainer;
    // The trainer answers with 28 equal scores, so the choice between actions rests on their order
    // alone.
    trainer.SetScriptedActions({std::vector<float>(28, 0.25f)});
    // The fixture's academy was set up without a trainer, so it is replaced here, before any match
    // object exists that could register agents with it.
    Engine::ML::Academy::Dispose();
    Engine::ML::AcademySettings academy;
    academy.trainer.port = trainer.Port();
    Engine::ML::Academy::Configure(academy);
    Engine::ML::Academy::Instance().SetAutomaticSteppingEnabled(false);
    TestSupport::TempFolder data;
    Engine::FileSystem::SetDataDirOverride(data.Path());

    // The training scene: a match and the manager that starts it.
    TARNGame* game = MakeMatchObject();
    ASSERT_NE(game, nullptr);
    Engine::GameObject* manager = Engine::GameObject::Create("Training");
    manager->AddComponent<QEL::AI::Training::GameTrainingManager>();
    Frames(3);
    ASSERT_TRUE(QEL::AI::Training::GameTrainingManager::IsTraining());
    ASSERT_TRUE(TARNGame::initialized());
    PlayerForm* pawn = Pawn(*game, TeamID::TeamA, 0);
    ASSERT_NE(pawn, nullptr);
    QELBrain* brain = Brain1(*pawn);
    ASSERT_TRUE(brain->isLoggingIncentiveEpisodes());  // bound in Learn
    // Logging was decided when the brain was bound in Learn and goes on after this switch to Play,
    // as the rewards below show.
    brain->Mode = QELBrain::BrainMode::Play;
    // The amounts are chosen to be told apart: 0.5 and 0.25 add up to 0.75 only if both arrive
    // once, and the sign of the chase reward tells a trigger from a discard.
    brain->agentConfig.incentives.onTeamGoal = 0.5f;
    brain->agentConfig.incentives.shoot.success = 0.25f;
    brain->agentConfig.incentives.chasePlayerWithBall.trigger = 2.0f;
    brain->agentConfig.incentives.chasePlayerWithBall.discarded = -3.0f;

    PlayerOf(*pawn)->ApplyIncentive_TeamGoal();
    brain->ApplyActionEvaluationIncentive("shoot", true);
    {
        TestSupport::LogCapture log;
        // An unknown name is reported as an error and adds nothing: the reward sent below is still
        // 0.75.
        brain->ApplyIncentive("noSuchReward");
        EXPECT_EQ(log.Count(Engine::LogType::Error, "null incentive name: noSuchReward"), 1u);
    }
    // Rewards wait in stepIncentives under their dotted names until the next decision sends them
    // to the trainer.
    EXPECT_FLOAT_EQ(brain->stepIncentives.at("onTeamGoal"), 0.5f);
    EXPECT_FLOAT_EQ(brain->stepIncentives.at("shoot.success"), 0.25f);

    // Earlier frames may already have sent steps, so the test counts from here: one decision must
    // add exactly one.
    const std::size_t before = trainer.Steps().size();
    brain->Agent()->RunFullDecisionFlow();
    std::vector<TestSupport::TrainerStepRecord> steps = trainer.Steps();
    ASSERT_EQ(steps.size(), before + 1);
    EXPECT_EQ(steps.back().agent, brain->Agent()->AgentId());
    EXPECT_FLOAT_EQ(steps.back().reward, 0.75f);
    // The trainer receives the stacked input, three vectors long, the same shape the policy runs
    // on.
    EXPECT_EQ(steps.back().observations.size(), 3 * kVector);
    EXPECT_EQ(brain->debugContinuousInputs(), std::vector<float>(28, 0.25f));
    // The training selection judged only the top action (all tied: the
    // first in policy order), with its trigger reward or discard penalty.
    const auto& triggered = brain->episodeLog().Find("chasePlayerWithBall.trigger")->current;
    const auto& discarded = brain->episodeLog().Find("chasePlayerWithBall.discarded")->current;
    // The action was either triggered or discarded, never both. Which of the two depends on the
    // situation in the match, so the test accepts either one with its matching reward.
    ASSERT_EQ(triggered.size() + discarded.size(), 1u);
    EXPECT_EQ(triggered.empty() ? discarded.front() : triggered.front(), triggered.empty() ? -3.0f : 2.0f);
    EXPECT_TRUE(brain->episodeLog().Find("chasePlayerWithBall.success")->current.empty());

    // A goal ends the episode: the trainer sees it done, the log folds it.
    const std::size_t folds = brain->episodeLog().steps().size();
    brain->EndTrainingEpisode();
    // Steps() was copied earlier, so it has to be fetched again to see the final one.
    steps = trainer.Steps();
    EXPECT_TRUE(steps.back().done);
    ASSERT_EQ(brain->episodeLog().steps().size(), folds + 1);
    // Folding turns the episode's values into one sum and one average per reward. Each of these
    // two was given once, so sum and average are both the single value.
    EXPECT_FLOAT_EQ(brain->episodeLog().Find("onTeamGoal")->sums.back(), 0.5f);
    EXPECT_FLOAT_EQ(brain->episodeLog().Find("shoot.success")->averages.back(), 0.25f);

    brain->SaveIncentiveLogs();
    const auto file = data.Path() / "Logs" / (brain->brainId + "_incentives_episodes_sum.txt");
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    std::ifstream in(file);
    // The ordered type keeps the keys as they stand in the file; the plain one would sort them and
    // make the checks of the first and last key meaningless.
    const nlohmann::ordered_json written = nlohmann::ordered_json::parse(in);
    EXPECT_EQ(written.begin().key(), "onSelfGoal");
    EXPECT_EQ((--written.end()).key(), "steps");
    EXPECT_FLOAT_EQ(written["onTeamGoal"].back().get<float>(), 0.5f);
    EXPECT_TRUE(
        std::filesystem::exists(data.Path() / "Logs" / (brain->brainId + "_incentives_episodes_ave.txt")));
    Engine::FileSystem::SetDataDirOverride({});
}

}  // namespace
}  // namespace AgentTests
