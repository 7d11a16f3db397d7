// tarn as a headless server, process by process: an evaluation match writes
// its event log and statistics record, which agree on the score, and repeats
// exactly with the same seed; set-up errors end the process with a message;
// a training run connects to its trainer and waits for it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/base/FileSystem.h"
#include "engine/base/Process.h"
#include "tests/main/TarnProcess.h"
#include "tests/support/MockTrainer.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::RunTarn;
using TestSupport::TempFolder;

// A short match, so the test plays it in seconds; the other settings stay packaged.
void WriteShortMatch(const fs::path& configs, int seconds) {
    std::ofstream(configs / "LaunchGameServer.json")
        << R"({"className": "TARN.Config.ConfigGameServer", "version": "0002", "matchDurationSeconds": )"
        << seconds << "}";
}

struct Evaluation {
    TestSupport::TarnRun run;
    std::string log;         // LinearLog.json as written
    std::string statistics;  // statistics.json as written
};

Evaluation Evaluate(const TempFolder& configs, const TempFolder& output, const std::string& seed) {
    Evaluation result;
    result.run = RunTarn({"--batchmode", "--evaluation", "--seed", seed, "--output", output.Path().string(),
                          "--configs", configs.Path().string()},
                         output / "tarn.out");
    result.log = Engine::FileSystem::ReadFile(output / "Logs/LinearLog.json").bytes.value_or("");
    result.statistics = Engine::FileSystem::ReadFile(output / "statistics.json").bytes.value_or("");
    return result;
}

// The runs keep their preferences and caches in a folder of the test's own.
class HeadlessRun : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* old = std::getenv("TARN_DATA_DIR")) _oldDataDir = old;
        setenv("TARN_DATA_DIR", _data.Path().c_str(), 1);
    }
    void TearDown() override {
        if (_oldDataDir.empty())
            unsetenv("TARN_DATA_DIR");
        else
            setenv("TARN_DATA_DIR", _oldDataDir.c_str(), 1);
    }

private:
    TempFolder _data;
    std::string _oldDataDir;
};

TEST_F(HeadlessRun, AnEvaluationMatchLeavesLogAndStatisticsThatAgreeAndRepeatsWithItsSeed) {
    TempFolder configs, first, second;
    WriteShortMatch(configs.Path(), 20);
    const Evaluation a = Evaluate(configs, first, "11");
    ASSERT_EQ(a.run.exitCode, 0) << a.run.output;

    // One summary line: the score, simulated and wall seconds.
    std::smatch summary;
    ASSERT_TRUE(std::regex_search(
        a.run.output, summary,
        std::regex(R"(evaluation finished: score (\d+)-(\d+), ([0-9.]+) s simulated, ([0-9.]+) s wall)")))
        << a.run.output;
    const int scoreA = std::stoi(summary[1]), scoreB = std::stoi(summary[2]);
    EXPECT_GE(std::stod(summary[3]), 20.0);

    const nlohmann::json log = nlohmann::json::parse(a.log);
    ASSERT_TRUE(log.is_array());
    nlohmann::json lastClock;
    for (const auto& record : log)
        if (record["eventID"] == "clock") lastClock = record;
    ASSERT_FALSE(lastClock.is_null()) << "no clock record";
    EXPECT_EQ(lastClock["score"]["teamA"], scoreA);
    EXPECT_EQ(lastClock["score"]["teamB"], scoreB);

    const nlohmann::json stats = nlohmann::json::parse(a.statistics);
    EXPECT_EQ(stats["statistics"]["owner"]["goals"].get<double>(), scoreA);
    EXPECT_EQ(stats["statistics"]["opponent"]["goals"].get<double>(), scoreB);
    EXPECT_TRUE(fs::exists(first / "Replays/TestLog.json"));

    const Evaluation b = Evaluate(configs, second, "11");
    ASSERT_EQ(b.run.exitCode, 0) << b.run.output;
    EXPECT_EQ(b.log, a.log) << "the same seed played another match";
    EXPECT_EQ(b.statistics, a.statistics);
}

