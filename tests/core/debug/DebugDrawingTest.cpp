/*
 * Checks how long requested debug shapes stay in the draw queue and who may request them. Drawers
 * put shapes with a duration into one static queue, and the tests advance frames and read that
 * queue back. Durations count scaled game time, so the same request lasts fewer frames at a higher
 * time scale and does not expire while the game is paused. The last test covers the service that
 * turns scored nodes into grey boxes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/debug/DebugDrawQueue.h"
#include "core/debug/DebugDrawer.h"
#include "core/debug/DebugVisuals.h"
#include "core/debug/InGameGizmoDrawer.h"
#include "engine/kernel/Routine.h"
#include "tests/core/SceneFixture.h"

namespace {

struct Pawn : IDebugGizmoSource {
    bool showDebug = false;
    bool ShowsDebug() const override { return showDebug; }
};

class DebugDrawingTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Set after the base fixture, and needed by every test that expects a shape; the batchmode
        // test undoes it.
        DebugDrawQueue::SetEnabled(true);  // batchmode draws nothing by default
    }
    // Frames, counting those that show at least one shape, until none shows.
    int FramesShown(int limit = 1000) {
        // A shape is already in the queue when it is requested, before any frame has passed, so
        // that frame counts as the first one shown. If the limit is reached, the result is limit +
        // 1 and not an endless loop.
        int shown = DebugDrawQueue::Shapes().empty() ? 0 : 1;  // the frame of the request
        for (int i = 0; i < limit; ++i) {
            Frames(1);
            if (DebugDrawQueue::Shapes().empty()) return shown;
            ++shown;
        }
        return shown;
    }
};

TEST_F(DebugDrawingTest, DurationZeroIsDrawnInExactlyOneFrame) {
    DebugDrawer::DrawLine({0, 0, 0}, {1, 0, 0}, Engine::Color::white(), 0.0f);
    ASSERT_EQ(DebugDrawQueue::Shapes().size(), 1u);
    EXPECT_EQ(DebugDrawQueue::Shapes()[0].kind, DebugShapeKind::Line);
    EXPECT_EQ(DebugDrawQueue::Shapes()[0].mode, DebugDrawMode::EditorOnly);
    EXPECT_EQ(FramesShown(), 1);
}

TEST_F(DebugDrawingTest, DurationIsScaledGameTime) {
    Engine::Time::SetTimeScale(3.0);
    DebugDrawer::DrawSphere({0, 1, 0}, 0.5f, Engine::Color::black(), 1.0f);
    // About a third of a second of real time at time scale 3.
    EXPECT_NEAR(FramesShown() * kFrame, 1.0 / 3.0, kFrame + 1e-9);

    Engine::Time::SetTimeScale(1.0);
    DebugDrawer::DrawCylinder({0, 0, 0}, {0, 2, 0}, 1.0f, Engine::Color::white(), 1.0f);
    EXPECT_NEAR(FramesShown() * kFrame, 1.0, kFrame + 1e-9);
}

TEST_F(DebugDrawingTest, PausedGameKeepsTheShapeUntilTimeRunsAgain) {
    Engine::Time::SetTimeScale(0.0);
    DebugDrawer::DrawLine({0, 0, 0}, {0, 0, 1}, Engine::Color::white(), 0.1f);
    Frames(300);
    ASSERT_EQ(DebugDrawQueue::Shapes().size(), 1u);
    Engine::Time::SetTimeScale(1.0);
    // 0.1 s is five frames; the limit of seven leaves room for the frame already counted and for
    // rounding. Time spent paused must not have been charged.
    EXPECT_LE(FramesShown(), 7);
}

TEST_F(DebugDrawingTest, RequestValuesAreCopied) {
    glm::vec3 from{1, 2, 3};
    DebugDrawer::DrawLine(from, {0, 0, 0}, Engine::Color::white(), 1.0f);
    // Changing the variable after the call shows that the queued shape does not refer to the
    // caller's vector.
    from = {9, 9, 9};
    Frames(2);
    ASSERT_EQ(DebugDrawQueue::Shapes().size(), 1u);
    EXPECT_EQ(DebugDrawQueue::Shapes()[0].from, glm::vec3(1, 2, 3));
}

TEST_F(DebugDrawingTest, InGameShapesOnlyForAPawnThatShowsDebug) {
    Pawn hidden;
    // A refused request must not leave a timer behind either, so the number of running routines is
    // compared as well as the queue.
    const std::size_t routinesBefore = Engine::RoutineScheduler::RunningCount();
    InGameGizmoDrawer::DrawSphere(&hidden, {0, 0, 0}, 1.0f, Engine::Color::white(), 2.0f);
    // A missing source is treated like one that hides its debug shapes: nothing is drawn and
    // nothing fails.
    InGameGizmoDrawer::DrawLine(nullptr, {0, 0, 0}, {1, 1, 1}, Engine::Color::white(), 2.0f);
    EXPECT_TRUE(DebugDrawQueue::Shapes().empty());
    EXPECT_EQ(Engine::RoutineScheduler::RunningCount(), routinesBefore);

    Pawn shown;
    shown.showDebug = true;
    InGameGizmoDrawer::DrawCylinder(&shown, {0, 0, 0}, {0, 1, 0}, 0.3f, Engine::Color::white(), 0.0f);
    ASSERT_EQ(DebugDrawQueue::Shapes().size(), 1u);
    EXPECT_EQ(DebugDrawQueue::Shapes()[0].mode, DebugDrawMode::InGame);
    EXPECT_EQ(DebugDrawQueue::Shapes()[0].radius, 0.3f);
}

TEST_F(DebugDrawingTest, BatchmodeDrawsNothingByDefault) {
    // An empty optional withdraws the fixture's override and brings back the default.
    DebugDrawQueue::SetEnabled(std::nullopt);
    ASSERT_FALSE(DebugDrawQueue::IsEnabled());
    DebugDrawer::DrawLine({0, 0, 0}, {1, 0, 0}, Engine::Color::white(), 1.0f);
    Frames(1);
    EXPECT_TRUE(DebugDrawQueue::Shapes().empty());
}

TEST_F(DebugDrawingTest, ScoredNodesAreDrawnOnceInTheGreyOfTheirClampedScore) {
    // The resource has to be in place before Instance is called, since the test creates the
    // service in no other way.
    SetResource("Singletons/DebugVisuals",
                Engine::Json::parse(R"({"name": "DebugVisuals", "components": [{"type": "DebugVisuals"}]})"));
    DebugVisuals* visuals = DebugVisuals::Instance();
    ASSERT_NE(visuals, nullptr);
    // The scores cover both clamps and the plain case: 1.7 becomes white, -0.2 black, and 0.25 a
    // grey with 0.25 in each channel. Alpha stays 1.
    std::vector<DebugNodeVisual> nodes{{1.7f, {0, 0, 0}}, {-0.2f, {1, 0, 0}}, {0.25f, {2, 0, 0}}};
    visuals->SetMoveVisualNodes(nodes);
    nodes.clear();  // the service keeps its own copy
    Frames(1);

    const auto& shapes = DebugDrawQueue::Shapes();
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[0].color, (Engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(shapes[1].color, (Engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(shapes[2].color, (Engine::Color{0.25f, 0.25f, 0.25f, 1}));
    EXPECT_EQ(shapes[2].kind, DebugShapeKind::SolidBox);
    EXPECT_EQ(shapes[2].size, glm::vec3(0.4f));
    Frames(1);
    // Nodes are handed over for a single drawing; without a new call the next frame is empty.
    EXPECT_TRUE(DebugDrawQueue::Shapes().empty());
}

}  // namespace
