// The pass actions on real pawns: which teammate each kind picks, how it
// kicks (ground, lobbed, banked off a side wall), what a pass without a
// receiver does, and that the pawn is released however the pass ends.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "match/arena/Arena.h"
#include "match/ball/Ball.h"
#include "match/players/formactions/pass/FormAction_PassToClosest.h"
#include "match/players/formactions/pass/FormAction_PassToOffensive.h"
#include "match/players/formactions/pass/FormAction_PassToOffensiveOpen.h"
#include "match/players/formactions/pass/FormAction_PassToOffensiveOpenOverhead.h"
#include "match/players/formactions/pass/FormAction_PassToOffensiveOpenRicochet.h"
#include "match/players/formactions/pass/FormAction_PassToOffensiveOverhead.h"
#include "match/players/formactions/pass/FormAction_PassToOffensiveRicochet.h"
#include "match/players/formactions/pass/FormAction_PassToSafest.h"
#include "match/players/formactions/pass/FormAction_PassToSafestRicochet.h"
#include "match/players/formactions/general/FormAction_Idle.h"
#include "match/ricochet/RicochetHelper.h"
#include "tests/match/formactions/PassFixture.h"

namespace FormActionTests {
namespace {

using namespace TARN::Player::Actions;
using BallState = TARN::BallLogic::Ball::BallState;

// Compares axis by axis, so the tolerance applies to x, y and z separately and a failure names the
// axis that is off.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Lets the case tables name a pass action as plain data; Start turns the value into the matching
// archetype. SCOPED_TRACE prints it as an integer in one test, counted from Closest = 0, so
// OffensiveOverhead shows as 4.
enum class Kind {
    Closest,
    Offensive,
    OffensiveOpen,
    Safest,
    OffensiveOverhead,
    OffensiveOpenOverhead,
    OffensiveRicochet,
    OffensiveOpenRicochet,
    SafestRicochet,
};

// Holds one archetype per Kind and builds small layouts around a passer. Layouts are written as if
// team A attacked +x; SetUp finds the real direction once and Pawn mirrors x to suit. Table tests
// build, run and Clear a layout per row, so rows share the match but no pawns, marks or records.
class PassActionsTest : public PassFixture {
protected:
    // Runs a fresh archetype of `kind` on the passer.
    FormAction* Start(Kind kind, PlayerForm* passer) {
        // There is no default label, so the compiler can warn when a Kind is added without a case.
        // The null return after the switch is reached just by a value outside the enum.
        switch (kind) {
            case Kind::Closest:
                return Run(passer, closest, "FormAction_PassToClosest");
            case Kind::Offensive:
                return Run(passer, offensive, "FormAction_PassToOffensive");
            case Kind::OffensiveOpen:
                return Run(passer, offensiveOpen, "FormAction_PassToOffensiveOpen");
            case Kind::Safest:
                return Run(passer, safest, "FormAction_PassToSafest");
            case Kind::OffensiveOverhead:
                return Run(passer, offensiveOverhead, "FormAction_PassToOffensiveOverhead");
            case Kind::OffensiveOpenOverhead:
                return Run(passer, offensiveOpenOverhead, "FormAction_PassToOffensiveOpenOverhead");
            case Kind::OffensiveRicochet:
                return Run(passer, offensiveRicochet, "FormAction_PassToOffensiveRicochet");
            case Kind::OffensiveOpenRicochet:
                return Run(passer, offensiveOpenRicochet, "FormAction_PassToOffensiveOpenRicochet");
            case Kind::SafestRicochet:
                return Run(passer, safestRicochet, "FormAction_PassToSafestRicochet");
        }
        return nullptr;
    }

    // +1 when team A attacks the goal at +x, else -1: layouts are written
    // for +x and mirrored.
    float AttackSign() {
        // The arena is asked through a pawn, so a temporary one is made at the centre and cleared
        // again before the test's own layout. It uses MakePawn directly because sign is not known
        // yet.
        PlayerForm* probe = MakePawn(TeamID::TeamA, {0, 0, 0});
        const float sign = game->arena()->GetOppositeGoalPosition(*probe).x > 0 ? 1.0f : -1.0f;
        Clear();
        return sign;
    }

