// The observation vector the policies were trained on, pinned for a small
// set-up of eight pawns and the ball in a real match: the normalisers, the
// ordering, the flags, the lane counts and the mirroring by side.
#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/physics/components/Physics.h"
#include "match/arena/Arena.h"
#include "match/players/PlayerBlackboard.h"
#include "tests/match/brains/AgentsMatchFixture.h"

namespace AgentTests {
namespace {

class FormPerceptionTest : public AgentsMatchFixture {
protected:
    void SetUp() override {
        AgentsMatchFixture::SetUp();
        game = MakeMatch(GameMode::Evaluation);
        ASSERT_NE(game, nullptr);
        Frames(1);  // the perceptions list their teammates and opponents
        const TARN::Arenas::Arena& arena = *game->arena();
        D = arena.distanceBetweenGoals;
        N = std::sqrt(D * D + 900.0f);
        ownGoalA = arena.goalTeamAPosition();
        oppGoalA = arena.goalTeamBPosition();
        // Team A attacks toward this side of the pitch in the first half.
        g = oppGoalA.x > ownGoalA.x ? 1.0f : -1.0f;
        ASSERT_GT(D, 0.0f);
    }

    PlayerForm* A(int i) { return Pawn(*game, TeamID::TeamA, static_cast<std::size_t>(i)); }
    PlayerForm* B(int i) { return Pawn(*game, TeamID::TeamB, static_cast<std::size_t>(i)); }

    void PlaceBall(const glm::vec3& at) {
        TARN::BallLogic::Ball* ball = game->ball();
        if (auto* body = ball->GetComponent<Engine::Rigidbody>()) body->SetPosition(at);
        ball->GetTransform()->SetPosition(at);
    }
    // One perception step for every pawn, then the teams rank by it.
    void TickAll() {
        Engine::Physics::SyncTransforms();
        for (PlayerForm* form : game->activeForms) Perception(*form)->Tick();
        game->teamA()->SortPlayers();
        game->teamB()->SortPlayers();
    }

