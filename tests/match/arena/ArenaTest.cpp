// The arena: choosing the arena and its skin, the goal event's side mapping,
// the goal geometry and the bounds box, on the packaged arena template.
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/physics/components/Rigidbody.h"
#include "match/arena/Arena.h"
#include "match/ball/Ball.h"
#include "match/ball/GoalTrigger.h"
#include "tests/match/arena/ArenaFixture.h"

namespace ArenaTests {
namespace {

using QEL::AI::Game::GameMode;
using QEL::AI::Teams::TeamID;
using TARN::Arenas::Arena;
using TARN::Game::MatchOrientation;

// Adds one helper to the fixture. The tests get their arena before it is initialized, so a test
// can set the selected arena or swap the catalogue first. The fixture resets the global selection
// around each test, so a choice made in one does not carry into the next.
class ArenaTest : public ArenaFixture {
protected:
    // Returns null when the template is missing (Make has then already recorded a failure) or when
    // its root has no Arena, so callers assert before use. Initialize is left to the caller.
    Arena* MakeArena() {
        Engine::GameObject* root = Make("Match/Arena");
        return root ? root->GetComponent<Arena>() : nullptr;
    }
};

TEST(ArenaGoalSide, GoalOwnerIsCorrectedForTheOrientation) {
    struct Case {
        TeamID owner;
        MatchOrientation orientation;
        TeamID reported;
    };
    // Standard returns the owner unchanged and Flipped swaps A and B. TeamNone has no opposite
    // side, so it must survive both orientations.
    const Case cases[] = {
        {TeamID::TeamA, MatchOrientation::Standard, TeamID::TeamA},
        {TeamID::TeamB, MatchOrientation::Standard, TeamID::TeamB},
        {TeamID::TeamA, MatchOrientation::Flipped,
         TeamID::TeamB},  // after half time team A's old goal is B's
        {TeamID::TeamB, MatchOrientation::Flipped, TeamID::TeamA},
        {TeamID::TeamNone, MatchOrientation::Standard, TeamID::TeamNone},
        {TeamID::TeamNone, MatchOrientation::Flipped, TeamID::TeamNone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Arena::CorrectForOrientation(c.owner, c.orientation), c.reported)
            << static_cast<int>(c.owner) << " " << static_cast<int>(c.orientation);
}

TEST_F(ArenaTest, GameplayWithoutASelectedArenaPlaysTheFirstAndWarns) {
    Arena* arena = MakeArena();
    ASSERT_NE(arena, nullptr);
    arena->Initialize();

    // The fixture leaves the mode at Gameplay with nothing selected, which is the case that falls
    // back. The exact count also catches a warning that is repeated.
    EXPECT_EQ(CountLog(Engine::LogType::Warning, "No arena selected. Defaulting to Arena_01"), 1u);
    // The fallback is written back to the global selection, so code that reads it later sees the
    // arena really in play.
    ASSERT_TRUE(TARN::GlobalData::SelectedArena.has_value());
    EXPECT_EQ(TARN::GlobalData::SelectedArena->skinId, "01");
    // The skin sits at the container's origin.
    Engine::GameObject* skin = arena->skinInstance();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->GetTransform()->GetParent()->GetGameObject()->GetName(), "Skin");
    EXPECT_EQ(skin->GetTransform()->GetLocalPosition(), glm::vec3(0.0f));
}

TEST_F(ArenaTest, ChoiceOfArenaByMode) {
    TARN::ArenaData catalogue;
    catalogue.arenas = {{"Arena_01", "Arena_01", "01"}, {"Arena_03", "Arena_03", "03"}};
    const std::optional<TARN::ArenaItem> third = catalogue.arenas[1];

    // The selection counts in Gameplay. With Arena_03 selected, Evaluation and Training still get
    // the first catalogue entry, skin 01.
    EXPECT_EQ(Arena::ChooseArena(catalogue, GameMode::Gameplay, third)->skinId, "03");
    EXPECT_EQ(Arena::ChooseArena(catalogue, GameMode::Evaluation, third)->skinId, "01");
    EXPECT_EQ(Arena::ChooseArena(catalogue, GameMode::Training, third)->skinId, "01");
    // An empty catalogue gives null even with an arena selected, so a caller must check before
    // dereferencing the result.
    EXPECT_EQ(Arena::ChooseArena(TARN::ArenaData{}, GameMode::Gameplay, third), nullptr);
    EXPECT_EQ(CountLog(Engine::LogType::Warning, "No arena selected"), 0u);
}

TEST_F(ArenaTest, SelectedArenaGetsItsOwnSkin) {
    // Must be set before Initialize, which is where the arena and its skin are chosen.
    TARN::GlobalData::SelectedArena = TARN::ArenaItem{"Arena_03", "Arena_03", "03"};
    Arena* arena = MakeArena();
    ASSERT_NE(arena, nullptr);
    arena->Initialize();
    ASSERT_NE(arena->skinInstance(), nullptr);
    EXPECT_NE(arena->skinInstance()->GetName().find("03"), std::string::npos)
        << arena->skinInstance()->GetName();
    EXPECT_EQ(CountLog(Engine::LogType::Warning, "No arena selected"), 0u);
}

TEST_F(ArenaTest, MissingSkinStopsTheMatch) {
    // With nothing selected the first entry is taken, and here that is the sole one, whose skinId
    // matches no bundle.
    SetResource("Test/NoSkinArenas",
                {{"type", "ArenaData"},
                 {"fields",
                  {{"arenas", {{{"internalName", "Nowhere"}, {"uniqueId", "x"}, {"skinId", "missing"}}}}}}});
    Arena* arena = MakeArena();
    ASSERT_NE(arena, nullptr);
    arena->arenaData = Engine::Resources::Load<TARN::ArenaData>("Test/NoSkinArenas");
    ASSERT_TRUE(arena->arenaData);
    // Caught by hand instead of with EXPECT_THROW so that the text can be checked too: it names
    // the skinId ("missing"), not the internalName ("Nowhere").
    try {
        arena->Initialize();
        FAIL() << "a missing skin must stop the set-up";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Can't find bundle object for arena: <missing>.");
    }
    // A set-up that threw must not leave the arena reporting itself as ready.
    EXPECT_FALSE(arena->IsInitialized());
}

TEST_F(ArenaTest, GoalsLieOnTheLineZZeroAtBothEnds) {
    Arena* arena = MakeArena();
    ASSERT_NE(arena, nullptr);
    arena->Initialize();

    const glm::vec3 a = arena->goalTeamAPosition(), b = arena->goalTeamBPosition();
    EXPECT_FLOAT_EQ(a.z, 0.0f);
    EXPECT_FLOAT_EQ(b.z, 0.0f);
    EXPECT_LT(a.x, -20.0f);  // behind team A's goal line
    EXPECT_GT(b.x, 20.0f);
    // The stored distance must agree with the two positions; with the goals beyond x = -20 and x =
    // 20 it is more than 40.
    EXPECT_FLOAT_EQ(arena->distanceBetweenGoals, glm::distance(a, b));
    EXPECT_FLOAT_EQ(arena->goalTriggerArea.y, 6.0f);  // the mouth's width
    EXPECT_GT(arena->goalTriggerArea.x, 0.0f);
    // Left side attacks team B's goal; the right side team A's.
    EXPECT_EQ(arena->GetOppositeGoalPosition(true), b);
    EXPECT_EQ(arena->GetOwnGoalPosition(true), a);
    EXPECT_EQ(arena->GetOppositeGoalPosition(false), a);
}

TEST_F(ArenaTest, BoundsBoxHoldsThePitchUpToTheDome) {
    Arena* arena = MakeArena();
    ASSERT_NE(arena, nullptr);
    arena->Initialize();
    Frames(1);

    struct Case {
        glm::vec3 point;
        bool inside;
    };
    // Height counts as well as x and z: at the centre spot's x and z, y = 11.5 is inside while -2
    // and 13 are outside. The rows pin the box's edges between 19.9 and 21.45 in x, 13.9 and 14.5
    // in z, and 11.5 and 13 at the top.
    const Case cases[] = {
        {{0.0f, 0.25f, 0.0f}, true},     // centre spot
        {{19.9f, 0.25f, 13.9f}, true},   // a corner
        {{0.0f, 11.5f, 0.0f}, true},     // high up under the dome
        {{21.45f, 0.25f, 0.0f}, false},  // lying in a goal
        {{0.0f, 0.25f, 14.5f}, false},   // beyond a side wall
        {{0.0f, -2.0f, 0.0f}, false},    // fallen through the pitch
        {{0.0f, 13.0f, 0.0f}, false},    // over the dome
    };
    for (const Case& c : cases)
        EXPECT_EQ(arena->IsInsideBoundsHorizontally(c.point), c.inside)
            << c.point.x << "," << c.point.y << "," << c.point.z;
}

TEST_F(ArenaTest, BallInAGoalRaisesTheGoalOnceUntilRearmed) {
    Arena* arena = MakeArena();
    ASSERT_NE(arena, nullptr);
    arena->Initialize();
    std::vector<TeamID> goals;
    arena->onGoalScored.AddListener([&](TeamID side) { goals.push_back(side); });

    // Kinematic and without gravity, so the ball stays exactly where SetPosition puts it and the
    // test decides when it is in a goal.
    SetResource("Test/Ball",
                {{"name", "Ball"},
                 {"layer", kBallLayer},
                 {"transform", {{"position", Vec(0, 0.25f, 0)}}},
                 {"components",
                  {{{"type", "Rigidbody"}, {"fields", {{"isKinematic", true}, {"useGravity", false}}}},
                   {{"type", "SphereCollider"}, {"fields", {{"radius", 0.25f}}}},
                   {{"type", "Ball"}}}}});
    Engine::GameObject* ball = Make("Test/Ball");
    ASSERT_NE(ball, nullptr);
    auto* body = ball->GetComponent<Engine::Rigidbody>();
    Frames(2);
    EXPECT_TRUE(goals.empty());

    const glm::vec3 inGoalA = arena->goalTeamAPosition() + glm::vec3(0.0f, 0.5f, 0.0f);
    body->SetPosition(inGoalA);
    Frames(3);
    // An assert, because goals[0] is read next and would be out of range on an empty list.
    ASSERT_EQ(goals.size(), 1u);
    EXPECT_EQ(goals[0], TeamID::TeamA);  // team A's goal, first half: team B scored
    EXPECT_TRUE(ball->GetComponent<TARN::BallLogic::Ball>()->InGoal);

    // Out and in again while disarmed: nothing more.
    body->SetPosition(glm::vec3(0.0f, 0.25f, 0.0f));
    // The ball has to spend frames outside, so that coming back is a fresh entry. The count
    // staying at 1 then shows the disarming, not one unbroken overlap.
    Frames(2);
    body->SetPosition(inGoalA);
    Frames(2);
    EXPECT_EQ(goals.size(), 1u);

    // Re-armed at the next point; the other goal reports team B.
    arena->ReactivateGoalColliders();
    // The ball still lies in team A's goal when the colliders are re-armed. It is moved out before
    // the next frame runs, or that goal could report again and take the place of team B's entry.
    body->SetPosition(glm::vec3(0.0f, 0.25f, 0.0f));
    Frames(2);
    body->SetPosition(arena->goalTeamBPosition() + glm::vec3(0.0f, 0.5f, 0.0f));
    Frames(3);
    ASSERT_EQ(goals.size(), 2u);
    EXPECT_EQ(goals[1], TeamID::TeamB);
}

TEST_F(ArenaTest, GroundShotsGoThroughTheMouthsAndOffTheWalls) {
    Arena* arena = MakeArena();
    ASSERT_NE(arena, nullptr);
    arena->Initialize();
    arena->ReactivateGoalColliders();
    std::vector<TeamID> goals;
    arena->onGoalScored.AddListener([&](TeamID side) { goals.push_back(side); });
    // Unlike the ball of the previous test this one is not set kinematic, so the physics engine
    // carries it and bounces it off the walls.
    SetResource("Test/FreeBall", {{"name", "Ball"},
                                  {"layer", kBallLayer},
                                  {"transform", {{"position", Vec(0, 0.25f, 0)}}},
                                  {"components",
                                   {{{"type", "Rigidbody"}, {"fields", {{"mass", 0.45f}}}},
                                    {{"type", "SphereCollider"}, {"fields", {{"radius", 0.25f}}}},
                                    {{"type", "Ball"}}}}});

    struct Case {
        const char* what;
        glm::vec3 velocity;
        // A running total over the shots, not a count for this one: the third shot misses, so it
        // stays at 2.
        std::size_t goals;  // after the shot
        float minX, maxX;   // where the ball is 5 s later
    };
    // The end line is about 20 m from the centre and the mouth is 6 m wide, so z must be within 3
    // there. Ignoring friction, the second shot arrives after 0.8 s at z = 0.4 and goes in; the
    // third arrives after 1 s at z = 8, wide of the mouth but short of the side wall at about 14.
    const Case cases[] = {
        {"into team B's goal", {25, 0, 0}, 1, 20.0f, 22.6f},
        {"into team A's goal", {-25, 0, 0.5f}, 2, -22.6f, -20.0f},
        {"wide of the mouth, back off the end wall", {20, 0, 8}, 2, -20.0f, 20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A goal disarms the colliders, so they are armed again before the next shot.
        arena->ReactivateGoalColliders();
        Engine::GameObject* ball = Make("Test/FreeBall");
        ASSERT_NE(ball, nullptr);
        Frames(1);
        ball->GetComponent<Engine::Rigidbody>()->SetVelocity(c.velocity);
        Frames(250);
        EXPECT_EQ(goals.size(), c.goals);
        const glm::vec3 at = ball->GetTransform()->GetPosition();
        EXPECT_GT(at.x, c.minX);
        EXPECT_LT(at.x, c.maxX);
        EXPECT_LT(std::abs(at.z), 14.0f);
        // Removed at once, so that a ball lying in a goal cannot score again after the next
        // re-arming or get in the way of the next shot.
        Engine::DestroyImmediate(ball);
    }
    // The event names the goal's owner, not the scorer: the shot towards positive x reports team
    // B.
    EXPECT_EQ(goals, (std::vector<TeamID>{TeamID::TeamB, TeamID::TeamA}));
}

}  // namespace
}  // namespace ArenaTests
