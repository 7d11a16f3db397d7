// Shots, the lunge tackle, the steal test and the three super powers on a
// real match: when each may run, what it does to the ball and the pawns,
// and what it leaves behind (cool-downs, records, statistics).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/physics/LayerMask.h"
#include "match/arena/Arena.h"
#include "match/events/GameEvents.h"
#include "match/game/GameLayers.h"
#include "match/game/TARNGame.h"
#include "match/influence/InfluenceMap.h"
#include "match/ricochet/RicochetHelper.h"
#include "tests/match/formactions/ActionsMatchFixture.h"

namespace FormActionTests {
namespace {

using BallState = TARN::BallLogic::Ball::BallState;

class ShotActionsTest : public ActionsMatchFixture {
protected:
    // One call of the registerTackle hook. The pointers are borrowed from the match and are only
    // compared, never freed.
    struct Tackle {
        PlayerForm* tackler;
        PlayerForm* holder;
        bool won;
    };
    std::vector<Tackle> tackles;

    // The hook captures this, so it must not be called once the fixture is gone. It only collects;
    // the tests decide how many entries are right.
    void SetUp() override {
        ActionsMatchFixture::SetUp();
        FormAction::seams.registerTackle = [this](PlayerForm& tackler, PlayerForm& holder, bool won) {
            tackles.push_back({&tackler, &holder, won});
        };
    }
    TARN::Arenas::Arena& Arena() { return *game->arena(); }
};

// The share is measured along x only, which is why the pawn can stand at z = 2 without changing
// it. With goals at x = -36 and x = 36, a pawn at 0.4 of the way to its goal is 21.6 m short of
// it, and 21.6 / 72 gives 0.3.
TEST_F(ShotActionsTest, AShotIsAllowedUpToTheShareOfTheGoalDistanceAndNoFurther) {
    PlayerForm* pawn = Pawn(TeamID::TeamA, 0);
    const glm::vec3 goal = Arena().GetOppositeGoalPosition(*pawn);
    // This distance is the divisor below, so a zero would make the ratio meaningless; the test
    // stops here instead.
    ASSERT_GT(Arena().distanceBetweenGoals, 0.0f);
    Place(*pawn, {goal.x * 0.4f, 0, 2});
    // The ratio is worked out from where the pawn really stands after placing, so that the limit
    // can be hit exactly.
    const float ratio =
        std::fabs(pawn->GetTransform()->GetPosition().x - goal.x) / Arena().distanceBetweenGoals;

    settings->maxDistanceAllowedToShotRatio = ratio;
    EXPECT_TRUE(shoot.CanExecuteForForm(*pawn)) << "at exactly the ratio";
    // On a 72 m goal distance this takes about 7 mm off the limit, enough to tell an inclusive
    // comparison from a strict one.
    settings->maxDistanceAllowedToShotRatio = ratio - 1e-4f;
    EXPECT_FALSE(shoot.CanExecuteForForm(*pawn));
}

TEST_F(ShotActionsTest, AShotKicksTowardTheAttackedGoalAndAShotWithoutTheBallKicksNothing) {
    PlayerForm* pawn = Pawn(TeamID::TeamA, 0);
    const glm::vec3 goal = Arena().GetOppositeGoalPosition(*pawn);
    GiveBall(*pawn, {goal.x * 0.5f, 0, 3});
    Start<FormAction_Shoot>(*pawn);
    // The pawn is held still from the start step on, before the ball has left.
    EXPECT_FALSE(pawn->blackboard->canMove);
    // At 0.02 s a step the wind-up takes three steps, so with the two others the kick is due by
    // the fifth and the sixth is a spare.
    Frames(6);  // two steps and the 0.05 s wind-up
    ASSERT_EQ(ball->state, BallState::FromShoot);
    ASSERT_TRUE(ball->shootInfo());
    EXPECT_EQ(ball->shootInfo()->form.Get(), pawn);
    EXPECT_LE(std::fabs(ball->shootInfo()->angleOfError), settings->shootErrorAngle.max);
    // Height is removed from both vectors, so a lofted ball is judged by its heading alone.
    glm::vec3 flight = BallVelocity();
    flight.y = 0.0f;
    glm::vec3 toGoal = goal - pawn->GetTransform()->GetPosition();
    toGoal.y = 0.0f;
    // The dot product of two unit vectors is the cosine of the angle between them, so being above
    // cos 46 means less than 46 degrees off. The random aiming error needs this room.
    EXPECT_GT(glm::dot(glm::normalize(flight), glm::normalize(toGoal)), std::cos(glm::radians(46.0f)));
    // A count above zero shows that the shot was still running after the kick and then ended by
    // itself, which is when the pawn may move again.
    EXPECT_GT(FramesUntilEnded(*pawn), 0);
    EXPECT_TRUE(pawn->blackboard->canMove);

    // The ball changes hands before the kick: no kick, and the shot still ends.
    GiveBall(*pawn, {goal.x * 0.5f, 0, 3});
    Start<FormAction_Shoot>(*pawn);
    // The opponent gets the ball right after the start, while the wind-up is pending. The shot
    // must therefore look at the holder again when it comes to kick.
    GiveBall(*Pawn(TeamID::TeamB, 0), {0, 0, -8});
    EXPECT_GT(FramesUntilEnded(*pawn), 0);
    // A kick would have changed the state to FromShoot, so Possessed shows that the new holder
    // kept the ball.
    EXPECT_EQ(ball->state, BallState::Possessed);
    EXPECT_TRUE(pawn->blackboard->canMove);
}

TEST_F(ShotActionsTest, ABankedShotLeavesTowardTheNearerSideWall) {
    PlayerForm* pawn = Pawn(TeamID::TeamA, 0);
    const glm::vec3 goal = Arena().GetOppositeGoalPosition(*pawn);
    for (const float z : {3.0f, -3.0f}) {
        SCOPED_TRACE(z);
        GiveBall(*pawn, {goal.x * 0.3f, 0, z});
        // The expected direction is taken after GiveBall has placed the pawn and before the shot
        // starts, so it uses the position the shot starts from.
        const glm::vec3 bank = TARN::Player::Actions::RicochetHelper::CalculateRicochetDirectionForGoal(
            pawn->GetTransform()->GetPosition(), goal);
        Start<FormAction_RicochetShot>(*pawn);
        Frames(6);
        ASSERT_EQ(ball->state, BallState::FromShoot);
        const glm::vec3 flight = BallVelocity();
        // The product is positive only if the ball moves toward the side the pawn stands on, which
        // covers both walls with one check. The angle check alone would be weak here: with the
        // goal at x = 36 the bank leaves at about 45 degrees, so a tolerance of 46 would let a
        // ball through that runs along the pitch.
        EXPECT_GT(flight.z * z, 0.0f) << "off the wall on the pawn's side";
        EXPECT_GT(glm::dot(glm::normalize(glm::vec3(flight.x, 0, flight.z)), bank),
                  std::cos(glm::radians(46.0f)));
        EXPECT_GT(FramesUntilEnded(*pawn), 0);
        EXPECT_TRUE(pawn->blackboard->canMove);
    }
}

// The draw moves the comparison by at most the variation to either side. In the first case the
// worst is 1.0 against 0.0 with 0.5 lost, still a win; in the second the best is 0.5 against 1.0,
// still a loss. With no variation the last two cases show that power must be greater than skill,
// not equal.
TEST_F(ShotActionsTest, TheStealTestComparesPowerWithSkillStrictly) {
    PlayerForm* tackler = Pawn(TeamID::TeamA, 0);
    PlayerForm* holder = Pawn(TeamID::TeamB, 0);
    const struct {
        float power, skill, variation;
        bool wins;
    } cases[] = {
        {1.0f, 0.0f, 0.5f, true},   // even the lowest draw wins
        {0.0f, 1.0f, 0.5f, false},  // even the highest draw loses
        {0.5f, 0.5f, 0.0f, false},  // a tie loses
        {0.6f, 0.5f, 0.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.power << " vs " << c.skill << " +-" << c.variation);
        // Only the tackler's power and the holder's skill differ between cases; the other value of
        // each genome stays at 0.5.
        SetGenome(*tackler, c.power, 0.5f);
        SetGenome(*holder, 0.5f, c.skill);
        // The result is random within the variation, so each case is drawn 20 times and has to
        // come out the same each time.
        for (int draw = 0; draw < 20; ++draw)
            EXPECT_EQ(FormAction_Tackle::TackleSuccessCheck(*tackler, *holder, c.variation, 0.0f), c.wins);
    }
}

TEST_F(ShotActionsTest, ATackleWithNobodyOnTheBallEndsAtOnceAndRestoresThePawn) {
    PlayerForm* pawn = Pawn(TeamID::TeamA, 0);
    // A value other than zero is needed so that the reset to 0 checked below can be seen.
    pawn->blackboard->timeSinceLastTackle = 5.0f;
    Start<FormAction_Tackle>(*pawn);
    // Zero frames means that the tackle was over as soon as it started, without a wind-up or a
    // lunge.
    EXPECT_EQ(FramesUntilEnded(*pawn), 0);
    EXPECT_EQ(pawn->GetGameObject()->GetLayer(), TARN::Game::GameLayers::playerPawn());
    EXPECT_TRUE(pawn->blackboard->canMove);
    EXPECT_EQ(pawn->blackboard->timeSinceLastTackle, 0.0f);
    EXPECT_FALSE(tackle.CanExecuteForForm(*pawn)) << "its cool-down runs";
    EXPECT_TRUE(tackles.empty());
    // Even a tackle with no target leaves a record, marked as failed and naming nobody, while the
    // statistics hook stays silent.
    const auto records = RecordsOf(*pawn, "tackle");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_FALSE(records[0].wasSuccessful);
    EXPECT_TRUE(records[0].agentEntities.empty());
}

// A lost steal ends the tackle through the stun before it is counted; a won
// or spent one reaches the statistics once.
TEST_F(ShotActionsTest, TacklesThatAreNotLostReachTheStatistics) {
    // The last case keeps the winning numbers of the first and changes only the holder's flag, so
    // the flag alone must stop the steal.
    const struct {
        const char* name;
        float power, skill;
        bool stealable;
        bool won;
        bool stunned;
    } cases[] = {
        {"won", 1.0f, 0.0f, true, true, false},
        {"lost", 0.0f, 1.0f, true, false, true},
        {"holder cannot lose the ball", 1.0f, 0.0f, false, false, false},
    };
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tackles.clear();
        // Each round takes a fresh pair of pawns. The records are not cleared between rounds, so
        // the single record expected per tackler depends on this, and no stun or cool-down carries
        // over.
        PlayerForm* tackler = Pawn(TeamID::TeamA, round);
        PlayerForm* holder = Pawn(TeamID::TeamB, round++);
        SetGenome(*tackler, c.power, 0.5f);
        SetGenome(*holder, 0.5f, c.skill);
        tackler->blackboard->timeSinceLastTackle = 5.0f;
        holder->blackboard->canBallBeStolen = c.stealable;
        GiveBall(*holder, {0, 0, 0});  // the ball 1.1 m toward the tackler
        Place(*tackler, {0, 0, 4});
        Frames(1);

        Start<FormAction_Tackle>(*tackler);
        // For the lunge the tackler is moved to another collision layer. It has to be back on the
        // pawn layer at the end in all three cases, also when the stun cuts the tackle short.
        EXPECT_EQ(tackler->GetGameObject()->GetLayer(),
                  Engine::Physics::LayerMask::NameToLayer("OnlyAgainstDefault"));
        const int frames = FramesUntilEnded(*tackler, 400);
        // A negative count would mean that the end never came within the 400 frames, which are 8
        // s; the checks below would then look at an unfinished tackle.
        ASSERT_GE(frames, 0);
        ASSERT_EQ(tackles.size(), c.stunned ? 0u : 1u) << "counted once, unless lost";
        if (!c.stunned) {
            EXPECT_EQ(tackles[0].tackler, tackler);
            EXPECT_EQ(tackles[0].holder, holder);
            EXPECT_EQ(tackles[0].won, c.won);
        }
        // The ball changes hands only on a won steal; after a lost or a spent one the holder still
        // has it.
        EXPECT_EQ(ball->possessingPlayer.Get(), c.won ? tackler : holder);
        EXPECT_EQ(dynamic_cast<FormAction_StandingMiniStun*>(Current(*tackler)) != nullptr, c.stunned);
        if (!c.stunned) {
            // The wind-up, every lunge step to the end of the lunge, the recovery.
            const float seconds = 0.15f + settings->tackleDuration + settings->tackleRecoveryTime;
            // The margin of 0.07 s is three and a half steps, for the rounding of the three phases
            // to whole steps. A lost steal is left out because the stun ends the tackle early.
            EXPECT_NEAR(frames * 0.02f, seconds, 0.07f);
        }
        const auto records = RecordsOf(*tackler, "tackle");
        // The record and the statistics differ here: a lost steal is missing from the statistics
        // but still leaves one record, which names the holder.
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].wasSuccessful, c.won);
        ASSERT_EQ(records[0].agentEntities.size(), 1u);
        EXPECT_EQ(records[0].agentEntities[0].name, holder->vidAdurConfig->id);
        EXPECT_EQ(tackler->GetGameObject()->GetLayer(), TARN::Game::GameLayers::playerPawn());