    TARNGame* game = nullptr;
    float D = 0.0f, N = 0.0f, g = 1.0f;
    glm::vec3 ownGoalA{0.0f}, oppGoalA{0.0f};
};

TEST_F(FormPerceptionTest, TheObservationVectorMatchesItsTable) {
    const glm::vec3 c(-4.0f * g, 0.0f, 2.0f);  // off the centre, so the positions read
    const glm::vec3 p = c;
    Place(*A(0), p);
    Place(*A(1), c + glm::vec3(-3 * g, 0, 4));              // 5
    Place(*A(2), c + glm::vec3(0, 0, -6));                  // 6
    Place(*A(3), c + glm::vec3(-8 * g, 0, 6));              // 10
    Place(*B(0), c + glm::vec3(6 * g, 0, 8));               // 10
    Place(*B(1), c + glm::vec3(7 * g, 0, 0));               // 7, in the lane to the goal
    Place(*B(2), c + glm::vec3(0, 0, 12));                  // 12
    Place(*B(3), c + glm::vec3(-9 * g, 0, -12));            // 15
    const glm::vec3 ball = c + glm::vec3(3 * g, 0.5f, -4);  // 5 from A0 on the ground
    PlaceBall(ball);
    A(0)->blackboard->cooldownSuper = 2.5f;
    Perception(*A(0))->SetAsPassTarget(1.0f);
    TickAll();

    const std::vector<float> o = Perception(*A(0))->GetObservations();
    ASSERT_EQ(o.size(), 34u);
    // Nearest to the ball: A2 (sqrt 13) for team A, B1 (sqrt 32) for team B.
    const float m = 5.0f, ownNearest = std::sqrt(13.0f), otherNearest = std::sqrt(32.0f);
    const std::vector<std::pair<int, float>> table = {
        {0, glm::distance(p, ownGoalA) / N},
        {1, glm::distance(p, oppGoalA) / N},
        {2, std::abs(p.x - oppGoalA.x) / D},
        {3, 7.0f / N},
        {4, 10.0f / N},
        {5, 12.0f / N},
        {6, 15.0f / N},
        {7, 5.0f / N},
        {8, 6.0f / N},
        {9, 10.0f / N},
        {10, m / N},
        {11, 3.0f / D},
        {12, 4.0f / 30.0f},
        {13, -1.0f},  // the ball is as near as the nearest teammate, not nearer
        {14, 1.0f},
        {15, 0.0f},
        {16, 0.0f},  // one opponent in the lane: 1 / 4 is 0
        {17, 0.0f},
        {18, -1.0f},  // 5 m is beyond the sensing distance
        {19, 0.0f},
        {20, 1.0f},
        {21, p.x / D},
        {22, p.z / 30.0f},
        {23, (m - ownNearest) / m},                // farther than its teammate: positive
        {24, -(otherNearest - m) / otherNearest},  // nearer than the opponent: negative
        {25, 1.0f},                                // nobody holds the ball
        {26, -1.0f},
        {27, -1.0f},
        {28, -1.0f},
        {29, 0.5f},
        {30, 7.0f / N},  // mean teammate distance
        {31, ball.x / D},
        {32, 0.5f / 30.0f},
        {33, ball.z / 30.0f},
    };
    for (const auto& [slot, expected] : table)
        EXPECT_NEAR(o[static_cast<std::size_t>(slot)], expected, 1e-5f) << slot;

    // A team B pawn in the first half reads the x and z slots mirrored;
    // the height and the absolute side flags are not.
    const glm::vec3 b1 = c + glm::vec3(7 * g, 0, 0);
    const std::vector<float> ob = Perception(*B(1))->GetObservations();
    ASSERT_EQ(ob.size(), 34u);
    for (const auto& [slot, expected] :
         std::vector<std::pair<int, float>>{{21, -b1.x / D},
                                            {22, -b1.z / 30.0f},
                                            {31, -ball.x / D},
                                            {32, 0.5f / 30.0f},
                                            {33, -ball.z / 30.0f},
                                            {23, 0.0f},  // it is its side's nearest
                                            {25, 1.0f},
                                            {26, -1.0f}})
        EXPECT_NEAR(ob[static_cast<std::size_t>(slot)], expected, 1e-5f) << "team B slot " << slot;
}

TEST_F(FormPerceptionTest, LaneCountsUseIntegerDivisions) {
    struct Case {
        int teammates, opponents;
        float slot15, slot16, slot17;
    };
    const glm::vec3 start(-10.0f * g, 0.0f, 0.0f);
    const glm::vec3 along = glm::normalize(glm::vec3(oppGoalA.x - start.x, 0.0f, oppGoalA.z - start.z));
    PlaceBall({0.0f, 0.25f, 25.0f});
    for (const Case c : {Case{3, 0, 1, 0, 0}, Case{2, 0, 0, 0, 0}, Case{0, 4, 0, 1, 0}, Case{0, 3, 0, 0, 0},
                         Case{3, 4, 1, 1, 1}, Case{3, 3, 1, 0, 0}}) {
        Place(*A(0), start);
        int inLane = 0, parked = 0;
        auto put = [&](PlayerForm& form, bool lane) {
            if (lane)
                Place(form, start + along * (3.0f * static_cast<float>(++inLane)));
            else
                Place(form, glm::vec3(-20.0f + 6.0f * static_cast<float>(parked++), 0.0f, 24.0f));
        };
        for (int i = 1; i < 4; ++i) put(*A(i), i <= c.teammates);
        for (int i = 0; i < 4; ++i) put(*B(i), i < c.opponents);
        TickAll();
        const FormPerception& perception = *Perception(*A(0));
        EXPECT_EQ(perception.teammatesBlockingGoal, c.teammates);
        EXPECT_EQ(perception.opponentsBlockingGoal, c.opponents);
        const std::vector<float> o = perception.GetObservations();
        const std::string label = std::to_string(c.teammates) + "+" + std::to_string(c.opponents);
        EXPECT_EQ(o[15], c.slot15) << label;
        EXPECT_EQ(o[16], c.slot16) << label;
        EXPECT_EQ(o[17], c.slot17) << label;
    }
}

TEST_F(FormPerceptionTest, EqualBallDistancesReadZero) {
    const glm::vec3 c(0.0f, 0.0f, 0.0f);
    Place(*A(0), c + glm::vec3(3, 0, 0));
    Place(*B(0), c + glm::vec3(-3, 0, 0));
    for (int i = 1; i < 4; ++i) Place(*A(i), glm::vec3(-20.0f + 6.0f * i, 0.0f, 20.0f));
    for (int i = 1; i < 4; ++i) Place(*B(i), glm::vec3(-20.0f + 6.0f * i, 0.0f, -20.0f));
    PlaceBall(c + glm::vec3(0, 0.25f, 0));
    TickAll();
    const std::vector<float> o = Perception(*A(0))->GetObservations();
    EXPECT_EQ(o[23], 0.0f);  // its own side's nearest
    EXPECT_EQ(o[24], 0.0f);  // as near as the other side's nearest
}

TEST_F(FormPerceptionTest, AHeldBallFreezesProximityAndThePassTarget) {
    const glm::vec3 c(0.0f, 0.0f, 0.0f);
    PlayerForm& me = *A(0);
    Place(me, c);
    for (int i = 1; i < 4; ++i) Place(*A(i), glm::vec3(-20.0f + 6.0f * i, 0.0f, 20.0f));
    for (int i = 0; i < 4; ++i) Place(*B(i), glm::vec3(-20.0f + 6.0f * i, 0.0f, -20.0f));
    PlaceBall(c + glm::vec3(1, 0.25f, 0));  // within the sensing distance
    FormPerception& perception = *Perception(me);
    perception.SetAsPassTarget(1.0f);
    TickAll();
    EXPECT_TRUE(perception.isBallInProximity());
    EXPECT_TRUE(perception.isTargetOfAPass());
    EXPECT_TRUE(perception.shouldLookAtBall);  // watching the pass

    // A teammate takes the ball far away: nothing to watch, nothing changes.
    ASSERT_TRUE(game->ball()->AttachToPlayer(A(1)));
    PlaceBall(glm::vec3(-14.0f, 0.25f, 20.0f));
    const float eta = perception.passTargetETA();
    TickAll();
    EXPECT_FALSE(perception.shouldLookAtBall);
    EXPECT_TRUE(perception.isBallInProximity());
    EXPECT_TRUE(perception.isTargetOfAPass());
    EXPECT_EQ(perception.passTargetETA(), eta);
}

}  // namespace
}  // namespace AgentTests
