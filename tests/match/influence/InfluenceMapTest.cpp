// The influence map on its own: grid layout, the linear fall-off into each
// influencer's own channel, the repaint every second frame, look-ups of
// positions off the grid, and the free-space queries the actions use.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

#include "core/util/MathUtil.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"
#include "match/influence/InfluenceMap.h"
#include "match/influence/Influencer.h"
#include "match/influence/Influencer_Ball.h"
#include "tests/match/game/MatchSceneFixture.h"

namespace {

using TARN::CommonAI::EInfluenceType;
using TARN::CommonAI::InfluenceMap;
using TARN::CommonAI::InfluenceNode;
using TARN::CommonAI::Influencer;

const glm::vec3 kGoalA{-10.0f, 0.0f, 0.0f};
const glm::vec3 kGoalB{10.0f, 0.0f, 0.0f};

class InfluenceMapTest : public MatchSceneFixture {
protected:
    // A map of `columns` x `rows` cells of 1 m, centred on the origin.
    InfluenceMap* MakeMap(int columns, int rows, float cellSize = 1.0f) {
        map = Engine::GameObject::Create("InfluenceMap")->AddComponent<InfluenceMap>();
        map->gridSize = {columns, rows};
        map->cellSize = cellSize;
        map->InitializeGrid(kGoalA, kGoalB);
        return map;
    }

    Influencer* AddInfluencer(EInfluenceType type, glm::vec3 position, float power = 1.0f,
                              float distance = 4.0f) {
        Engine::GameObject* go = Engine::GameObject::Create("Influencer");
        go->GetTransform()->SetPosition(position);
        auto* influencer = go->AddComponent<Influencer>();
        influencer->influenceType = type;
        influencer->influencePower = power;
        influencer->influenceDistance = distance;
        influencer->Register(*map);
        return influencer;
    }

    static std::pair<int, int> Cell(const InfluenceNode* node) {
        return node ? std::pair{node->xIndex, node->yIndex} : std::pair{-1, -1};
    }

