// Bank geometry off the long side walls: the mirror images both walls give,
// the wall contact search, and when a banked path is open.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include <glm/geometric.hpp>

#include "match/MatchStartup.h"
#include "match/ricochet/RicochetHelper.h"
#include "tests/match/formactions/PassFixture.h"

namespace FormActionTests {
namespace {

using TARN::Player::Actions::RicochetHelper;
using TARN::Player::Actions::RicochetWallNotFound;

// The three axes are checked one by one, so a failure names the axis that is off. The default
// tolerance of 1 mm absorbs float rounding.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

using RicochetHelperTest = PassFixture;

// The mirror keeps the target's x, apart from the cast offset, and reflects its z in the face of
// the wall the kicker banks off, z = -14 or z = 14. For the first case the south wall gives -28 -
// 5 = -33, for the second the north wall gives 28 - (-5) = 33. The source only picks the wall and
// starts the direction; it does not change the mirror point.
TEST_F(RicochetHelperTest, BankDirectionAimsAtTheMirrorImageBehindTheKickersWall) {
    const struct {
        const char* name;
        glm::vec3 source, target;
        glm::vec3 mirror;  // expected; the cast offset shifts x by 0.2
    } cases[] = {
        {"kicker south of the goals' line: south wall", {0, 0, -3}, {10, 0, 5}, {10.2f, 0, -33}},
        {"kicker north: north wall", {0, 0, 3}, {-10, 0, -5}, {-9.8f, 0, 33}},
        {"kicker on the line counts as north", {5, 0, 0}, {10, 0, -2}, {10.2f, 0, 30}},
        {"target beyond the kicker on its own side", {0, 0, -10}, {6, 0, -12}, {6.2f, 0, -16}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The two calls are chained as source to wall, then target and wall to mirror point, so
        // this check fails on a wrong wall as well as on a wrong reflection.
        ExpectNear(
            RicochetHelper::GetPlayerProjectOutOfWall(c.target, RicochetHelper::GetWallDirection(c.source)),
            c.mirror);
        // The direction must be a unit vector from the kicker to the mirror point, which agrees
        // with the step checked above.
        ExpectNear(RicochetHelper::CalculateRicochetDirection(c.source, c.target),
                   glm::normalize(c.mirror - c.source));
    }
}

// For the goal the shift is a fixed 28 m in z with no cast offset in x: (40, 0, 0) becomes (40, 0,
// -28) for a kicker at z = -3 and (40, 0, 28) for one at z = 0.
TEST_F(RicochetHelperTest, GoalBankMirrorsTheGoalTwentyEightMetresTowardTheKickersWall) {
    const glm::vec3 goal{40, 0, 0};
    ExpectNear(RicochetHelper::CalculateRicochetDirectionForGoal({0, 0, -3}, goal),
               glm::normalize(glm::vec3(40, 0, -28) - glm::vec3(0, 0, -3)));
    ExpectNear(RicochetHelper::CalculateRicochetDirectionForGoal({0, 0, 0}, goal),
               glm::normalize(glm::vec3(40, 0, 28)));
    // Here the kicker stands exactly on the mirrored goal, so the difference has no length. The
    // result must be a zero vector, as dividing by that length would give NaN.
    EXPECT_EQ(RicochetHelper::CalculateRicochetDirectionForGoal({40, 0, 28}, goal), glm::vec3(0.0f));
}

TEST_F(RicochetHelperTest, NoWallAlongTheCastRaises) {
    // Along the pitch there is no side wall to meet.
    EXPECT_THROW(RicochetHelper::RaycastWall({0, 0.1f, 0}, {1, 0, 0}), RicochetWallNotFound);
    // Without walls the bank direction cannot be worked out at all.
    Engine::DestroyImmediate(southWall);
    // The scene has to drop the destroyed wall's collider before the next cast, or the cast could
    // still meet it.
    Engine::Physics::SyncTransforms();
    try {
        // A kicker at z = -3 banks off the south wall, the one just destroyed. The north wall
        // still stands but must not be used in its place.
        RicochetHelper::CalculateRicochetDirection({0, 0, -3}, {5, 0, -3});
        // The try block is used instead of EXPECT_THROW because the message text is checked too.
        // If no exception comes, this line makes the test fail.
        ADD_FAILURE() << "no wall, yet a direction";
    } catch (const RicochetWallNotFound& e) {
        EXPECT_EQ(std::string(e.what()), "Couldn't find any wall when raycasting");
    }
}

TEST_F(RicochetHelperTest, RaycastWallLooksPastPawnsForTheWall) {
    // The pawn at z = 8 stands on the ray between its start at z = 0 and the wall face at z = 14,
    // so taking the first hit would return the pawn.
    PlayerForm* inTheWay = MakePawn(TeamID::TeamB, {0, 0, 8});
    Settle();
    const Engine::RaycastHit hit = RicochetHelper::RaycastWall({0, 0.1f, 0}, {0, 0, 1});
    EXPECT_EQ(hit.GetGameObject(), northWall);
    EXPECT_NEAR(hit.point.z, kWallFaceZ, 1e-3f);
    (void)inTheWay;
}

TEST_F(RicochetHelperTest, ClosestHitSkipsStartOverlapsAndUnfilledEntries) {
    auto hit = [](float distance) {
        Engine::RaycastHit h;
        h.distance = distance;
        h.point = {distance, 0, 0};
        return h;
    };
    // The zero distances at both ends must be passed over although they are the smallest. Among 4,
    // 2 and 2 the answer is 2, and the tie does not matter because both entries are equal.
    const std::array<Engine::RaycastHit, 5> mixed{hit(0), hit(4), hit(2), hit(2), hit(0)};
    const auto best = RicochetHelper::GetClosestHit(mixed);
    ASSERT_TRUE(best);
    EXPECT_EQ(best->distance, 2.0f);
    // Default-built hits stand for a buffer that no cast has written to. The result must then be
    // empty, not a hit at the origin.
    const std::array<Engine::RaycastHit, 3> empty{};
    EXPECT_FALSE(RicochetHelper::GetClosestHit(empty));
}

TEST_F(RicochetHelperTest, APathIsOpenOnlyWhenTheWallComesFirstAndATeammateAfterIt) {
    // Kicker north of the line at x = -8 banks to a spot at x = 8: the ball
    // meets the north wall near x = 0 and comes back down to (8, 3).
    const glm::vec3 kickerAt{-8, 0, 3}, receiverAt{8, 0, 3}, firstLeg{-3.9f, 0, 8.5f};
    const struct {
        const char* name;
        bool receiverIsTeammate;
        bool blockFirstLeg;
        bool open;
    } cases[] = {
        {"teammate at the end of the rebound", true, false, true},
        {"opponent at the end of the rebound", false, false, false},
        {"opponent between kicker and wall", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerForm* kicker = MakePawn(TeamID::TeamA, kickerAt);
        PlayerForm* receiver = MakePawn(c.receiverIsTeammate ? TeamID::TeamA : TeamID::TeamB, receiverAt);
        PlayerForm* blocker = c.blockFirstLeg ? MakePawn(TeamID::TeamB, firstLeg) : nullptr;
        // The pawns must be in the physics scene before the path is cast, or it would look open or
        // empty whatever was placed.
        Settle();
        const glm::vec3 bank = RicochetHelper::CalculateRicochetDirection(kickerAt, receiverAt);
        EXPECT_EQ(RicochetHelper::IsRicochetOpen(*kicker->GetTransform(), bank, TeamID::TeamA), c.open);
        // Each case uses the same spots again, so pawns left over from one case would block or
        // complete the path of the next.
        for (PlayerForm* pawn : {kicker, receiver, blocker})
            if (pawn) Engine::DestroyImmediate(pawn->GetGameObject());
        Engine::Physics::SyncTransforms();
    }
}

// Without a receiver the rebound crosses the pitch and reaches the south wall near x = 20.7,
// within that wall's half length of 23.4 m. It does hit something, but a wall is no teammate, so
// the path stays closed.
TEST_F(RicochetHelperTest, ARebroundIntoNothingButTheOtherWallIsNotOpen) {
    PlayerForm* kicker = MakePawn(TeamID::TeamA, {-8, 0, 3});
    Settle();
    const glm::vec3 bank = RicochetHelper::CalculateRicochetDirection({-8, 0, 3}, {8, 0, 3});
    EXPECT_FALSE(RicochetHelper::IsRicochetOpen(*kicker->GetTransform(), bank, TeamID::TeamA));
}

TEST_F(RicochetHelperTest, AMissingLayerLeavesItsBitOutOfTheMask) {
    std::vector<std::string> names = TARN::Game::MatchLayerNames();
    // The name is emptied and not erased, so the layers after it keep their numbers.
    for (std::string& name : names)
        if (name == RicochetHelper::BOUNDS_LAYER_NAME) name.clear();
    Engine::Physics::DefineLayers(names);
    const Engine::Physics::LayerMask mask = RicochetHelper::playerAndWallLayerMask();
    // The layer table is shared by the whole process. It is restored before the checks, and the
    // last check needs the full table to find the wall layer again.
    Engine::Physics::DefineLayers(TARN::Game::MatchLayerNames());

    EXPECT_EQ(mask, Engine::Physics::LayerMask::FromLayer(1)) << "only PlayerPawn; no stray bit 31";
    EXPECT_EQ(CountLog(Engine::LogType::Error, "Couldn't find layer Wall"), 1u);
    // Asking a second time must give both layers, so a mask worked out while the layer was missing
    // may not be kept.
    EXPECT_EQ(
        RicochetHelper::playerAndWallLayerMask(),
        Engine::Physics::LayerMask::FromLayer(1) | Engine::Physics::LayerMask::FromLayer(kObstacleLayer));
}

}  // namespace
}  // namespace FormActionTests