        // Both pawns are stopped, the ball is let go and the pair is parked at z = 40, far from
        // the origin where the next round is played.
        Controller(*tackler)->Terminate();
        Controller(*holder)->Terminate();
        holder->blackboard->canBallBeStolen = true;
        ball->AttachToPlayer(nullptr);
        Place(*tackler, {-30, 0, 40});
        Place(*holder, {30, 0, 40});
        Frames(1);
    }
}

TEST_F(ShotActionsTest, ASuperShotIgnoresTheCoolDownSetsTheTeamsAndLeavesAsASuperShot) {
    PlayerForm* pawn = Pawn(TeamID::TeamA, 0);
    PlayerForm* mate = Pawn(TeamID::TeamA, 1);
    // The pawn itself has 3 s left and must still be allowed to shoot, unlike the other two
    // powers, which are tested with their cool-down at zero.
    pawn->blackboard->cooldownSuper = 3.0f;
    mate->blackboard->cooldownSuper = 0.0f;
    EXPECT_TRUE(superShot.CanExecuteForForm(*pawn));
    // The hook receives the flags by reference and switches off just the first, which is enough to
    // forbid this power.
    FormAction::seams.superPowersEnabled = [](const PlayerForm&, bool& shot, bool&, bool&) { shot = false; };
    EXPECT_FALSE(superShot.CanExecuteForForm(*pawn));
    FormAction::seams.superPowersEnabled = {};

    int superShots = 0;
    // Adding the bool counts super shots only; an ordinary shot adds 0.
    game->events()->onPlayerShoot.AddListener(
        [&](QEL::AI::Player::QELPlayer*, bool super) { superShots += super; });
    const glm::vec3 goal = Arena().GetOppositeGoalPosition(*pawn);
    GiveBall(*pawn, {goal.x * 0.5f, 0, 0});
    Start<FormAction_SuperShot>(*pawn);
    // The start raises the cool-down of the whole team to at least 10 s: the mate's from 0 and the
    // pawn's own from 3.
    EXPECT_GE(mate->blackboard->cooldownSuper, 10.0f);
    EXPECT_GE(pawn->blackboard->cooldownSuper, 10.0f);
    // The division is cut to whole steps, so the four extra frames cover the lost fraction and the
    // steps around the kick.
    Frames(static_cast<int>(superShot._chargingTime / 0.02f) + 4);
    EXPECT_EQ(superShots, 1);
    EXPECT_EQ(ball->state, BallState::FromShoot);
    EXPECT_EQ(ball->possessingPlayer.Get(), nullptr);
    EXPECT_GT(FramesUntilEnded(*pawn), 0);
    // When the power ends, the pawn's own cool-down is set to the configured value and replaces
    // the one given at the start.
    EXPECT_FLOAT_EQ(pawn->blackboard->cooldownSuper, settings->superShootCooldown.GetValue(1));
    EXPECT_TRUE(pawn->blackboard->canMove);
}