    InfluenceMap* map = nullptr;
};

TEST_F(InfluenceMapTest, GridIsLaidOutColumnByColumnAndCentredWhenOdd) {
    MakeMap(5, 3);
    ASSERT_EQ(map->influenceMaps().size(), 15u);
    const InfluenceNode* corner = map->GetNode(0, 0);
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->worldPosition, glm::vec3(-2.0f, 0.0f, -1.0f));
    const InfluenceNode* node = map->GetNode(3, 2);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->linearIndex, 3 * 3 + 2);
    EXPECT_EQ(&map->influenceMaps()[11], node);
    EXPECT_EQ(node->worldPosition, glm::vec3(1.0f, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(node->distanceToGoalA, glm::distance(node->worldPosition, kGoalA));
    EXPECT_FLOAT_EQ(node->distanceToGoalB, glm::distance(node->worldPosition, kGoalB));

    for (auto [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {5, 0}, {0, 3}})
        EXPECT_EQ(map->GetNode(x, y), nullptr) << x << "," << y;

    // An even size leaves the grid half a cell toward -x.
    MakeMap(4, 3);
    EXPECT_EQ(map->GetNode(0, 0)->worldPosition, glm::vec3(-2.0f, 0.0f, -1.0f));
}

TEST_F(InfluenceMapTest, LookUpFindsTheNearestNodeAndClampsOffTheGrid) {
    struct Case {
        glm::vec3 position;
        std::pair<int, int> cell;
    };
    MakeMap(5, 3);  // nodes at x -2..2, z -1..1
    for (const Case& c : std::vector<Case>{
             {{0.0f, 0.0f, 0.0f}, {2, 1}},   // the centre node of an odd grid
             {{1.4f, 3.0f, -0.6f}, {3, 0}},  // height does not matter
             {{0.5f, 0.0f, 0.0f}, {2, 1}},   // halves go to the even index
             {{1.5f, 0.0f, 0.0f}, {4, 1}},
             {{-30.0f, 0.0f, 0.2f}, {0, 1}},   // far beyond the first column
             {{30.0f, 0.0f, -30.0f}, {4, 0}},  // beyond a corner
             {{-2.6f, 0.0f, 9.0f}, {0, 2}},
         })
        EXPECT_EQ(Cell(map->GetCloserNodeToPosition(c.position)), c.cell)
            << c.position.x << "," << c.position.z;
}

TEST_F(InfluenceMapTest, WindowIsSquareOrderedHighToLowAndCutAtTheEdges) {
    MakeMap(9, 9);
    // range 1 on 1 m cells: ceil(1) + 1 = 2 nodes to each side.
    const auto window = map->GetNodesInRange({0.0f, 0.0f, 0.0f}, 1.0f);
    ASSERT_EQ(window.size(), 25u);
    EXPECT_EQ(Cell(window.front()), (std::pair{6, 6}));
    EXPECT_EQ(Cell(window[1]), (std::pair{6, 5}));
    EXPECT_EQ(Cell(window.back()), (std::pair{2, 2}));

    // At a corner (and from off the grid) only the part on the grid is left.
    EXPECT_EQ(map->GetNodesInRange({-4.0f, 0.0f, -4.0f}, 1.0f).size(), 9u);
    EXPECT_EQ(map->GetNodesInRange({-40.0f, 0.0f, -40.0f}, 1.0f).size(), 9u);
}

TEST_F(InfluenceMapTest, InfluenceFallsOffLinearlyIntoItsOwnChannelOnly) {
    MakeMap(11, 11);
    AddInfluencer(EInfluenceType::TeamA, {0.0f, 0.0f, 0.0f}, 2.0f, 4.0f);
    AddInfluencer(EInfluenceType::TeamB, {3.0f, 0.0f, 0.0f}, 1.0f, 2.0f);
    Engine::GameObject* ballObject = Engine::GameObject::Create("Ball");
    ballObject->GetTransform()->SetPosition({-3.0f, 0.0f, 0.0f});
    auto* ball = ballObject->AddComponent<TARN::CommonAI::Influencer_Ball>();
    ball->influenceDistance = 2.0f;
    ball->Register(*map);  // paints the ball channel whatever it was given
    map->Repaint();

    struct Case {
        int x, y;
        float teamA, teamB, ball;
    };
    // Node (5, 5) is the origin; x index 5 + k is at x = k.
    for (const Case& c : std::vector<Case>{
             {5, 5, 2.0f, 0.0f, 0.0f},   // the influencer's own node: the full power
             {6, 5, 1.5f, 0.0f, 0.0f},   // 1 m of 4: three quarters
             {5, 7, 1.0f, 0.0f, 0.0f},   // 2 m: half
             {8, 5, 0.5f, 1.0f, 0.0f},   // 3 m from A, on B
             {9, 5, 0.0f, 0.5f, 0.0f},   // exactly 4 m from A: nothing
             {10, 5, 0.0f, 0.0f, 0.0f},  // exactly B's distance: nothing
             {2, 5, 0.5f, 0.0f, 1.0f},   // on the ball
             {1, 5, 0.0f, 0.0f, 0.5f},
         }) {
        const InfluenceNode* node = map->GetNode(c.x, c.y);
        ASSERT_NE(node, nullptr);
        EXPECT_FLOAT_EQ(node->influenceTeamA(), c.teamA) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(node->influenceTeamB(), c.teamB) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(node->influenceBall(), c.ball) << c.x << "," << c.y;
    }

    // A second repaint starts from zero rather than adding up.
    map->Repaint();
    EXPECT_FLOAT_EQ(map->GetNode(5, 5)->influenceTeamA(), 2.0f);
    // Registering twice does not paint twice.
    ball->Register(*map);
    EXPECT_EQ(map->influencers().size(), 3u);
}

TEST_F(InfluenceMapTest, RepaintsEverySecondFrameAndKeepsValuesBetween) {
    MakeMap(11, 11);
    Influencer* pawn = AddInfluencer(EInfluenceType::TeamA, {0.0f, 0.0f, 0.0f});
    const InfluenceNode* origin = map->GetNode(5, 5);
    const InfluenceNode* moved = map->GetNode(0, 5);  // x = -5
    int sawRepaintAt = -1;
    for (int frame = 0; frame < 4 && sawRepaintAt < 0; ++frame) {
        Frames(1);
        if (origin->influenceTeamA() > 0.0f) sawRepaintAt = frame;
    }
    ASSERT_GE(sawRepaintAt, 0) << "the map never repainted";

    pawn->GetTransform()->SetPosition({-5.0f, 0.0f, 0.0f});
    Frames(1);  // the odd frame: the last repaint still holds
    EXPECT_FLOAT_EQ(origin->influenceTeamA(), 1.0f);
    EXPECT_FLOAT_EQ(moved->influenceTeamA(), 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(origin->influenceTeamA(), 0.0f);
    EXPECT_FLOAT_EQ(moved->influenceTeamA(), 1.0f);
}

TEST_F(InfluenceMapTest, MapWithoutNodesReportsAndSwitchesOff) {
    MakeMap(0, 0);
    Frames(3);
    EXPECT_EQ(CountLog(Engine::LogType::Error, InfluenceMap::INITIALIZE_FAILED_ERROR), 1u);
    EXPECT_FALSE(map->enabled());
    EXPECT_EQ(map->GetCloserNodeToPosition({0.0f, 0.0f, 0.0f}), nullptr);
}

TEST_F(InfluenceMapTest, RandomBandCellSumsTheChosenChannelsAndSkipsBorderRows) {
    MakeMap(5, 5);  // columns 1..2 (x = -1, 0), rows 1..3 once the border rows are left out
    QEL::Core::Util::MathUtil::SetRandomSeed(11);
    AddInfluencer(EInfluenceType::TeamA, {-1.0f, 0.0f, 0.0f}, 5.0f, 100.0f);
    AddInfluencer(EInfluenceType::TeamB, {0.0f, 0.0f, 0.0f}, 1.0f, 1.5f);
    map->Repaint();

    using Cells = std::set<std::pair<int, int>>;
    struct Case {
        bool useA, useB;
        float threshold;
        Cells drawn;
    };
    for (const Case& c : std::vector<Case>{
             {false, false, 0.01f, {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}}},
             {true, false, 4.94f, {{2, 1}, {2, 3}}},  // the cells diagonal to A's centre
             {false, true, 0.1f, {{1, 1}, {1, 3}}},   // the cells diagonal to B's centre
             {true, true, 5.0f, {{-1, -1}}},          // every cell is above: none
         }) {
        Cells seen;
        for (int i = 0; i < 200; ++i)
            seen.insert(Cell(map->GetRandomInfluenceNodeBelowValueInHorizontalRange(
                1, 2, c.threshold, c.useA, c.useB, false, false, {})));
        EXPECT_EQ(seen, c.drawn) << c.useA << c.useB << " below " << c.threshold;
    }
}

TEST_F(InfluenceMapTest, RandomBandCellLeavesOutTheAgentsCellOnlyWithin1mOfIt) {
    MakeMap(5, 5);
    QEL::Core::Util::MathUtil::SetRandomSeed(5);
    map->Repaint();
    // Column 2 (x = 0), rows 1..3; the agent's cell would be (2, 2).
    using Cells = std::set<std::pair<int, int>>;
    struct Case {
        bool excludeAgent;
        glm::vec3 agent;
        Cells drawn;
    };
    for (const Case& c : std::vector<Case>{
             {false, {0.0f, 0.0f, 0.0f}, {{2, 1}, {2, 2}, {2, 3}}},
             {true, {0.3f, 0.0f, 0.3f}, {{2, 1}, {2, 3}}},
             {true, {0.9f, 0.0f, 0.0f}, {{2, 1}, {2, 3}}},
             {true, {1.2f, 0.0f, 0.0f}, {{2, 1}, {2, 2}, {2, 3}}},  // nearest cell, but 1.2 m from it
         }) {
        Cells seen;
        for (int i = 0; i < 200; ++i)
            seen.insert(Cell(map->GetRandomInfluenceNodeBelowValueInHorizontalRange(
                2, 1, 0.5f, true, true, false, c.excludeAgent, c.agent)));
        EXPECT_EQ(seen, c.drawn) << c.agent.x << "," << c.agent.z;
    }
}

TEST_F(InfluenceMapTest, LowestCellPrefersTheNearestEmptyOneAndCountsWalls) {
    MakeMap(7, 7);  // node (i, j) at x = i - 3, z = j - 3
    AddInfluencer(EInfluenceType::TeamB, {0.0f, 0.0f, 0.0f}, 1.0f, 2.5f);
    map->Repaint();

    struct Case {
        glm::vec3 from;
        float range;
        bool scoreWalls;
        std::pair<int, int> cell;
    };
    for (const Case& c : std::vector<Case>{
             {{0.2f, 0.0f, 0.1f}, 3.5f, false, {5, 5}},  // the nearest empty cell, at (2, 2)
             {{2.6f, 0.0f, 0.0f}, 3.5f, false, {6, 3}},
             {{3.0f, 0.0f, 3.0f}, 1.5f, false, {6, 6}},      // the corner itself is empty
             {{3.0f, 0.0f, 3.0f}, 1.5f, true, {5, 5}},       // with walls scored it is not
             {{0.0f, 0.0f, 0.0f}, 1.5f, false, {2, 2}},      // none empty: the first of the least crowded
             {{30.0f, 0.0f, 30.0f}, 2.0f, false, {-1, -1}},  // none in range
         })
        EXPECT_EQ(Cell(map->GetLowestInfluenceNodeInRange(c.from, c.range, c.scoreWalls)), c.cell)
            << c.from.x << "," << c.from.z << " walls " << c.scoreWalls;
}

TEST_F(InfluenceMapTest, CopiesOfTheWindowAreDetachedAndReused) {
    MakeMap(9, 9);
    AddInfluencer(EInfluenceType::TeamA, {0.0f, 0.0f, 0.0f});
    map->Repaint();
    auto copies = map->GetCopyOfNodesInRange({0.0f, 0.0f, 0.0f}, 0.0f);  // one node to each side
    ASSERT_EQ(copies.size(), 9u);
    InfluenceNode* centre = copies[4];
    EXPECT_EQ(Cell(centre), (std::pair{4, 4}));
    EXPECT_NE(centre, map->GetNode(4, 4));
    centre->SetInfluenceScore(EInfluenceType::TeamA, 9.0f);
    EXPECT_FLOAT_EQ(map->GetNode(4, 4)->influenceTeamA(), 1.0f);
    // The next call writes the same copies again.
    auto again = map->GetCopyOfNodesInRange({0.0f, 0.0f, 0.0f}, 0.0f);
    EXPECT_EQ(again[4], centre);
    EXPECT_FLOAT_EQ(centre->influenceTeamA(), 1.0f);
}

}  // namespace
