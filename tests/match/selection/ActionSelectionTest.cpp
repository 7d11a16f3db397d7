// The selection over a pawn's policy scores: the policy output order, the
// blend of the two brains, the ranking and the walk.
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "data/backend/api/models/CharacterData.h"
#include "data/backend/api/models/DudAzezIkill.h"
#include "match/players/formactions/FormAction_InputControlled.h"
#include "match/players/formactions/general/FormAction_Idle.h"
#include "match/selection/AIUtilityManager.h"
#include "tests/match/brains/AgentsMatchFixture.h"
#include "tests/match/support/PolicyActionOrder.h"

namespace AgentTests {
namespace {

using TARN::CommonAI::AIUtilityManager;

// The policy-chosen actions in the order the shipped policies score them.
const std::vector<std::string> kPolicyOrder(TestSupport::kPolicyActionOrder.begin(),
                                            TestSupport::kPolicyActionOrder.end());

// Actions without a test of their own, so with no conditions they can
// always run; the cases switch them on and off by name.
const std::vector<std::string> kFreeActions = {"FormAction_Debunch", "FormAction_MoveCentralArea",
                                               "FormAction_MoveCoverGoal", "FormAction_MoveDefensive",
                                               "FormAction_StandStill"};

// A test sets what the selection reads, namely which actions can run, the game mode and the scores
// a brain has decided, then calls Selected and checks both the returned name and what was left on
// the pawn's blackboard. Scores carry no names: a score belongs to the action at the same position
// in the manager's list.
class ActionSelectionTest : public AgentsMatchFixture {
protected:
    void SetUp() override {
        AgentsMatchFixture::SetUp();
        game = MakeMatch(GameMode::Evaluation);
        ASSERT_NE(game, nullptr);
        manager = AIUtilityManager::Instance();
        ASSERT_NE(manager, nullptr);
        // Scores and the blackboard test build vectors of exactly 28 entries, one per controlled
        // action. A fatal failure in SetUp skips the test body, so a list of another length stops
        // here and not at a shifted score.
        ASSERT_EQ(manager->GetQtyControlledActions(), 28);
        pawn = Pawn(*game, TeamID::TeamA, 0);
        ASSERT_NE(pawn, nullptr);
        // As at the kick-off: the brains act on their decisions.
        Brain1(*pawn)->Mode = QELBrain::BrainMode::Play;
        Brain2(*pawn)->Mode = QELBrain::BrainMode::Play;
    }

    // The position found here is also the position of the action's score in a brain's decision.
    int IndexOf(const std::string& name) const {
        const auto& list = manager->controlledActionsList();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i]->GetName() == name) return static_cast<int>(i);
        ADD_FAILURE() << name << " is not policy-chosen";
        return -1;
    }
    // Only the named actions may run.
    void OnlyRunnable(const std::vector<std::string>& names) {
        for (auto* action : manager->controlledActionsList()) {
            // The flag is assigned for all the actions, not only the named ones, so a call
            // replaces the choice of the call before it and table rows need no reset.
            action->isEnabled = std::find(names.begin(), names.end(), action->GetName()) != names.end();
            // With its conditions gone, a named action cannot be held back by the state of the
            // match. They are not put back by a later call; an action left out there is kept from
            // running by isEnabled alone.
            if (action->isEnabled) action->conditions().clear();
        }
    }
    // -10 for every action but the named ones.
    std::vector<float> Scores(const std::map<std::string, float>& given) const {
        // -10 lies below the lowest number a case hands out (-5), so an unnamed action never
        // outranks a named one that has a real score.
        std::vector<float> scores(28, -10.0f);
        for (const auto& [name, score] : given) scores[static_cast<std::size_t>(IndexOf(name))] = score;
        return scores;
    }
    // The selection also writes scores and the selected action to the pawn's blackboard, so some
    // tests call this for that effect. A null result becomes "none", the word the tables use for
    // no pick.
    std::string Selected() {
        const FormAction* best = manager->GetBestUtilityAction(game, *pawn);
        return best ? best->GetName() : "none";
    }

    TARNGame* game = nullptr;
    AIUtilityManager* manager = nullptr;
    PlayerForm* pawn = nullptr;
};

