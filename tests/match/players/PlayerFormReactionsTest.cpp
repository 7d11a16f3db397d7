// The pawn's reactions: taking the ball, knock-downs and tackles, a
// teammate's super power, goals, the ID label and its clock-log entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "characters/base/CharacterControllerBase.h"
#include "characters/base/InputState.h"
#include "match/players/PlayerActionsBlackboard.h"
#include "tests/match/players/PawnFixture.h"

namespace PawnTests {
namespace {

using TARN::Config::KnockDownStrength;
using TARN::Player::ForcedFormAction;

// PlayerForm::seams and the clock-log recording flag are static, shared by all pawns. The fixture
// restores the seams and switches recording off in TearDown, so a test may fill slots with lambdas
// that refer to its own locals.
class PlayerFormReactionsTest : public PawnFixture {};

// Taking the ball needs three things at once: the cooldown since losing it is over, the running
// action allows catching, and nobody else holds it. Each refused row breaks just one of them.
TEST_F(PlayerFormReactionsTest, TakingTheBallTable) {
    const struct {
        const char* name;
        float timeSinceLostBall;
        bool actionAllowsCatching;
        bool heldByOther;
        bool taken;
    } cases[] = {
        {"free ball after the cooldown", 10.0f, true, false, true},
        {"free ball, cooldown exactly over", 0.7f, true, false, true},
        {"within the cooldown", 0.69f, true, false, false},
        {"running action forbids catching", 10.0f, false, false, false},
        {"someone else holds it", 10.0f, true, true, false},
    };
    // Pinned so that the rows at 0.7 and 0.69 fall on either side of the limit; the limit itself
    // counts as over.
    settings->catchTheBallCooldown = 0.7f;
    TARN::Player::ClockLogBlackboard::recording = true;
    PlayerForm* other = MakePawn(TeamID::TeamB, {10, 0, 0});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A row that succeeded leaves its pawn holding the ball, so it is freed before the next
        // one.
        game->ball()->AttachToPlayer(nullptr);
        PlayerForm* form = MakePawn(TeamID::TeamA, {-10, 0, 0});
        if (c.heldByOther) {
            ASSERT_TRUE(game->ball()->AttachToPlayer(other));
        }
        // No frame runs between this and TryPossessBall. A step would add 0.02 s and push the 0.69
        // row over the limit.
        form->blackboard->timeSinceLostBall = c.timeSinceLostBall;
        PlayerForm::seams.canCatchTheBall = [&](PlayerForm&) { return c.actionAllowsCatching; };

        EXPECT_EQ(form->TryPossessBall(), c.taken);
        EXPECT_EQ(form->HasTheBall(), c.taken);
        const auto& status = form->blackboard->clockClockLogData.statusChanges;
        // The pawn is new in each row, so its log holds no entry from an earlier one; a refused
        // attempt must not log anything.
        EXPECT_EQ(std::count(status.begin(), status.end(), "Ball Possessed"), c.taken ? 1 : 0);
        // The next pawn is created on the same spot, and an active one left there would overlap
        // it.
        form->GetGameObject()->SetActive(false);
    }
}

// Five steps with the ball make 0.1 s on both carrying timers, while the super cooldown runs down
// by the same amount. The lost-ball timer starts at 3 so that its reset to 0 is visible.
TEST_F(PlayerFormReactionsTest, HoldingTheBallDrivesTimersAndTheClockLog) {
    PlayerForm* form = MakePawn(TeamID::TeamA, {0, 0, 0});
    form->blackboard->timeSinceLostBall = 3.0f;
    const float cooldown = form->blackboard->cooldownSuper;
    ASSERT_TRUE(game->ball()->AttachToPlayer(form));
    Frames(5);
    EXPECT_EQ(form->blackboard->timeSinceLostBall, 0.0f);
    EXPECT_NEAR(form->blackboard->timeCarryingTheBall, 5 * kStep, 1e-5f);
    EXPECT_NEAR(form->blackboard->clockClockLogData.secondsWithBallSinceLastClock, 5 * kStep, 1e-5f);
    EXPECT_NEAR(form->blackboard->cooldownSuper, cooldown - 5 * kStep, 1e-4f);
    EXPECT_EQ(game->State()->playerWithBall.Get(), form->Player.Get());

    // Letting go swaps the timers: the carrying time drops to 0 and the lost-ball time counts up
    // from 0, reaching 0.04 s after two steps.
    game->ball()->AttachToPlayer(nullptr);
    Frames(2);
    EXPECT_EQ(form->blackboard->timeCarryingTheBall, 0.0f);
    EXPECT_NEAR(form->blackboard->timeSinceLostBall, 2 * kStep, 1e-5f);
}

// The two seams stand in for the action system: one answers whether the running action permits a
// knock-down, the other collects the actions the pawn asks for.
TEST_F(PlayerFormReactionsTest, KnockDownIsStoredAndAskedForUnlessTheActionForbidsIt) {
    PlayerForm* form = MakePawn(TeamID::TeamA, {0, 0, 0});
    std::vector<ForcedFormAction> asked;
    bool allowed = true;
    PlayerForm::seams.changeToAction = [&](PlayerForm&, ForcedFormAction a) { asked.push_back(a); };
    PlayerForm::seams.canBeKnockedDown = [&](PlayerForm&) { return allowed; };

    form->KnockDown({0, 0, 1}, KnockDownStrength::Strong);
    EXPECT_EQ(asked, std::vector<ForcedFormAction>{ForcedFormAction::KnockedDown});
    EXPECT_EQ(form->blackboard->expectedKnockdownStrength, KnockDownStrength::Strong);
    EXPECT_EQ(form->blackboard->knockdownDirection, glm::vec3(0, 0, 1));

    // Refused: nothing stored, nothing asked; a tackle still upsets the pawn.
    allowed = false;
    // Mood is read before the tackle because the addition is applied even when the knock-down is
    // refused. The stored direction must still be the first one, not the tackle's.
    const float mood = form->blackboard->temperamentalMood;
    form->GetTackled(nullptr, {1, 0, 0});
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(form->blackboard->knockdownDirection, glm::vec3(0, 0, 1));
    EXPECT_NEAR(form->blackboard->temperamentalMood, mood + settings->temperamentalLostBallTackleAddition, 1e-6f);

    allowed = true;
    form->GetTackled(nullptr, {1, 0, 0});
    // A tackle knocks down weakly, replacing the Strong stored by the first call. The two requests
    // are that direct call and this tackle; the refused one added none.
    EXPECT_EQ(form->blackboard->expectedKnockdownStrength, KnockDownStrength::Weak);
    EXPECT_EQ(asked.size(), 2u);
}

// The team's cooldowns are raised to a floor of 10 rather than set to it: -1 becomes 10, but 12
// stays 12. The other side's 1 is untouched. No frame runs in between, so the values compare
// exactly.
TEST_F(PlayerFormReactionsTest, SuperPowerHoldsTheWholeTeamForAtLeastTenSeconds) {
    PlayerForm* user = MakePawn(TeamID::TeamA, {0, 0, 0});
    PlayerForm* mate = MakePawn(TeamID::TeamA, {4, 0, 0});
    PlayerForm* opponent = MakePawn(TeamID::TeamB, {8, 0, 0});
    user->blackboard->cooldownSuper = -1.0f;
    mate->blackboard->cooldownSuper = 12.0f;
    opponent->blackboard->cooldownSuper = 1.0f;
    user->OnSuperStarted();
    EXPECT_EQ(user->blackboard->cooldownSuper, 10.0f);
    EXPECT_EQ(mate->blackboard->cooldownSuper, 12.0f);
    EXPECT_EQ(opponent->blackboard->cooldownSuper, 1.0f);
}

// OnGoalScored is given the side that scored, and both pawns hear of the same goal. Both have
// their brains stopped, but only the pawn of the other side gets the mood addition.
TEST_F(PlayerFormReactionsTest, GoalFreezesInputUntilPlayRestartsAndUpsetsTheConcedingSide) {
    PlayerForm* scorer = MakePawn(TeamID::TeamA, {0, 0, 0});
    PlayerForm* conceder = MakePawn(TeamID::TeamB, {4, 0, 0});
    std::vector<bool> brains;
    PlayerForm::seams.setBrainsPlaying = [&](PlayerForm&, bool play) { brains.push_back(play); };
    scorer->StartPlaying();
    scorer->OnGoalScored(TeamID::TeamA);
    conceder->OnGoalScored(TeamID::TeamA);
    EXPECT_EQ(scorer->blackboard->temperamentalMood, 0.0f);
    EXPECT_NEAR(conceder->blackboard->temperamentalMood, settings->temperamentalOpponentGoalAddition, 1e-6f);
    // One true from the scorer's StartPlaying, then one false per pawn for the goal. The extra
    // parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(brains, (std::vector<bool>{true, false, false}));

    // The character input keeps its last request until StartPlaying.
    ASSERT_TRUE(scorer->VidAdurController);
    // 0.7 is a marker value: as long as it survives, the pawn has not written to its input, even
    // though a move is requested and two frames pass.
    auto& input = *scorer->VidAdurController->inputState;
    input.lateralMovement = 0.7f;
    scorer->MoveInDirection({1, 0, 0});
    Frames(2);
    EXPECT_EQ(input.lateralMovement, 0.7f);
    scorer->StartPlaying();
    Frames(1);
    // The marker is gone, which shows that the input is being written again after StartPlaying.
    EXPECT_EQ(input.lateralMovement, 0.0f);  // the run toggle is off after the goal
}

// The fixture's default mode is a players' match, where the label needs both team A and the ball.
// The label is brought up to date by a frame, hence one after each change.
TEST_F(PlayerFormReactionsTest, IdLabelShowsOnlyForTeamABallHolderInAPlayersMatch) {
    PlayerForm* a = MakePawn(TeamID::TeamA, {0, 0, 0});
    PlayerForm* b = MakePawn(TeamID::TeamB, {4, 0, 0});
    Frames(1);
    EXPECT_FALSE(a->IsIdLabelShown());
    EXPECT_FALSE(b->IsIdLabelShown());
    ASSERT_TRUE(game->ball()->AttachToPlayer(b));
    Frames(1);
    EXPECT_FALSE(b->IsIdLabelShown());
    ASSERT_TRUE(game->ball()->AttachToPlayer(a));
    Frames(1);
    EXPECT_TRUE(a->IsIdLabelShown());

    QEL::AI::Game::SetCurrentGameMode(QEL::AI::Game::GameMode::Evaluation);
    Frames(1);
    // In evaluation the label shows even on a team B pawn without the ball, which team A's pawn
    // still holds. TearDown sets the mode back, since it is global.
    EXPECT_TRUE(b->IsIdLabelShown());
}

// GetClockAgentEvent both reports and resets: it turns what has gathered since the last call into
// an entry, then empties the log.
TEST_F(PlayerFormReactionsTest, ClockRecordFormatsAndClearsTheEntries) {
    PlayerForm* form = MakePawn(TeamID::TeamB, {1.25f, 0, -0.75f});
    auto& log = form->blackboard->clockClockLogData;

    log.TryAddStatusChange("not recorded");
    EXPECT_TRUE(log.statusChanges.empty());

    // Switched on only after the pawn is made, so that the StartPlaying entry below is the only
    // status change in the record.
    TARN::Player::ClockLogBlackboard::recording = true;
    form->StartPlaying();
    log.actionsInvokedSinceLastClock = {"FormAction_Pass"};
    log.secondsWithBallSinceLastClock = 1.26f;
    const TARN::Player::ClockAgentEvent entry = form->GetClockAgentEvent();
    EXPECT_EQ(entry.teamID, "B");
    EXPECT_EQ(entry.agentID, form->vidAdurConfig->id);
    // Rounded to one decimal. 1.25 and -0.75 are exact in binary, so they are true halves: 12.5
    // tenths go to 12 and -7.5 to -8.
    EXPECT_EQ(entry.position, glm::vec3(1.2f, 0.0f, -0.8f));  // halves to even
    EXPECT_EQ(entry.numberOfSecondsWithBall, "1.3");
    EXPECT_EQ(entry.brainDecisions, std::vector<std::string>{"FormAction_Pass"});
    EXPECT_EQ(entry.statusChanges, std::vector<std::string>{"StartPlaying"});

    // Called again with no frame between, so anything still listed would be left over from the
    // first call. Zero seconds are written as "0", without a decimal.
    const TARN::Player::ClockAgentEvent next = form->GetClockAgentEvent();
    EXPECT_EQ(next.numberOfSecondsWithBall, "0");
    EXPECT_TRUE(next.brainDecisions.empty());
    EXPECT_TRUE(next.statusChanges.empty());
}

// Scores are kept by index for the names given at construction, disabled and at 0 to begin with,
// and an index past the end throws. Start counts are kept apart from them and accept other names
// too.
TEST(PlayerActionsBlackboardTest, CountsSortByStartsAndKeepFirstStartedOrderOnTies) {
    TARN::Player::PlayerActionsBlackboard board({"Pass", "Shoot"});
    EXPECT_EQ(board.scoredActions.size(), 2u);
    EXPECT_FALSE(board.GetScoreActionAtIndex(1).isEnabled);
    EXPECT_EQ(board.GetScoreActionAtIndex(1).score, 0.0f);
    EXPECT_THROW(board.GetScoreActionAtIndex(2), std::out_of_range);

    for (const char* name : {"Tackle", "Pass", "Chase", "Pass", "Chase", "Idle"}) board.AddActionCount(name);
    // Pass and Chase both started twice, and Pass started first, so it leads; Tackle comes before
    // Idle for the same reason. Shoot was never started and is not listed.
    const std::vector<std::pair<std::string, int>> expected = {{"Pass", 2}, {"Chase", 2}, {"Tackle", 1}, {"Idle", 1}};
    EXPECT_EQ(board.GetSortedActions(), expected);
}

}  // namespace
}  // namespace PawnTests