// The packaged match, start to final whistle, on the shipped policies: the
// football the game is for happens, and each log ends on its final score.
// One seed may well end 0-0, so three are played and their counts summed.
TEST_F(HeadlessRun, WholeEvaluationMatchesPlayFootball) {
    int goals = 0, passes = 0, tackles = 0, superPowers = 0;
    for (const char* seed : {"7", "8", "9"}) {
        SCOPED_TRACE(seed);
        TempFolder configs, output;
        const Evaluation run = Evaluate(configs, output, seed);
        ASSERT_EQ(run.run.exitCode, 0) << run.run.output;
        const nlohmann::json log = nlohmann::json::parse(run.log);
        nlohmann::json lastClock;
        for (const auto& record : log) {
            const std::string id = record["eventID"];
            if (id == "pass") ++passes;
            if (id == "tackle" || id == "chase_tackle") ++tackles;
            if (id == "PowerColossus") ++superPowers;
            if (id != "clock") continue;
            lastClock = record;
            for (const auto& agent : record["agents"])
                for (const auto& decision : agent["brainDecisions"]) {
                    const std::string d = decision;
                    if (d == "SuperShot-Started" || d == "SuperTeleport-Started") ++superPowers;
                }
        }
        const nlohmann::json stats = nlohmann::json::parse(run.statistics);
        const int matchGoals = static_cast<int>(stats["statistics"]["owner"]["goals"].get<double>() +
                                                stats["statistics"]["opponent"]["goals"].get<double>());
        ASSERT_FALSE(lastClock.is_null());
        EXPECT_EQ(lastClock["score"]["teamA"].get<int>() + lastClock["score"]["teamB"].get<int>(), matchGoals);
        goals += matchGoals;
    }
    EXPECT_GT(goals, 0);
    EXPECT_GT(passes, 0);
    EXPECT_GT(tackles, 0);
    EXPECT_GT(superPowers, 0);
}

TEST_F(HeadlessRun, SetUpErrorsEndTheRunWithAMessage) {
    struct Case {
        const char* name;
        const char* file;  // written into the --configs folder; nullptr: none
        const char* contents;
        const char* message;    // part of what tarn prints
        bool namesFile = true;  // the message names the file
    };
    const Case cases[] = {
        {"malformed JSON", "LaunchTraining.json", "{\"className\": ", "bad settings file"},
        {"another class", "LaunchGameServer.json",
         R"({"className": "QEL.AI.Training.Config.ConfigTraining"})", "bad settings file"},
        {"unknown class", "GameplaySettings.json", R"({"className": "Nope"})",
         "Can't find class of type <Nope>"},
        {"too few agents", "LaunchTraining.json",
         R"({"className": "QEL.AI.Training.Config.ConfigTraining", "agentConfigs": [{"modelId": "offense_01_1"}]})",
         "a match needs 8"},
        {"a model that does not load", "LaunchTraining.json",
         R"({"className": "QEL.AI.Training.Config.ConfigTraining", "agentConfigs": [{"modelId": "nope_01_1"},
             {"modelId": "nope_01_1"}, {"modelId": "nope_01_1"}, {"modelId": "nope_01_1"}, {"modelId": "nope_01_1"},
             {"modelId": "nope_01_1"}, {"modelId": "nope_01_1"}, {"modelId": "nope_01_1"}]})",
         "nope_01_1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder configs, output;
        std::ofstream(configs / c.file) << c.contents;
        const auto run = RunTarn({"--batchmode", "--evaluation", "--output", output.Path().string(),
                                  "--configs", configs.Path().string()},
                                 output / "tarn.out", std::chrono::seconds(60));
        EXPECT_FALSE(run.timedOut);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        if (c.namesFile) EXPECT_NE(run.output.find(c.file), std::string::npos) << run.output;
        EXPECT_FALSE(fs::exists(output / "statistics.json"));
    }

    TempFolder output;
    const auto noFolder = RunTarn({"--batchmode", "--evaluation", "--configs", (output / "missing").string()},
                                  output / "tarn.out", std::chrono::seconds(60));
    EXPECT_NE(noFolder.exitCode, 0);
    EXPECT_NE(noFolder.output.find("--configs names no folder"), std::string::npos) << noFolder.output;

    const char* content = std::getenv("TARN_CONTENT_DIR");
    ASSERT_NE(content, nullptr);
    const auto packaged =
        RunTarn({"--batchmode", "--evaluation", "--output", (fs::path(content) / "Logs").string()},
                output / "tarn2.out", std::chrono::seconds(60));
    EXPECT_NE(packaged.exitCode, 0);
    EXPECT_NE(packaged.output.find("packaged data folder"), std::string::npos) << packaged.output;
    EXPECT_FALSE(fs::exists(fs::path(content) / "Logs"));
}

TEST_F(HeadlessRun, ATrainingRunConnectsToItsTrainerAndWaits) {
    TestSupport::MockTrainer trainer;
    TempFolder output;
    setenv("TARN_TRAINER_PORT", std::to_string(trainer.Port()).c_str(), 1);
    auto started = Engine::Process::Start(
        {{TARN_BINARY, "--batchmode", "--training", "--output", output.Path().string()},
         output / "tarn.out",
         false});
    unsetenv("TARN_TRAINER_PORT");
    ASSERT_TRUE(started) << started.error;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (trainer.Connections() == 0 && !started.process->HasExited() &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(trainer.Connections(), 1);
    EXPECT_GE(trainer.HelloVersion(), 0);
    // Training has no clock: the run goes on until it is stopped.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(started.process->HasExited())
        << Engine::FileSystem::ReadFile(output / "tarn.out").bytes.value_or("");
    started.process->Terminate();
    started.process->WaitForExit();
}

}  // namespace
