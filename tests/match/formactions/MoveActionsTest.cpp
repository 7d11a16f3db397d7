// The move actions on a whole packaged match: how long they hold before the
// selection may replace them, where each kind sends its pawn, and how the
// map-driven kinds choose their cells.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "characters/base/CharacterControllerBase.h"
#include "characters/base/InputState.h"
#include "match/arena/Arena.h"
#include "match/arena/ObjectBounds.h"
#include "match/config/KnockDownStrength.h"
#include "match/players/formactions/general/FormAction_Idle.h"
#include "match/players/formactions/move/FormAction_MoveCentralArea.h"
#include "match/players/formactions/move/FormAction_MoveCoverGoal.h"
#include "match/players/formactions/move/FormAction_MoveDefensive.h"
#include "match/players/formactions/move/FormAction_MoveOffensive.h"
#include "match/players/formactions/move/FormAction_MoveOffensiveArea.h"
#include "match/players/formactions/move/FormAction_MoveToDefensiveArea.h"
#include "match/players/formactions/move/FormAction_MoveToOpenSpaceNearby.h"
#include "match/players/formactions/move/FormAction_MoveToPredictedBall.h"
#include "match/players/formactions/move/FormAction_MoveWithBall.h"
#include "tests/match/formactions/MoveFixture.h"

namespace MoveTests {
namespace {

using namespace TARN::Player::Actions;
using TARN::CommonAI::EInfluenceType;
using TARN::CommonAI::InfluenceNode;
using TARN::Scripts::Misc::ObjectBounds;

constexpr int kStepsPerSecond = 50;

class MoveActionsTest : public MoveFixture {
protected:
    static bool IsRunning(const PlayerForm* form) {
        return form->VidAdurController && form->VidAdurController->inputState &&
               form->VidAdurController->inputState->runToggled;
    }

    // The map node the target sits on; null when it is not on a node.
    const InfluenceNode* NodeAt(glm::vec3 target) const {
        const InfluenceNode* node = map->GetCloserNodeToPosition(target);
        return node && glm::distance(node->worldPosition, target) < 1e-4f ? node : nullptr;
    }