// One opponent knocked down counts as a failure in the record and two as a success, although the
// ball is taken in both cases.
TEST_F(ShotActionsTest, GrowingKnocksDownOpponentsInReachAndTakesACloseBall) {
    // The opponents are placed at (3, -2) and (-3, 2), each about 3.6 m from the pawn and so well
    // inside these 6 m.
    settings->superSizeKnockDistance = 6.0f;
    const struct {
        int inReach;
        bool successful;
    } cases[] = {{1, false}, {2, true}};
    PlayerForm* pawn = Pawn(TeamID::TeamA, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inReach);
        // The same pawn is used in both rounds, so the records of the first must go or the second
        // would find two.
        records.clear();
        Place(*pawn, {0, 0, 0});
        // The first opponent in reach holds the ball, within 5 m.
        GiveBall(*Pawn(TeamID::TeamB, 0), {3, 0, -2});
        for (int i = 1; i < c.inReach; ++i) Place(*Pawn(TeamID::TeamB, i), {-3, 0, 2.0f * i});
        Frames(1);
        // The previous round left the full cool-down on the pawn, and with that the power could
        // not run again.
        pawn->blackboard->cooldownSuper = 0.0f;
        ASSERT_TRUE(superSize.CanExecuteForForm(*pawn));

        Start<FormAction_SuperSize>(*pawn);
        EXPECT_TRUE(pawn->blackboard->isInSuperSize);
        EXPECT_FALSE(superSize.CanExecuteForForm(*pawn)) << "not while big";
        Frames(2);
        for (int i = 0; i < c.inReach; ++i)
            EXPECT_NE(dynamic_cast<FormAction_KnockedDown*>(Current(*Pawn(TeamID::TeamB, i))), nullptr);
        // This opponent is never moved next to the pawn, so it shows that the knock is limited by
        // distance.
        EXPECT_EQ(Current(*Pawn(TeamID::TeamB, 3)), nullptr) << "out of reach";
        EXPECT_EQ(ball->possessingPlayer.Get(), pawn);
        const auto records = RecordsOf(*pawn, "PowerColossus");
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].wasSuccessful, c.successful);

        // The power is cut off while the pawn is still big. Ending it from outside must undo the
        // size and the movement lock and start the cool-down, just as a normal end would.
        Controller(*pawn)->Terminate();
        EXPECT_FALSE(pawn->blackboard->isInSuperSize);
        EXPECT_TRUE(pawn->blackboard->canMove);
        EXPECT_FLOAT_EQ(pawn->blackboard->cooldownSuper, settings->superSizeCooldown.GetValue(1));
        // The opponents are stopped and parked 4 m apart, at x = 30 and x = 26, so that none is
        // still down or in reach in the next round.
        for (int i = 0; i < c.inReach; ++i) {
            Controller(*Pawn(TeamID::TeamB, i))->Terminate();
            Place(*Pawn(TeamID::TeamB, i), {30.0f - 4.0f * i, 0, 40});
        }
        ball->AttachToPlayer(nullptr);
    }
}

