// The "Performance" analytics events of a finished match: per pawn, team A
// first, one text and one number event, with the three most started actions
// when a pawn started at least three kinds; nothing without consent.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/analytics/EventAnalyticsController.h"
#include "engine/base/FileSystem.h"
#include "engine/kernel/GameObject.h"
#include "match/players/PlayerActionsBlackboard.h"
#include "tests/match/statistics/StatisticsFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using TARN::Analytics::EventAnalyticsController;

// The events are checked through the file the controller writes: a test initializes the
// controller, plays a match to the whistle and reads the lines back with Events.
class MatchAnalyticsTest : public StatisticsFixture {
protected:
    void SetUp() override {
        StatisticsFixture::SetUp();
        // Puts the events file in this test's own folder, so no lines from another run are
        // counted.
        Engine::FileSystem::SetDataDirOverride(dataDir.Path());
        TARN::GlobalData::CurrentTournamentData()->id = "match-1";
    }
    // The folder is a member and outlives TearDown, so it still exists while the override is being
    // lifted.
    void TearDown() override {
        StatisticsFixture::TearDown();
        Engine::FileSystem::SetDataDirOverride({});
    }

    // One JSON object per line. The ordered type keeps the keys as written, which lets a test
    // compare a dump as exact text. A file that does not exist reads as no events.
    std::vector<nlohmann::ordered_json> Events() const {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream in(EventAnalyticsController::EventsFilePath());
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }

    TestSupport::TempFolder dataDir;
};

TEST_F(MatchAnalyticsTest, TwoPerformanceEventsPerPawnWithItsTopActions) {
    auto* analytics = Engine::GameObject::Create("Analytics")->AddComponent<EventAnalyticsController>();
    analytics->Initialize(true, "DEV");
    TestSupport::LogCapture log;
    ASSERT_NE(StartMatch(), nullptr);
    // A0 started four kinds of actions; A1 only two.
    auto& board = A(0)->actionsBlackboard;
    // Idle is started three times, Shoot twice, PassToClosest and Tackle once each. Only three
    // places exist, so one of the two single starts drops out, and PassToClosest is expected to
    // stay.
    for (const char* name :
         {"FormAction_Shoot", "FormAction_Idle", "FormAction_Idle", "FormAction_PassToClosest",
          "FormAction_Shoot", "FormAction_Idle", "FormAction_Tackle"})
        board.AddActionCount(name);
    A(1)->actionsBlackboard.AddActionCount("FormAction_Idle");
    A(1)->actionsBlackboard.AddActionCount("FormAction_Shoot");
    Gain(A(0));
    PassTo(A(0), A(1));
    Gain(B(0));  // intercepted
    ball().Shoot(*B(0));
    Finish();

    const auto events = Events();
    // Two events for each of eight pawns, four a side. Pawn i of team A has its text event at 2i
    // and its number event at 2i + 1; team B starts at 8, so B0's numbers are at 9.
    ASSERT_EQ(events.size(), 16u);
    for (const auto& event : events) EXPECT_EQ(event["event"], "Performance");
    EXPECT_EQ(events[0]["parameters"].dump(),
              R"({"Environment":"DEV","MatchId":"match-1","Skill1":"","Skill2":"",)"
              R"("TopAction1":"Idle","TopAction2":"Shoot","TopAction3":"PassToClosest"})");
    const auto& a0 = events[1]["parameters"];
    // The levels 2 and 3 and the blend 0.75 are those StatisticsFixture gives to all the pawns'
    // records.
    EXPECT_EQ(a0["Skill1Level"], 2.0);
    EXPECT_EQ(a0["Skill2Level"], 3.0);
    EXPECT_EQ(a0["SkillBlend"], 0.75);
    EXPECT_EQ(a0["AccuracyAttribute"], 0.5);
    EXPECT_EQ(a0["SuccessfulPasses"], 0.0);
    // A0's pass was meant for A1, but B0 was the next to hold the ball, so it counts as failed.
    EXPECT_EQ(a0["FailedPasses"], 1.0);
    EXPECT_EQ(a0["NumberOfPossessions"], 1.0);
    EXPECT_EQ(a0["TopAction1Count"], 3.0);
    EXPECT_EQ(a0["TopAction2Count"], 2.0);
    EXPECT_EQ(a0["TopAction3Count"], 1.0);
    // A1 started two kinds: no top actions.
    EXPECT_FALSE(events[2]["parameters"].contains("TopAction1"));
    EXPECT_FALSE(events[3]["parameters"].contains("TopAction1Count"));
    // Team B follows team A.
    const auto& b0 = events[9]["parameters"];
    // B0 shot and the match ended without a goal.
    EXPECT_EQ(b0["FailedShots"], 1.0);
    EXPECT_EQ(b0["NumberOfPossessions"], 1.0);
    // One warning per pawn, not per event: of the eight pawns only A0 started enough kinds.
    EXPECT_EQ(log.CountExact(
                  Engine::LogType::Warning,
                  "MatchStatistics:SendAnalytics. PlayerActionCountMap didn't have more than 3 actions."),
              7u);
}

// The match is played and finished as above, so the refused consent passed to Initialize is what
// keeps the file empty.
TEST_F(MatchAnalyticsTest, NothingIsSentWithoutConsent) {
    auto* analytics = Engine::GameObject::Create("Analytics")->AddComponent<EventAnalyticsController>();
    analytics->Initialize(false, "DEV");
    ASSERT_NE(StartMatch(), nullptr);
    Gain(A(0));
    Finish();
    EXPECT_TRUE(Events().empty());
}

}  // namespace