    // Mirrors x alone and leaves z as written, so north and south mean the same whichever way team
    // A attacks. With sign -1, a spot of (15, -6) becomes (-15, 0, -6).
    PlayerForm* Pawn(TeamID side, float x, float z) { return MakePawn(side, {sign * x, 0, z}); }

    // A fatal assertion in a helper returns from the helper, not from the test, so after a failed
    // attach the test body still runs on and may report follow-up failures.
    void GiveBall(PlayerForm* form) { ASSERT_TRUE(game->ball()->AttachToPlayer(form)); }

    // Every pawn out of the scene and the teams, the ball back on its spot.
    void Clear() {
        // The ball lets go of its holder first, while that pawn still exists, and is then reset.
        game->ball()->AttachToPlayer(nullptr);
        game->ball()->ResetForKickOff();
        for (TeamID side : {TeamID::TeamA, TeamID::TeamB}) {
            auto& pawns = game->GetTeamByType(side)->activeDudAzezi;
            // The list is emptied after the loop, not during it, because the loop is walking that
            // same list; leaving it filled would keep pointers to destroyed pawns in the team.
            for (PlayerForm* pawn : pawns) Engine::DestroyImmediate(pawn->GetGameObject());
            pawns.clear();
        }
        // The tests compare marked and records as wholes, so an entry left from one table row
        // would fail the next.
        current = nullptr;
        marked.clear();
        records.clear();
        // Brings the physics scene up to date with the removals before another layout is placed.
        Engine::Physics::SyncTransforms();
    }

    // True when the ball is travelling from a pass and the pass is credited to this very pawn. The
    // info is tested before it is read, since there may be none.
    bool Kicked(PlayerForm* passer) {
        const auto& info = game->ball()->passInfo();
        return game->ball()->state == BallState::FromPass && info && info->form.Get() == passer;
    }

    // Holds +1 until SetUp has measured it, so Pawn must not be used before then.
    float sign = 1.0f;
    // The archetypes are members so that they outlast every action a test starts from them, and so
    // that a test can also hand one to the selection seam itself.
    FormAction_PassToClosest closest;
    FormAction_PassToOffensive offensive;
    FormAction_PassToOffensiveOpen offensiveOpen;
    FormAction_PassToSafest safest;
    FormAction_PassToOffensiveOverhead offensiveOverhead;
    FormAction_PassToOffensiveOpenOverhead offensiveOpenOverhead;
    FormAction_PassToOffensiveRicochet offensiveRicochet;
    FormAction_PassToOffensiveOpenRicochet offensiveOpenRicochet;
    FormAction_PassToSafestRicochet safestRicochet;