TEST_F(ShotActionsTest, ATeleportJumpsTowardTheAttackedGoalWithTheBallAndAvoidsOccupiedCells) {
    PlayerForm* pawn = Pawn(TeamID::TeamA, 0);
    const glm::vec3 goal = Arena().GetOppositeGoalPosition(*pawn);
    // The jump picks its cell from the influence map, so without one the test would say nothing
    // about the choice.
    ASSERT_NE(TARN::CommonAI::InfluenceMap::Of(game), nullptr);
    // Each jump starts from the same state: no running action, the pawn at the origin with the
    // ball, and no cool-down. Two results can therefore be compared directly.
    const auto teleport = [&] {
        Controller(*pawn)->Terminate();
        GiveBall(*pawn, {0, 0, 0});
        Frames(1);
        pawn->blackboard->cooldownSuper = 0.0f;
        Start<FormAction_SuperTeleport>(*pawn);
        // The ball is protected only while the power runs; the flag is checked again after the
        // end.
        EXPECT_FALSE(pawn->blackboard->canBallBeStolen);
        EXPECT_GT(FramesUntilEnded(*pawn), 0);
        return pawn->GetTransform()->GetPosition();
    };

    const glm::vec3 first = teleport();
    // The pawn starts at the origin, so the length of goal is its distance before the jump, and it
    // must come more than 5 m closer. From 36 m it has to land within 31 m.
    EXPECT_LT(glm::distance(first, goal), glm::length(goal) - 5.0f);
    EXPECT_GE(glm::distance(first, goal), settings->teleportMinDistToGoal - 1e-3f);
    EXPECT_EQ(ball->possessingPlayer.Get(), pawn);
    // The ball has to travel along and sit at the pawn's holding point, not just stay assigned to
    // it.
    EXPECT_LT(glm::distance(ball->GetTransform()->GetPosition(), pawn->possessionBallPosition()), 0.05f);
    EXPECT_TRUE(pawn->blackboard->canBallBeStolen);
    EXPECT_TRUE(pawn->blackboard->canMove);
    EXPECT_FLOAT_EQ(pawn->blackboard->cooldownSuper, settings->superTeleportCooldown.GetValue(1));

    // Another pawn in that cell's test sphere sends the next jump elsewhere.
    Place(*Pawn(TeamID::TeamB, 0), glm::vec3(first.x + 2.0f, 0.0f, first.z + 2.0f));
    const glm::vec3 second = teleport();
    EXPECT_GT(glm::distance(second, first), 0.5f);
    // A pawn that never left the origin would also be far from the first landing spot and pass the
    // check above, so this one rules that out.
    EXPECT_GT(glm::length(second), 0.5f) << "it still jumped";
}

