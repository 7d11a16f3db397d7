// The event log of a whole evaluation match on the real physics, played by
// the scripted kicker: clock records with the score and all eight pawns, the
// ball's shot records, a complete file at the final whistle; and a match in
// Gameplay writes no log at all.
#include <algorithm>

#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "core/callbacks/GameTick.h"
#include "engine/base/FileSystem.h"
#include "match/eventlog/LinearLogger.h"
#include "match/eventlog/MatchEventLog.h"
#include "match/players/PlayerForm.h"
#include "tests/match/support/PlayedMatchFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using TARN::Scripts::LinearLogger;

class MatchEventLogTest : public PlayedMatchFixture {
protected:
    static constexpr int FRAME_LIMIT = 20000;

    void SetUp() override {
        PlayedMatchFixture::SetUp();
        // Every type the match content names, as the program registers them.
        TARN::Game::RegisterMatchTypes();
        GameTick::Initialize();
        LinearLogger::ResetForTests();
        LinearLogger::SetOutputFolder(output.Path());
        TARN::Scripts::MatchEventLog::Install();
        TARNGame::seams.shutDown = [this] {
            ++shutDowns;
            LinearLogger::StopLoggingAndSave();
        };
    }
    void TearDown() override {
        LinearLogger::ResetForTests();
        PlayedMatchFixture::TearDown();
    }

    TARNGame* Play(GameMode mode, int seconds) {
        TARNGame* game = MakeMatch(mode, seconds);
        if (!game) return nullptr;
        game->StartGame();
        for (int frame = 0; frame < FRAME_LIMIT && !game->isMatchFinished; ++frame) app->Frame();
        return game;
    }

    TestSupport::TempFolder output;
    int shutDowns = 0;
};

TEST_F(MatchEventLogTest, AnEvaluationMatchLeavesItsWholeLogOnDisk) {
    constexpr int SECONDS = 180;
    TARNGame* game = Play(GameMode::Evaluation, SECONDS);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->isMatchFinished);
    EXPECT_EQ(shutDowns, 1);
    EXPECT_FALSE(LinearLogger::isLogging());

    const auto read = Engine::FileSystem::ReadFile(output / "Logs/LinearLog.json");
    ASSERT_TRUE(read.Ok()) << read.error;
    const nlohmann::json log = nlohmann::json::parse(*read.bytes);
    ASSERT_TRUE(log.is_array());
    EXPECT_TRUE(std::filesystem::exists(output / "Replays/TestLog.json"));

    int clocks = 0, actions = 0;
    double lastTime = -1.0, longestQuiet = 0.0;
    nlohmann::json lastScore;
    for (const auto& record : log) {
        const double t = std::stod(record["timestamp"].get<std::string>());
        EXPECT_GE(t, lastTime);
        if (lastTime >= 0.0) longestQuiet = std::max(longestQuiet, t - lastTime);
        lastTime = t;
        if (record["eventID"] == "clock") {
            ++clocks;
            lastScore = record["score"];
            ASSERT_EQ(record["agents"].size(), 8u);
            EXPECT_EQ(record["agents"][0]["teamID"], "A");
            EXPECT_EQ(record["agents"][7]["teamID"], "B");
            EXPECT_EQ(record["nonAgentEntities"][0]["name"], "ball");
        } else {
            ++actions;
        }
        if (record["eventID"] == "shoot") {
            const std::string side = record["teamID"];
            EXPECT_TRUE(side == "TeamA" || side == "TeamB") << side;
            EXPECT_EQ(record["nonAgentEntities"][0]["name"], "accuracy");
            EXPECT_EQ(record["agentEntities"].size(), 8u);
        }
    }
    // A clock record follows every second without a record (pauses after
    // goals count too): the log covers the whole match with no quiet stretch
    // longer than that second, the frame that notices it and the tenth the
    // timestamps round to. How many of the records are clocks depends on how
    // busy the match was: a pawn whose pass finds nobody logs it every step.
    EXPECT_GT(clocks, 0);
    EXPECT_GE(lastTime, SECONDS);
    EXPECT_LE(longestQuiet, 1.2 + 1e-6);
    // What happens depends on the seed; that something does, and that every
    // shot record has its shape, does not.
    EXPECT_GT(actions, 0);
    const auto state = game->State();
    const int goals = state->scoreTeamA + state->scoreTeamB;
    // The clock records follow the score; a goal in the last second may be after the last one.
    EXPECT_LE(lastScore["teamA"].get<int>() + lastScore["teamB"].get<int>(), goals);
}

TEST_F(MatchEventLogTest, AGameplayMatchWritesNoLog) {
    RemoveMatchAI();  // the test's line-ups have no skills to play
    TARNGame* game = MakeMatch(GameMode::Gameplay, 5);
    ASSERT_NE(game, nullptr);
    game->StartGame();
    Frames(300);
    EXPECT_FALSE(LinearLogger::isLogging());
    EXPECT_FALSE(std::filesystem::exists(output / "Logs"));
    EXPECT_FALSE(std::filesystem::exists(output / "Replays"));
}

}  // namespace