TEST_F(ActionSelectionTest, ThePolicyOrderIsTheOrdinalOrderOfTheAssetNames) {
    // The default names, the manager's list, the seam and the blackboard must agree on one order.
    // If one of them differed, scores matched by position would land on the wrong actions.
    EXPECT_EQ(AIUtilityManager::DefaultControlledActionNames(), kPolicyOrder);
    std::vector<std::string> listed;
    for (const auto* action : manager->controlledActionsList()) listed.push_back(action->GetName());
    EXPECT_EQ(listed, kPolicyOrder);
    ASSERT_TRUE(PlayerForm::seams.controlledActions);
    EXPECT_EQ(PlayerForm::seams.controlledActions(), kPolicyOrder);
    EXPECT_EQ(pawn->actionsBlackboard.controlledActions(), kPolicyOrder);
}

TEST_F(ActionSelectionTest, APawnWhoseFirstBrainHasNotDecidedGetsNone) {
    OnlyRunnable(kFreeActions);
    // Five actions could run here and no Decide call was made, so "none" comes from the missing
    // decision and not from a lack of candidates.
    EXPECT_EQ(Selected(), "none");
}

TEST_F(ActionSelectionTest, TheWalkPicksByScoreRunnabilityAndMode) {
    const std::string cover = "FormAction_MoveCoverGoal", defend = "FormAction_MoveDefensive",
                      stand = "FormAction_StandStill", debunch = "FormAction_Debunch";
    // Comparisons with NaN are false, so ordering by plain comparison would leave its place
    // undefined. The row that uses it expects even -5 to rank above it.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* rule;
        std::map<std::string, float> scores;
        std::vector<std::string> runnable;
        bool interruptible;
        GameMode mode;
        std::string expected;
    };
    // The second and the last row share their scores, cover 3 and defend 2, with cover unable to
    // run. Evaluation walks on to defend, while Training looks no further than the top and gives
    // "none". In the row with equal scores both have 1, and debunch wins because it comes earlier
    // in the policy order, although defend is listed first in the row.
    const std::vector<Case> cases = {
        {"the top runnable action",
         {{cover, 3.0f}, {defend, 2.0f}},
         kFreeActions,
         true,
         GameMode::Evaluation,
         cover},
        {"a top that cannot run gives way",
         {{cover, 3.0f}, {defend, 2.0f}},
         {defend, stand},
         true,
         GameMode::Evaluation,
         defend},
        {"nothing runnable: none", {{cover, 3.0f}}, {}, true, GameMode::Evaluation, "none"},
        {"not interruptible: still the best runnable",
         {{cover, 3.0f}, {defend, 2.0f}, {stand, 1.0f}},
         {defend, stand},
         false,
         GameMode::Evaluation,
         defend},
        {"equal scores keep policy order",
         {{defend, 1.0f}, {debunch, 1.0f}},
         {defend, debunch},
         true,
         GameMode::Evaluation,
         debunch},
        {"a score that is not a number ranks last",
         {{debunch, nan}, {stand, -5.0f}},
         {debunch, stand},
         true,
         GameMode::Evaluation,
         stand},
        {"training takes a runnable top",
         {{cover, 3.0f}, {defend, 2.0f}},
         kFreeActions,
         true,
         GameMode::Training,
         cover},
        {"training stops at a top that cannot run",
         {{cover, 3.0f}, {defend, 2.0f}},
         {defend},
         true,
         GameMode::Training,
         "none"},
    };
    auto* controller = pawn->GetGameObject()->GetComponent<FormActionsController>();
    ASSERT_NE(controller, nullptr);
    for (const Case& c : cases) {
        OnlyRunnable(c.runnable);
        QEL::AI::Game::SetCurrentGameMode(c.mode);
        // Each row starts from a current Idle action, whatever the row before it left. The
        // interruptible flag belongs to the current action, so it has to be set after this change.
        controller->ChangeToAction<TARN::Player::Actions::FormAction_Idle>(true);
        ASSERT_NE(controller->currentAction(), nullptr);
        controller->currentAction()->canBeInterrupted = c.interruptible;
        Decide(*Brain1(*pawn), Scores(c.scores));
        EXPECT_EQ(Selected(), c.expected) << c.rule;
        // The blackboard must agree with the returned action. In the "none" rows this also shows
        // that the pick of the row before, defend or cover, has been cleared.
        const auto& selected = pawn->actionsBlackboard.selectedAction;
        EXPECT_EQ(selected ? selected->GetName() : "none", c.expected) << c.rule;
    }
}