TEST_F(ShotActionsTest, ATeleportWithNoCellInTheBandStaysAndStillCleansUp) {
    PlayerForm* pawn = Pawn(TeamID::TeamA, 0);
    // No cell of the pitch is 1000 m from the goal, so the search finds no candidate at all.
    settings->teleportMinDistToGoal = 1000.0f;
    Place(*pawn, {0, 0, 0});
    Frames(1);
    pawn->blackboard->cooldownSuper = 0.0f;
    ASSERT_TRUE(superTeleport.CanExecuteForForm(*pawn));
    Start<FormAction_SuperTeleport>(*pawn);
    EXPECT_EQ(FramesUntilEnded(*pawn), 0);
    EXPECT_LT(glm::length(pawn->GetTransform()->GetPosition()), 0.05f);
    // The full cool-down is charged even though the pawn went nowhere, and the steal protection
    // and the movement lock are lifted as after a real jump.
    EXPECT_FLOAT_EQ(pawn->blackboard->cooldownSuper, settings->superTeleportCooldown.GetValue(1));
    EXPECT_TRUE(pawn->blackboard->canBallBeStolen);
    EXPECT_TRUE(pawn->blackboard->canMove);
    EXPECT_FALSE(superTeleport.CanExecuteForForm(*pawn)) << "its cool-down runs";
}

}  // namespace
}  // namespace FormActionTests