    void SetUp() override {
        // The base set-up must come first: AttackSign needs the match and its arena to exist.
        PassFixture::SetUp();
        // Set on the archetype before any Start, so that each run of the safest pass begins with
        // it.
        safest._playersMask = 1 << 1;  // pawns block a lane
        sign = AttackSign();
    }
};

// A ground position in layout terms, before Pawn mirrors x; height is left out because pawns are
// placed at 0.
struct Spot {
    float x, z;
};

// The expected receivers follow from the distances. Closest: the mates are about 7.2, 3.6 and 13 m
// away, so index 1. Offensive open: the opponent is 5 m from the first mate but 15 m from the
// second. Safest: the opponent at (7, 0) stands on the line to (15, 0) and 5.6 m off the line to
// (6, 8).
TEST_F(PassActionsTest, GroundPassesPickTheirReceiverAndKickAlongTheGroundToHim) {
    // Layouts for a passer at the origin attacking +x; `receiver` indexes mates.
    const struct {
        const char* name;
        Kind kind;
        std::vector<Spot> mates, opponents;
        int receiver;
    } cases[] = {
        {"closest: the nearest teammate", Kind::Closest, {{6, 4}, {-3, 2}, {12, -5}}, {}, 1},
        {"offensive: the teammate nearest the opposite goal",
         Kind::Offensive,
         {{5, 2}, {15, -6}, {10, 0}},
         {},
         1},
        {"offensive: a tie goes to the earlier teammate", Kind::Offensive, {{15, -6}, {15, 6}}, {}, 0},
        {"offensive open: a pressed teammate is passed over",
         Kind::OffensiveOpen,
         {{15, -6}, {3, 8}},
         {{15, -1}},
         1},
        {"safest: a teammate behind an opponent is passed over",
         Kind::Safest,
         {{15, 0}, {6, 8}},
         {{7, 0}},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerForm* passer = Pawn(TeamID::TeamA, 0, 0);
        std::vector<PlayerForm*> mates;
        // Mates are created in table order, which keeps the receiver index valid and gives
        // "earlier teammate" its meaning in the tie row.
        for (const Spot& s : c.mates) mates.push_back(Pawn(TeamID::TeamA, s.x, s.z));
        for (const Spot& s : c.opponents) Pawn(TeamID::TeamB, s.x, s.z);
        Settle();
        GiveBall(passer);
        PlayerForm* receiver = mates[static_cast<std::size_t>(c.receiver)];

        FormAction* pass = Start(c.kind, passer);
        ASSERT_NE(pass, nullptr);
        // With a receiver found the pass is still running after Start; without one it would
        // already have ended, as the next test shows.
        EXPECT_FALSE(pass->isTerminated);
        RunUntilKicked();

        EXPECT_TRUE(Kicked(passer));
        // Comparing the whole list checks two things at once: the right pawn was marked, and
        // nobody else was, nor the same pawn twice.
        ASSERT_EQ(marked, std::vector<PlayerForm*>{receiver});
        EXPECT_EQ(markSeconds, settings->receivePassLookDirectionTimeLimit);
        const glm::vec3 toReceiver =
            receiver->GetTransform()->GetPosition() - passer->GetTransform()->GetPosition();
        // Both pawns are placed at the same height, so this direction has no upward part, which is
        // what makes it a ground pass.
        ExpectNear(passer->blackboard->passDirection, glm::normalize(toReceiver));
        EXPECT_TRUE(RunUntilEnded());
        EXPECT_TRUE(passer->blackboard->canMove);
        // A pass that was kicked leaves no record here; the record belongs to the attempt that
        // finds no receiver.
        EXPECT_TRUE(records.empty());
        Clear();
    }
}

// Covers both ways to have no receiver: teammates who are all rejected, and no teammates at all.
TEST_F(PassActionsTest, AGroundPassWithoutAReceiverEndsAtOnceWithAMoodPenaltyAndARecord) {
    const struct {
        const char* name;
        Kind kind;
        bool withMates;
        // The holder decides the expected success flag, although no row makes a pass: the passer
        // holding the ball gives true, an opponent or nobody gives false.
        char holder;  // 'P' passer, 'O' opponent, '-' nobody
        bool success;
    } cases[] = {
        {"every teammate pressed, the team keeps the ball", Kind::OffensiveOpen, true, 'P', true},
        {"every teammate pressed, an opponent has the ball", Kind::OffensiveOpen, true, 'O', false},
        {"no teammate at all, the ball free", Kind::Closest, false, '-', false},
        {"no teammate for the lane test", Kind::Safest, false, 'P', true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerForm* passer = Pawn(TeamID::TeamA, 0, 0);
        PlayerForm* opponent = Pawn(TeamID::TeamB, 14, 4);
        if (c.withMates) {
            Pawn(TeamID::TeamA, 10, 0);  // 5.7 m from the opponent
            Pawn(TeamID::TeamA, 20, 0);  // 7.2 m
        }
        Settle();
        if (c.holder == 'P') GiveBall(passer);
        if (c.holder == 'O') GiveBall(opponent);
        // Null in the row where the ball is free, so the later comparison also proves that nobody
        // picked it up.
        PlayerForm* holderBefore = game->ball()->possessingPlayer.Get();
        const float moodBefore = passer->blackboard->temperamentalMood;

        FormAction* pass = Start(c.kind, passer);

        ASSERT_NE(pass, nullptr);
        // Checked without running a frame, because the pass has to end inside Start itself.
        EXPECT_TRUE(pass->isTerminated);
        EXPECT_FALSE(pass->routine().IsRunning());
        EXPECT_FLOAT_EQ(passer->blackboard->temperamentalMood,
                        moodBefore + settings->temperamentalPassErrorAddition);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].eventID, "pass");
        EXPECT_EQ(records[0].actionID, pass->GetName());
        EXPECT_EQ(records[0].wasSuccessful, c.success);
        EXPECT_TRUE(marked.empty());
        EXPECT_TRUE(passer->blackboard->canMove);
        // Gives a delayed kick a few frames to show up before the holder is compared.
        Frames(3);
        EXPECT_EQ(game->ball()->possessingPlayer.Get(), holderBefore) << "no kick";
        Clear();
    }
}

// Guards against one hopeless pass being punished again on every decision while the controller
// keeps choosing it.
TEST_F(PassActionsTest, AFailedGroundPassChosenAgainIsTheSameAttemptUntilAnotherActionRuns) {
    PlayerForm* passer = Pawn(TeamID::TeamA, 0, 0);
    Pawn(TeamID::TeamB, 14, 4);
    Pawn(TeamID::TeamA, 10, 0);  // both teammates pressed
    Pawn(TeamID::TeamA, 20, 0);
    Settle();
    GiveBall(passer);
    const float moodBefore = passer->blackboard->temperamentalMood;
    FormAction* failed = Start(Kind::OffensiveOpen, passer);
    // Also covers a null result, so the later comparison with currentAction is against a real
    // action.
    ASSERT_TRUE(failed && failed->isTerminated);
    FormAction_Idle idle;
    idle.SetName("FormAction_Idle");
    idle.isEnabled = true;
    idle.canBeInterrupted = true;
    list.actions.push_back(&idle);
    // Runs after idle has joined the list, so the controller is initialised with both actions
    // present. The failed pass is still expected to be current afterwards.
    current->Initialize(*passer);

    // The forced decisions that follow pick the same pass while nothing changes.
    FormAction* pick = &offensiveOpen;
    // The lambda captures pick by reference, so assigning to pick below changes the next choice
    // without installing the seam again.
    FormAction::seams.selectBestAction = [&pick](PlayerForm&) { return pick; };
    // If each choice counted as a new attempt, five turns would bring the records to six and the
    // penalty to six times its size.
    for (int turn = 0; turn < 5; ++turn) {
        current->SelectAndRunAction();
        Frames(1);
    }
    EXPECT_EQ(current->currentAction(), failed);
    EXPECT_EQ(records.size(), 1u);
    const float penalty = settings->temperamentalPassErrorAddition;
    EXPECT_FLOAT_EQ(passer->blackboard->temperamentalMood, moodBefore + penalty);

    // Another action in between makes the next pick a new attempt.
    pick = &idle;
    // Idle becomes the current action here, which ends the run of repeats. Choosing the pass again
    // then fails afresh and adds a second record and a second penalty.
    current->SelectAndRunAction();
    pick = &offensiveOpen;
    current->SelectAndRunAction();
    EXPECT_EQ(records.size(), 2u);
    EXPECT_FLOAT_EQ(passer->blackboard->temperamentalMood, moodBefore + 2 * penalty);
}

// Needs no match, since both helpers are static and work on plain numbers.
TEST(LobAngleTest, FallsFromStraightUpToFortyFiveAtThirtyMetresAndNeverKicksDown) {
    // The expected values follow 90 - 45 * (distance / 30) ^ anglePow, held at 0 from below. At 45
    // m with power 1 that is 90 - 67.5 = 22.5; at 15 m with power 1.8 about 77.1; at 60 m the raw
    // result is negative, so 0.
    const struct {
        float distance, anglePow, degrees;
    } cases[] = {
        {0, 1.8f, 90},     {30, 1.8f, 45},      {15, 1.8f, 45 + 45 * (1 - std::pow(0.5f, 1.8f))},
        {45, 1.0f, 22.5f}, {44.5f, 1.8f, 0.0f},  // (44.5 / 30) ^ 1.8 just over 2: would point below the
                                                 // horizon
        {60, 1.8f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        EXPECT_NEAR(FormAction_OverheadPass_Base::LobAngle(c.distance, c.anglePow), c.degrees, 1e-3f);
    }
    // Two axis directions and one diagonal, (0.6, 0, -0.8), all level and of unit length.
    for (const glm::vec3 t : {glm::vec3(0, 0, 1), glm::vec3(-1, 0, 0), glm::normalize(glm::vec3(3, 0, -4))}) {
        const glm::vec3 k = FormAction_OverheadPass_Base::PitchUp(t, 30);
        // The arcsine of y gives the pitch because the result has unit length; 30 degrees means y
        // = 0.5. The next check flattens the vector and compares its heading with the original.
        EXPECT_NEAR(glm::degrees(std::asin(k.y)), 30, 1e-3f);
        EXPECT_NEAR(glm::dot(glm::normalize(glm::vec3(k.x, 0, k.z)), t), 1, 1e-5f) << "no turn sideways";
    }
}

// At exactly 30 m the distance ratio is 1, and 1 to any power is 1, so 45 degrees is expected
// whatever exponent the archetype carries.
TEST_F(PassActionsTest, ALobToATeammateThirtyMetresAwayLeavesAtFortyFiveDegrees) {
    PlayerForm* passer = Pawn(TeamID::TeamA, -15, -2);
    Pawn(TeamID::TeamA, -20, 6);  // further from the goal
    PlayerForm* receiver = Pawn(TeamID::TeamA, 15, -2);
    Settle();
    GiveBall(passer);

    FormAction* lob = Start(Kind::OffensiveOverhead, passer);
    // Holds straight after Start, before a frame has run.
    EXPECT_FALSE(passer->blackboard->canMove) << "a lob stops the pawn";
    RunUntilKicked();

    EXPECT_TRUE(Kicked(passer));
    EXPECT_EQ(marked, std::vector<PlayerForm*>{receiver});
    const glm::vec3 k = passer->blackboard->passDirection;
    EXPECT_NEAR(glm::degrees(std::asin(k.y)), 45, 0.05f);
    // Multiplying by sign undoes the mirroring, so the check reads "toward the attacked goal" on
    // either side. Passer and receiver share z = -2, hence no sideways part.
    EXPECT_GT(k.x * sign, 0.0f);
    EXPECT_NEAR(k.z, 0.0f, 1e-3f);
    EXPECT_TRUE(RunUntilEnded());
    EXPECT_TRUE(lob->isTerminated);
    EXPECT_TRUE(passer->blackboard->canMove);
}

// The sums in the row names match 10 minus the distance for each opponent within 10 m of a mate.
// In the first row (12, 0) is 2 m from the first mate, giving 8; the other two are 5 and 6 m from
// the second, giving 5 + 4 = 9, so the first wins. In the second row the less advanced mate wins,
// so pressure outweighs position.
TEST_F(PassActionsTest, TheOpenLobGoesToTheLeastPressedTeammate) {
    const struct {
        const char* name;
        std::vector<Spot> opponents;
        int receiver;
    } cases[] = {
        // Mates at (10, 0) and (-10, 5).
        {"8 against 5 + 4", {{12, 0}, {-10, 10}, {-16, 5}}, 0},
        {"9 against 8", {{11, 0}, {-8, 5}}, 1},
        {"equal pressure keeps the earlier", {{12, 0}, {-10, 7}}, 0},
        {"opponents beyond 10 m add nothing", {{25, 0}, {-10, -8}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerForm* passer = Pawn(TeamID::TeamA, 0, -5);
        const std::vector<PlayerForm*> mates{Pawn(TeamID::TeamA, 10, 0), Pawn(TeamID::TeamA, -10, 5)};
        for (const Spot& s : c.opponents) Pawn(TeamID::TeamB, s.x, s.z);
        Settle();
        // The downcast relies on Start mapping this Kind to that class. A null stays null through
        // the cast, so the assertion below still catches it.
        auto* lob =
            static_cast<FormAction_PassToOffensiveOpenOverhead*>(Start(Kind::OffensiveOpenOverhead, passer));
        ASSERT_NE(lob, nullptr);
        // Asks the search directly, so this test needs neither the ball nor a kick.
        EXPECT_EQ(lob->FindMostOpenTeammate(), mates[static_cast<std::size_t>(c.receiver)]);
        Clear();
    }
}

// Passer and receivers share z = 3, so a bank touches the wall halfway between them: at x = 0 for
// O and x = 6 for A. The way back to A runs from x = 6 to 20 and meets the blocker at 13.1, while
// the path to O stays between -8 and 8.
TEST_F(PassActionsTest, BankedPassesAimAtTheReceiversMirrorImageBehindTheNearerWall) {
    // Passer north of the line. O's rebound path is open; A is further up
    // the pitch and X, when there, stands on A's path back from the wall.
    const Spot passerAt{-8, 3}, openAt{8, 3}, advancedAt{20, 3}, blockerAt{13.1f, 8};
    const char* const noOpenOffensive =
        "No player is open for ricochet passing to offensive teammate. Choosing a random teammate instead";
    const char* const noOpenSafe =
        "No player is open for safe ricochet passing. Choosing a random teammate instead";
    const struct {
        const char* name;
        Kind kind;
        // openFirstInTeam sets the creation order of O and A. With both open and O first, the
        // safest pass takes O and the offensive open one takes A, which separates team order from
        // advancement.
        bool withOpen, openFirstInTeam, withBlocker;
        char receiver;             // 'O' or 'A'
        const char* fallbackLine;  // logged when nobody is open
    } cases[] = {
        {"offensive banks to the most advanced even when blocked", Kind::OffensiveRicochet, true, false, true,
         'A', nullptr},
        {"offensive open skips the blocked advanced teammate", Kind::OffensiveOpenRicochet, true, false, true,
         'O', nullptr},
        {"offensive open takes the most advanced open one", Kind::OffensiveOpenRicochet, true, true, false,
         'A', nullptr},
        {"safest takes the first open one in team order", Kind::SafestRicochet, true, true, false, 'O',
         nullptr},
        {"offensive open with nobody open: a random teammate", Kind::OffensiveOpenRicochet, false, false,
         true, 'A', noOpenOffensive},
        {"safest with nobody open: a random teammate", Kind::SafestRicochet, false, false, true, 'A',
         noOpenSafe},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerForm* passer = Pawn(TeamID::TeamA, passerAt.x, passerAt.z);
        // Stays null in the rows without O; those rows expect A, who is then the sole teammate, so
        // even the random choice has one possible result.
        PlayerForm* open = nullptr;
        PlayerForm* advanced = nullptr;
        if (c.withOpen && c.openFirstInTeam) open = Pawn(TeamID::TeamA, openAt.x, openAt.z);
        advanced = Pawn(TeamID::TeamA, advancedAt.x, advancedAt.z);
        if (c.withOpen && !c.openFirstInTeam) open = Pawn(TeamID::TeamA, openAt.x, openAt.z);
        if (c.withBlocker) Pawn(TeamID::TeamB, blockerAt.x, blockerAt.z);
        Settle();
        GiveBall(passer);
        PlayerForm* receiver = c.receiver == 'O' ? open : advanced;
        // Earlier rows may have logged the same line, so the test compares the count before and
        // after instead of looking for the line once.
        const std::size_t linesBefore = c.fallbackLine ? CountLog(Engine::LogType::Info, c.fallbackLine) : 0;

        Start(c.kind, passer);
        EXPECT_FALSE(passer->blackboard->canMove) << "a banked pass stops the pawn";
        RunUntilKicked();

        EXPECT_TRUE(Kicked(passer));
        ASSERT_EQ(marked, std::vector<PlayerForm*>{receiver});
        // The helper supplies the direction expected for this receiver, and the check after it
        // fixes the wall: from z = 3 the north wall, at positive z, is the nearer one.
        ExpectNear(passer->blackboard->passDirection,
                   RicochetHelper::CalculateRicochetDirection(passer->GetTransform()->GetPosition(),
                                                              receiver->GetTransform()->GetPosition()));
        EXPECT_GT(passer->blackboard->passDirection.z, 0.0f) << "toward the north wall";
        if (c.fallbackLine) {
            EXPECT_EQ(CountLog(Engine::LogType::Info, c.fallbackLine), linesBefore + 1);
        }
        EXPECT_TRUE(RunUntilEnded());
        EXPECT_TRUE(passer->blackboard->canMove);
        Clear();
    }
}

// Two causes are covered: nobody to pass to, and a teammate present but no wall to bank off.
TEST_F(PassActionsTest, LobsAndBanksWithoutAReceiverOrAWallEndWithoutAKick) {
    const struct {
        const char* name;
        Kind kind;
        bool withMate, withWalls;
        // Null means the log is not checked for that row, not that it must stay empty.
        const char* error;  // logged, or null
    } cases[] = {
        {"offensive lob, no teammate", Kind::OffensiveOverhead, false, true, "No offensive player has found"},
        {"open lob, no teammate", Kind::OffensiveOpenOverhead, false, true, nullptr},
        {"offensive bank, no teammate", Kind::OffensiveRicochet, false, true,
         "No offensive player has found"},
        {"safest bank, no teammate", Kind::SafestRicochet, false, true, nullptr},
        {"offensive bank, no wall", Kind::OffensiveRicochet, true, false,
         "Couldn't find any wall when raycasting"},
        {"open bank, no wall", Kind::OffensiveOpenRicochet, true, false,
         "Couldn't find any wall when raycasting"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The walls go before the layout is settled, so the pass starts in a scene without them.
        // The pointers are reset because the objects are gone.
        if (!c.withWalls) {
            Engine::DestroyImmediate(southWall);
            Engine::DestroyImmediate(northWall);
            southWall = northWall = nullptr;
        }
        PlayerForm* passer = Pawn(TeamID::TeamA, 0, 3);
        if (c.withMate) Pawn(TeamID::TeamA, 10, 3);
        Settle();
        GiveBall(passer);
        const std::size_t errorsBefore = c.error ? CountLog(Engine::LogType::Error, c.error) : 0;

        Start(c.kind, passer);

        // The argument bounds the wait, so a pass that hangs fails here instead of stalling the
        // run.
        EXPECT_TRUE(RunUntilEnded(20)) << "the pass must end, not hang";
        EXPECT_EQ(game->ball()->possessingPlayer.Get(), passer) << "no kick";
        // Stays empty even where a teammate exists but the wall is missing: nobody is told to
        // expect a ball that is not coming.
        EXPECT_TRUE(marked.empty());
        EXPECT_TRUE(passer->blackboard->canMove);
        if (c.error) {
            EXPECT_EQ(CountLog(Engine::LogType::Error, c.error), errorsBefore + 1);
        }
        Clear();
        // Puts both walls back, centred half a metre beyond the wall face, so the next row starts
        // from the usual field.
        if (!c.withWalls) {
            southWall = Wall("FieldWall_South", -kWallFaceZ - 0.5f);
            northWall = Wall("FieldWall_North", kWallFaceZ + 0.5f);
            Frames(1);
        }
    }
}

// Takes one ground, one lobbed and one banked pass. The teammate gives each a receiver, since
// without one the pass would end by itself and there would be nothing to interrupt.
TEST_F(PassActionsTest, APassEndedBeforeItsRoutineFinishesReleasesThePawn) {
    for (Kind kind : {Kind::Closest, Kind::OffensiveOverhead, Kind::OffensiveRicochet}) {
        SCOPED_TRACE(static_cast<int>(kind));
        PlayerForm* passer = Pawn(TeamID::TeamA, -8, 3);
        Pawn(TeamID::TeamA, 8, 3);
        Settle();
        GiveBall(passer);
        FormAction* pass = Start(kind, passer);
        Frames(1);
        // Confirms that the pass is still under way and holding the pawn after one frame;
        // otherwise the release below would prove nothing.
        ASSERT_FALSE(pass->isTerminated);
        EXPECT_FALSE(passer->blackboard->canMove);

        current->Terminate();  // as when the controller replaces it

        // The action is read after Terminate, so the object has to outlive its own termination.
        EXPECT_TRUE(pass->isTerminated);
        EXPECT_TRUE(passer->blackboard->canMove);
        Clear();
    }
}

}  // namespace
}  // namespace FormActionTests