    template <typename T>
    FormAction* Start(PlayerForm* form) {
        return Run<T>(form);
    }
};

// --- holding and yielding ---

TEST_F(MoveActionsTest, EveryMoveHoldsForTheMinimumTimeAndThenYields) {
    struct Kind {
        const char* name;
        FormAction* (MoveActionsTest::*start)(PlayerForm*);
    };
    const std::vector<Kind> kinds = {
        {"MoveCentralArea", &MoveActionsTest::Start<FormAction_MoveCentralArea>},
        {"MoveCoverGoal", &MoveActionsTest::Start<FormAction_MoveCoverGoal>},
        {"MoveDefensive", &MoveActionsTest::Start<FormAction_MoveDefensive>},
        {"MoveOffensive", &MoveActionsTest::Start<FormAction_MoveOffensive>},
        {"MoveOffensiveArea", &MoveActionsTest::Start<FormAction_MoveOffensiveArea>},
        {"MoveToDefensiveArea", &MoveActionsTest::Start<FormAction_MoveToDefensiveArea>},
        {"MoveToOpenSpaceNearby", &MoveActionsTest::Start<FormAction_MoveToOpenSpaceNearby>},
        {"MoveToPredictedBall", &MoveActionsTest::Start<FormAction_MoveToPredictedBall>},
        {"MoveWithBall", &MoveActionsTest::Start<FormAction_MoveWithBall>},
    };
    PlayerForm* form = Pawn(TeamID::TeamA, 0);
    FormActionsController* controller = ControllerOf(form);
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        Place(form, {-5.0f, 0.0f, 0.0f});
        // The dribble is for the ball holder only.
        if (std::string(kind.name) == "MoveWithBall") GiveBall(form);
        Settle();
        FormAction* copy = (this->*kind.start)(form);
        ASSERT_NE(copy, nullptr);
        Frames(2);
        EXPECT_FALSE(copy->canBeInterrupted);
        EXPECT_TRUE(form->blackboard->canMove);
        EXPECT_TRUE(IsRunning(form));

        // Neither the selection's switch nor a knock-down (both unforced)
        // replaces it yet.
        controller->ChangeToAction<FormAction_Idle>(false);
        form->KnockDown({1.0f, 0.0f, 0.0f}, TARN::Config::KnockDownStrength::Weak);
        EXPECT_EQ(controller->currentAction(), copy);

        Frames(kStepsPerSecond / 2 - 8);  // short of the 0.5 s
        EXPECT_FALSE(copy->canBeInterrupted);
        Frames(8);
        EXPECT_TRUE(copy->canBeInterrupted);
        EXPECT_FALSE(copy->isTerminated) << "a move ran out by itself";

        // Ending it leaves the pawn free to move.
        form->blackboard->canMove = false;
        controller->Terminate();
        EXPECT_TRUE(copy->isTerminated);
        EXPECT_TRUE(form->blackboard->canMove);
        GiveBall(nullptr);
    }
}

// --- targets of the kinds that follow the play ---

TEST_F(MoveActionsTest, CoverGoalAndDefensiveTargetsFollowTheirRules) {
    const TARN::Arenas::Arena* arena = game->arena();
    const float goalA = arena->goalTeamAPosition().x;  // team A's goal, first half: -x
    const float goalB = arena->goalTeamBPosition().x;
    ASSERT_LT(goalA, 0.0f);
    const auto coverGoal = [&](PlayerForm* form, glm::vec3 ball) {
        const glm::vec3 goal =
            ObjectBounds::GetPositionProjectedWithinBounds(arena->GetOwnGoalPosition(*form), form->radius());
        return (goal + ball) * 0.5f;
    };
    struct Case {
        const char* name;
        TeamID side;
        bool defensive;  // else cover goal
        glm::vec3 pawn, start, opponent, ball;
        std::function<glm::vec3(PlayerForm*)> expected;
    };
    const std::vector<Case> cases = {
        {"cover goal, team A",
         TeamID::TeamA,
         false,
         {-10, 0, 4},
         {-10, 0, 4},
         {15, 0, 12},
         {0, 0, -6},
         [&](PlayerForm* f) {
             return coverGoal(f, {0, 0, -6});
         }},
        {"cover goal, team B",
         TeamID::TeamB,
         false,
         {10, 0, 4},
         {10, 0, 4},
         {-15, 0, -12},
         {0, 0, -6},
         [&](PlayerForm* f) {
             return coverGoal(f, {0, 0, -6});
         }},
        // Marking: 5 m on the goal side of the nearest opponent, halfway back
        // to the pawn's start.
        {"mark, team A",
         TeamID::TeamA,
         true,
         {-6, 0, 0},
         {-9, 0, -6},
         {0, 0, -6},
         {-8, 0, 10},
         [](PlayerForm*) { return glm::vec3(-7, 0, -6); }},
        {"mark, team B",
         TeamID::TeamB,
         true,
         {6, 0, 0},
         {9, 0, 6},
         {0, 0, 6},
         {-8, 0, 10},
         [](PlayerForm*) { return glm::vec3(7, 0, 6); }},
        // Never nearer the own goal than minDistanceToOwnGoal (1 m).
        {"mark at the goal, team A",
         TeamID::TeamA,
         true,
         {-18, 0, 0},
         {-21, 0, 0},
         {-19, 0, 3},
         {-8, 0, 10},
         [&](PlayerForm*) { return glm::vec3(goalA + 1.0f, 0, 1.5f); }},
        {"mark at the goal, team B",
         TeamID::TeamB,
         true,
         {18, 0, 0},
         {21, 0, 0},
         {19, 0, -3},
         {-8, 0, 10},
         [&](PlayerForm*) { return glm::vec3(goalB - 1.0f, 0, -1.5f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerForm* form = Pawn(c.side, 0);
        PlayerForm* opponent = Pawn(c.side == TeamID::TeamA ? TeamID::TeamB : TeamID::TeamA, 0);
        Place(form, c.pawn);
        form->startingPosition = c.start;
        Place(opponent, c.opponent);
        PlaceBall(c.ball);
        Settle();
        auto* copy = c.defensive ? static_cast<FormAction_Move_Base*>(Run<FormAction_MoveDefensive>(form))
                                 : static_cast<FormAction_Move_Base*>(Run<FormAction_MoveCoverGoal>(form));
        ASSERT_NE(copy, nullptr);
        Frames(2);
        const glm::vec3 expected = c.expected(form);
        EXPECT_NEAR(copy->_targetPosition.x, expected.x, 0.05f);
        EXPECT_NEAR(copy->_targetPosition.z, expected.z, 0.05f);

        // The pawn really heads there.
        const float before = GroundDistance(PositionOf(form), expected);
        Frames(kStepsPerSecond);
        EXPECT_LT(GroundDistance(PositionOf(form), expected), before - 0.4f);
        ControllerOf(form)->ChangeToAction<FormAction_Idle>(true);
        Place(opponent, c.side == TeamID::TeamA ? glm::vec3(8, 0, 12) : glm::vec3(8, 0, -12));
    }
}

TEST_F(MoveActionsTest, OffensiveTargetLiesBetweenTheAttackedGoalAndTheBall) {
    struct Case {
        float ball, goal, x;
    };
    for (const Case& c : std::vector<Case>{
             {20.0f, 20.0f, 20.0f},   // ball at the goal's x: level with it
             {-20.0f, 20.0f, 0.0f},   // ball at -goal: midway
             {0.0f, 20.0f, 5.0f},     // halfway weight at the centre
             {-25.0f, 20.0f, -2.5f},  // beyond -goal the weight stays 0
             {0.0f, -20.0f, -5.0f},   // attacking toward -x
             {3.0f, 0.0f, 1.5f},      // a goal on the halfway line: the midpoint
         })
        EXPECT_NEAR(FormAction_MoveOffensive::TargetX(c.ball, c.goal), c.x, 1e-4f) << c.ball << " " << c.goal;
}

TEST_F(MoveActionsTest, OffensivePawnsAdvanceInTheirOwnLanes) {
    PlayerForm* south = Pawn(TeamID::TeamA, 0);
    PlayerForm* north = Pawn(TeamID::TeamA, 1);
    Place(south, {-10.0f, 0.0f, -5.0f});
    Place(north, {-12.0f, 0.0f, 5.0f});
    PlaceBall({0.0f, 0.0f, 0.0f});
    Settle();
    Run<FormAction_MoveOffensive>(south);
    Run<FormAction_MoveOffensive>(north);
    Frames(2 * kStepsPerSecond);
    for (auto [form, z, startX] : {std::tuple{south, -5.0f, -10.0f}, std::tuple{north, 5.0f, -12.0f}}) {
        const glm::vec3 at = PositionOf(form);
        EXPECT_NEAR(at.z, z, 0.05f);
        EXPECT_NEAR(at.y, 0.0f, 1e-4f);
        EXPECT_GT(at.x, startX + 1.0f);  // toward x = 5.36 (ball at 0, goal B at 21.45)
    }
}

TEST_F(MoveActionsTest, PredictedBallLeadsTheRollingBallAndJudgesTheChoiceInTraining) {
    PlayerForm* form = Pawn(TeamID::TeamA, 0);
    PlayerForm* mate = Pawn(TeamID::TeamA, 1);
    Place(form, {-15.0f, 0.0f, 0.0f});
    PlaceBall({0.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f});
    Frames(1);
    auto* copy = Run<FormAction_MoveToPredictedBall>(form);
    ASSERT_NE(copy, nullptr);
    Frames(2);
    const TARN::BallLogic::Ball* ball = game->ball();
    const float lead = copy->_projectionTime * ball->velocity.x;
    ASSERT_GT(lead, 0.5f);
    EXPECT_NEAR(copy->_targetPosition.x - ball->groundProjectedPosition.x, lead, 0.15f);
    EXPECT_NEAR(copy->_targetPosition.z, 0.0f, 0.05f);
    EXPECT_NEAR(copy->_targetPosition.y, 0.0f, 1e-4f);

    // In training a teammate more than chaseRelativeDistance (15 m) nearer
    // the predicted point makes the choice a failure, once, at the start.
    QEL::AI::Game::SetCurrentGameMode(QEL::AI::Game::GameMode::Training);
    std::vector<bool> outcomes;
    FormAction::seams.applyIncentive = [&](PlayerForm& who, ActionIncentiveKind kind, const std::string&,
                                           bool success) {
        if (&who == form && kind == ActionIncentiveKind::Evaluation) outcomes.push_back(success);
    };
    struct Case {
        glm::vec3 mate;
        std::vector<bool> outcomes;
    };
    // The pawn starts 19 m from the point; the mate 3 m (16 nearer) or 6 m.
    for (const Case& c : std::vector<Case>{{{0.0f, 0.0f, -3.0f}, {false}}, {{0.0f, 0.0f, -6.0f}, {}}}) {
        outcomes.clear();
        PlaceBall({0.0f, 0.0f, 0.0f});
        Place(form, {-19.0f, 0.0f, 0.0f});
        Place(mate, c.mate);
        Settle();
        Run<FormAction_MoveToPredictedBall>(form);
        Frames(3);
        EXPECT_EQ(outcomes, c.outcomes) << "mate at z " << c.mate.z;
    }
}

// --- kinds that take their target from the map ---

TEST_F(MoveActionsTest, GridBandMovesDrawCellsOfTheirBand) {
    struct Case {
        const char* name;
        TeamID side;
        FormAction* (MoveActionsTest::*start)(PlayerForm*);
        int firstColumn;
    };
    // Team A plays on the left side (toward +x) in the first half.
    const std::vector<Case> cases = {
        {"central, A", TeamID::TeamA, &MoveActionsTest::Start<FormAction_MoveCentralArea>, 5},
        {"central, B", TeamID::TeamB, &MoveActionsTest::Start<FormAction_MoveCentralArea>, 5},
        {"attacking, A", TeamID::TeamA, &MoveActionsTest::Start<FormAction_MoveOffensiveArea>, 10},
        {"attacking, B", TeamID::TeamB, &MoveActionsTest::Start<FormAction_MoveOffensiveArea>, 0},
        {"defending, A", TeamID::TeamA, &MoveActionsTest::Start<FormAction_MoveToDefensiveArea>, 0},
        {"defending, B", TeamID::TeamB, &MoveActionsTest::Start<FormAction_MoveToDefensiveArea>, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerForm* form = Pawn(c.side, 0);
        Place(form, {0.0f, 0.0f, 0.0f});
        Settle();
        auto* copy = static_cast<FormAction_Move_Base*>((this->*c.start)(form));
        ASSERT_NE(copy, nullptr);
        int picks = 0;
        glm::vec3 last(1e6f);
        // About 1 s: three or more draws of the cell.
        for (int step = 0; step < kStepsPerSecond; ++step) {
            Frames(1);
            if (step == 0) continue;  // the first draw takes a physics step
            const InfluenceNode* node = NodeAt(copy->_targetPosition);
            ASSERT_NE(node, nullptr) << "the target is not a cell";
            EXPECT_GE(node->xIndex, c.firstColumn);
            EXPECT_LE(node->xIndex, c.firstColumn + 4);
            EXPECT_GT(node->yIndex, 0);  // never a border row
            EXPECT_LT(node->yIndex, map->gridSize.y - 1);
            if (copy->_targetPosition != last) ++picks;
            last = copy->_targetPosition;
        }
        EXPECT_GE(picks, 2) << "the cell is drawn again every 0.3 s";
        ControllerOf(form)->ChangeToAction<FormAction_Idle>(true);
        Place(form, {8.0f, 0.0f, c.side == TeamID::TeamA ? -12.0f : 12.0f});
    }
}

TEST_F(MoveActionsTest, CrowdedBandIsSearchedWithARisingThreshold) {
    PlayerForm* form = Pawn(TeamID::TeamA, 0);
    Place(form, {-5.0f, 0.0f, 0.0f});
    Settle();
    // No sum of influences is below -0.35: the draw only succeeds once the
    // threshold has risen past 0, at its fifth try, one physics step apart.
    ControllerOf(form)->GetArchetype<FormAction_MoveCentralArea>()->threshold = -0.35f;
    auto* copy = Run<FormAction_MoveCentralArea>(form);
    ASSERT_NE(copy, nullptr);
    Frames(3);
    EXPECT_NEAR(GroundDistance(copy->_targetPosition, {-5.0f, 0.0f, 0.0f}), 0.0f, 0.01f);
    Frames(4);
    const InfluenceNode* node = NodeAt(copy->_targetPosition);
    ASSERT_NE(node, nullptr);
    EXPECT_GE(node->xIndex, 5);
    EXPECT_LE(node->xIndex, 9);
}

TEST_F(MoveActionsTest, OpenSpaceGoesToTheLeastCrowdedCellAndStandsOnArrival) {
    PlayerForm* form = Pawn(TeamID::TeamA, 0);
    PlayerForm* opponent = Pawn(TeamID::TeamB, 0);
    // Every cell within the 5 m range lies within the pawn's own 4 m reach;
    // the least crowded are the diagonal ones, 3.5 m out, and the opponent
    // to the south leaves the northern pair.
    Place(form, {-5.0f, 0.0f, 0.0f});
    Place(opponent, {-5.0f, 0.0f, -4.0f});
    Settle();
    auto* copy = Run<FormAction_MoveToOpenSpaceNearby>(form);
    ASSERT_NE(copy, nullptr);
    EXPECT_NEAR(copy->_targetPosition.x, -7.5f, 1e-4f);
    EXPECT_NEAR(copy->_targetPosition.z, 2.5f, 1e-4f);
    Frames(3);
    EXPECT_TRUE(IsRunning(form));
    EXPECT_GT(glm::length(form->blackboard->expectedMoveDirection), 0.5f);

    // Within 0.2 m of its cell the pawn stops running and moving and picks a
    // new cell in that same cycle.
    const glm::vec3 cell = copy->_targetPosition;
    Place(form, cell + glm::vec3(0.1f, 0.0f, 0.0f));
    Engine::Physics::SyncTransforms();
    Frames(1);
    EXPECT_FALSE(IsRunning(form));
    EXPECT_EQ(form->blackboard->expectedMoveDirection, glm::vec3(0.0f));
    EXPECT_NE(copy->_targetPosition, cell);
}

TEST_F(MoveActionsTest, DribbleSkipsCellsNearOtherPawnsAndEndsWhenNoneIsFree) {
    // The pawn in the grid's corner cell (x -17.5, z -12.5): its window is
    // the 3 x 3 cells of the corner. Teammates and opponents stand next to
    // every cell's test sphere (2 m further along x and z) but its own.
    PlayerForm* form = Pawn(TeamID::TeamA, 0);
    const glm::vec3 corner{-17.5f, 0.0f, -12.5f};
    const glm::vec3 sphere{2.0f, 0.0f, 2.0f};
    const std::vector<std::pair<PlayerForm*, glm::vec3>> blockers = {
        {Pawn(TeamID::TeamA, 1), glm::vec3{-13.0f, 0.0f, -12.5f} + sphere},
        {Pawn(TeamID::TeamB, 1), glm::vec3{-18.5f, 0.0f, -8.0f} + sphere},
        {Pawn(TeamID::TeamB, 2), glm::vec3{-14.0f, 0.0f, -9.5f} + sphere},
        {Pawn(TeamID::TeamA, 2), glm::vec3{-12.0f, 0.0f, -7.0f} + sphere},
    };
    Place(form, corner);
    for (auto [pawn, at] : blockers) Place(pawn, at);
    GiveBall(form);
    Settle();
    auto* copy = Run<FormAction_MoveWithBall>(form);
    ASSERT_NE(copy, nullptr);
    Frames(2);
    // Only the pawn's own cell is free: the pawn does not block itself.
    ASSERT_FALSE(copy->isTerminated);
    EXPECT_NEAR(GroundDistance(copy->_targetPosition, corner), 0.0f, 1e-4f);

    // One more opponent beside the corner: no free cell, the action ends.
    Place(Pawn(TeamID::TeamB, 3), glm::vec3{-19.0f, 0.0f, -11.0f} + sphere);
    Engine::Physics::SyncTransforms();
    Frames(3);
    EXPECT_TRUE(copy->isTerminated);
    EXPECT_TRUE(form->blackboard->canMove);
}

TEST_F(MoveActionsTest, DribbleHeadsForTheFreeCellNearestTheAttackedGoal) {
    for (auto [side, goalSign] : {std::pair{TeamID::TeamA, 1.0f}, std::pair{TeamID::TeamB, -1.0f}}) {
        SCOPED_TRACE(side == TeamID::TeamA ? "team A" : "team B");
        PlayerForm* form = Pawn(side, 0);
        PlayerForm* opponent = Pawn(side == TeamID::TeamA ? TeamID::TeamB : TeamID::TeamA, 1);
        Place(form, {0.0f, 0.0f, 0.0f});
        // Straight ahead, 5 m toward the attacked goal, is taken (its test
        // sphere sits 2 m further along x and z).
        Place(opponent, {goalSign * 5.0f + 2.0f, 0.0f, 2.0f});
        GiveBall(form);
        Settle();
        auto* copy = Run<FormAction_MoveWithBall>(form);
        ASSERT_NE(copy, nullptr);
        Frames(1);
        ASSERT_FALSE(copy->isTerminated);
        // The cells 5 m ahead and 5 m to either side are the nearest free ones.
        EXPECT_NEAR(copy->_targetPosition.x, goalSign * 5.0f, 1e-4f);
        EXPECT_NEAR(std::abs(copy->_targetPosition.z), 5.0f, 1e-4f);
        ControllerOf(form)->ChangeToAction<FormAction_Idle>(true);
        Place(form, {8.0f, 0.0f, side == TeamID::TeamA ? -12.0f : 12.0f});
        Place(opponent, {14.0f, 0.0f, side == TeamID::TeamA ? 12.0f : -12.0f});
    }
}

// --- the map of the packaged match ---

TEST_F(MoveActionsTest, MatchMapCarriesEveryPawnItsMoveTargetAndTheBall) {
    EXPECT_EQ(map->gridSize, glm::ivec2(15, 11));
    EXPECT_EQ(map->influencers().size(), 8u * 2u + 1u);
    PlayerForm* a = Pawn(TeamID::TeamA, 0);
    PlayerForm* b = Pawn(TeamID::TeamB, 0);
    Place(a, {-10.0f, 0.0f, 0.0f});
    Place(b, {10.0f, 0.0f, 0.0f});
    PlaceBall({0.0f, 0.0f, -7.5f});
    a->MoveTo({-10.0f, 0.0f, 5.0f});  // the move-intent influencer goes there
    Settle();
    const InfluenceNode* atA = map->GetCloserNodeToPosition({-10.0f, 0.0f, 0.0f});
    const InfluenceNode* atB = map->GetCloserNodeToPosition({10.0f, 0.0f, 0.0f});
    const InfluenceNode* atIntent = map->GetCloserNodeToPosition({-10.0f, 0.0f, 5.0f});
    const InfluenceNode* atBall = map->GetCloserNodeToPosition({0.0f, 0.0f, -7.5f});
    EXPECT_GT(atA->influenceTeamA(), 0.9f);
    EXPECT_EQ(atA->influenceTeamB(), 0.0f);
    EXPECT_GT(atB->influenceTeamB(), 0.9f);
    EXPECT_EQ(atB->influenceTeamA(), 0.0f);
    EXPECT_GT(atIntent->influenceTeamA(), 0.45f);  // its half power; the pawn's own reach ends short of it
    EXPECT_GT(atBall->influenceBall(), 0.9f);
    EXPECT_EQ(atBall->influenceTeamA() + atBall->influenceTeamB(), 0.0f);
}

}  // namespace
}  // namespace MoveTests