// Every controlled action's entry on the blackboard gets its score, whatever
// else the blackboard holds or lacks.
TEST_F(ActionSelectionTest, EachScoredActionOnTheBlackboardGetsItsOwnScore) {
    OnlyRunnable(kFreeActions);
    auto& board = pawn->actionsBlackboard.scoredActions;
    struct Case {
        const char* rule;
        std::vector<std::string> missing;  // erased before the selection
        std::vector<std::string> foreign;  // added before it, at score 99
    };
    // In name order "A" comes before the controlled names, "zz" after them and MoveCoverGoal2
    // directly behind MoveCoverGoal. In the last row MoveCoverGoal0 stands where the erased
    // MoveCoverGoal would be, so a near match must not receive its score.
    const std::vector<Case> cases = {
        {"the controlled names alone", {}, {}},
        {"names missing, the first and one inside", {kPolicyOrder.front(), "FormAction_MoveDefensive"}, {}},
        {"foreign names before, between and after", {}, {"A", "FormAction_MoveCoverGoal2", "zz"}},
        {"both", {"FormAction_MoveCoverGoal"}, {"FormAction_MoveCoverGoal0"}},
    };
    for (const Case& c : cases) {
        for (const std::string& name : c.missing) board.erase(name);
        for (const std::string& name : c.foreign) board[name] = {99.0f, true};
        std::vector<float> scores(28);
        // The scores run from -3 to 24 without a repeat, so a score written to a neighbour's entry
        // cannot go unnoticed.
        for (std::size_t i = 0; i < scores.size(); ++i) scores[i] = static_cast<float>(i) - 3.0f;
        Decide(*Brain1(*pawn), scores);
        Selected();
        for (std::size_t i = 0; i < kPolicyOrder.size(); ++i) {
            const auto it = board.find(kPolicyOrder[i]);
            ASSERT_NE(it, board.end()) << c.rule << ": " << kPolicyOrder[i];
            EXPECT_EQ(it->second.score, scores[i]) << c.rule << ": " << kPolicyOrder[i];
            // The entry's flag follows whether the action can run: true for the five free actions,
            // false for those OnlyRunnable switched off.
            const bool free = std::find(kFreeActions.begin(), kFreeActions.end(), kPolicyOrder[i]) != kFreeActions.end();
            EXPECT_EQ(it->second.isEnabled, free) << c.rule << ": " << kPolicyOrder[i];
        }
        for (const std::string& name : c.foreign) {
            EXPECT_EQ(board.at(name).score, 99.0f) << c.rule << ": " << name;
            board.erase(name);
        }
        // With the foreign names erased again, the size shows that the missing entries came back
        // and nothing else was added. The next row starts from this same board.
        EXPECT_EQ(board.size(), kPolicyOrder.size()) << c.rule;
    }
}

TEST_F(ActionSelectionTest, APlayersMatchBlendsBothBrainsBySkillWeight) {
    OnlyRunnable(kFreeActions);
    QEL::AI::Game::SetCurrentGameMode(GameMode::Gameplay);
    const std::string cover = "FormAction_MoveCoverGoal", defend = "FormAction_MoveDefensive";
    Decide(*Brain1(*pawn), Scores({{cover, 2.0f}, {defend, 1.0f}}));
    ASSERT_TRUE(pawn->vidAdurConfig && pawn->vidAdurConfig->skills);
    // A reference into the pawn's own config, so assigning to it changes the weight the next
    // selection uses.
    float& blend = pawn->vidAdurConfig->skills->blend;

    // A blend of 0 gives Brain1 no weight once both brains have decided, so getting cover here
    // shows that the weight is not applied before that.
    blend = 0.0f;  // Brain2 has not decided yet: Brain1 alone
    EXPECT_EQ(Selected(), cover);

    Decide(*Brain2(*pawn), Scores({{cover, -1.0f}, {defend, 4.0f}}));
    struct Case {
        float blend;
        std::string expected;
        float coverScore;
    };
    // The blended score is blend * Brain1 + (1 - blend) * Brain2. At 0.25 cover gets 0.25 * 2 +
    // 0.75 * -1 = -0.25 and defend 0.25 * 1 + 0.75 * 4 = 3.25, so defend wins. Cover stays enabled
    // even when it loses, since the flag tells what can run and not what was picked.
    for (const Case& c : {Case{1.0f, cover, 2.0f}, Case{0.0f, defend, -1.0f}, Case{0.25f, defend, -0.25f}}) {
        blend = c.blend;
        EXPECT_EQ(Selected(), c.expected) << c.blend;
        EXPECT_FLOAT_EQ(pawn->actionsBlackboard.scoredActions.at(cover).score, c.coverScore) << c.blend;
        EXPECT_TRUE(pawn->actionsBlackboard.scoredActions.at(cover).isEnabled);
    }
}

}  // namespace
}  // namespace AgentTests
