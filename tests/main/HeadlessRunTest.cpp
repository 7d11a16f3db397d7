// tarn as a headless server, process by process: an evaluation match writes
// its event log and statistics record, which agree on the score, and repeats
// exactly with the same seed; set-up errors end the process with a message;
// a training run connects to its trainer and waits for it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <csignal>

#include <signal.h>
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

// A batch match from start to final whistle never calls the window, sound,
// HTTP, keyring, text or database libraries, so it never maps them: each
// costs the dynamic loader its whole dependency tree (the loader's own
// record of the files it opens tells).
TEST_F(HeadlessRun, ABatchMatchLoadsNoLibraryItNeverCalls) {
    TempFolder configs, output;
    WriteShortMatch(configs.Path(), 5);
    setenv("LD_DEBUG", "files", 1);
    const Evaluation run = Evaluate(configs, output, "7");
    unsetenv("LD_DEBUG");
    ASSERT_EQ(run.run.exitCode, 0) << run.run.output;
    ASSERT_NE(run.run.output.find("file=libc.so.6"), std::string::npos) << "no loader record";
    for (const char* library : {"libSDL2-2.0.so", "libSDL2_mixer", "libcurl", "libsecret", "libfreetype",
                                "libharfbuzz", "libsqlite3", "libepoxy"})
        EXPECT_EQ(run.run.output.find(std::string("file=") + library), std::string::npos) << library;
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
    // The mock counts a connection when it accepts it and reads the hello
    // afterwards: wait for the hello itself, not only the connection.
    while (trainer.HelloVersion() < 0 && !started.process->HasExited() &&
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

namespace {

// Every file of an output folder that a write left half-done.
std::vector<fs::path> TemporaryFiles(const fs::path& output) {
    std::vector<fs::path> found;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(output, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->path().filename().string().find(".tmp") != std::string::npos) found.push_back(it->path());
    return found;
}

bool IsWholeJsonArray(const std::string& text) {
    const auto parsed = nlohmann::json::parse(text, nullptr, false);
    return !parsed.is_discarded() && parsed.is_array();
}

// Runs ended from outside at random moments, killed outright, stopped with
// SIGTERM or ended by an error of the match itself, all in one output
// folder: the log on disk is whole JSON every time, a stopped or failed run
// leaves its log and record, and no run leaves an older record beside its
// own log or the temporary files of a write it never finished.
TEST_F(HeadlessRun, RunsEndedAtAnyMomentLeaveWholeAndOwnResults) {
    TempFolder configs, brokenConfigs, output;
    WriteShortMatch(configs.Path(), 30);
    WriteShortMatch(brokenConfigs.Path(), 30);
    {
        // Shots and passes so strong that a pawn leaves every arena: the
        // match reports the broken physics itself.
        const char* content = std::getenv("TARN_CONTENT_DIR");
        ASSERT_NE(content, nullptr);
        auto gameplay =
            nlohmann::json::parse(Engine::FileSystem::ReadFile(fs::path(content) / "Configs/GameplaySettings.json")
                                      .bytes.value_or("{}"));
        for (auto& [key, value] : gameplay.items())
            if (key.size() > 5 && key.compare(key.size() - 5, 5, "Power") == 0) value = 1e38;
        std::ofstream(brokenConfigs / "GameplaySettings.json") << gameplay.dump();
    }
    std::srand(7);
    enum Ending { Kill, Terminate, Error };
    for (int i = 0; i < 24; ++i) {
        const Ending ending = static_cast<Ending>(i % 3);
        SCOPED_TRACE("run " + std::to_string(i) + (ending == Kill ? " killed" : ending == Terminate ? " stopped" : " failing"));
        const fs::path outputFile = output / ("tarn" + std::to_string(i) + ".out");
        auto started = Engine::Process::Start(
            {{TARN_BINARY, "--batchmode", "--evaluation", "--seed", std::to_string(i), "--output",
              output.Path().string(), "--configs", (ending == Error ? brokenConfigs : configs).Path().string()},
             outputFile,
             false});
        ASSERT_TRUE(started) << started.error;
        if (ending == Terminate) {
            // A signal before the run has set up ends it the default way:
            // there is nothing to save yet. Stop it once it says it started.
            for (int wait = 0; wait < 1000; ++wait) {
                if (Engine::FileSystem::ReadFile(outputFile).bytes.value_or("").find("tarn started") !=
                    std::string::npos)
                    break;
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }
        if (ending != Error) {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::rand() % 250));
            ::kill(started.process->Id(), ending == Kill ? SIGKILL : SIGTERM);
        }
        const Engine::ProcessExit exit = started.process->WaitForExit();
        const std::string printed = Engine::FileSystem::ReadFile(outputFile).bytes.value_or("");
        const bool finished = printed.find("evaluation finished") != std::string::npos;
        const auto log = Engine::FileSystem::ReadFile(output / "Logs/LinearLog.json").bytes;
        const bool hasRecord = fs::exists(output / "statistics.json");

        if (log) EXPECT_TRUE(IsWholeJsonArray(*log)) << log->substr(0, 200);
        if (ending == Kill) {
            // Killed before the final whistle, the run has no record of its
            // own. A record there belongs to an earlier run (killed before it
            // had set up), and then so does the log: a record is never older
            // than the log beside it.
            if (hasRecord && log)
                EXPECT_GE(fs::last_write_time(output / "statistics.json"),
                          fs::last_write_time(output / "Logs/LinearLog.json"));
            continue;
        }
        if (!finished) {
            EXPECT_EQ(exit.exitCode, ending == Terminate ? 128 + SIGTERM : 1) << printed;
        }
        ASSERT_TRUE(log) << printed;
        EXPECT_GT(nlohmann::json::parse(*log).size(), 0u);
        EXPECT_TRUE(hasRecord) << printed;
        EXPECT_EQ(TemporaryFiles(output.Path()), std::vector<fs::path>{});
    }
}

// Settings no match can be played with end the run before its first frame,
// naming the file and the key; so does something other than a file standing
// in the settings folder under a settings name.
TEST_F(HeadlessRun, SettingsThatCannotMakeAMatchAreSetUpErrors) {
    struct Case {
        const char* name;
        const char* file;
        std::string contents;  // empty: a folder of that name instead of a file
        const char* message;
    };
    const std::string training = R"({"className": "QEL.AI.Training.Config.ConfigTraining", "timeScale": )";
    const std::string server = R"({"className": "TARN.Config.ConfigGameServer", "matchDurationSeconds": )";
    const Case cases[] = {
        {"time scale 0", "LaunchTraining.json", training + "0}", "\"timeScale\" is 0"},
        {"negative time scale", "LaunchTraining.json", training + "-2}", "\"timeScale\" is -2"},
        {"tiny time scale", "LaunchTraining.json", training + "1e-9}", "\"timeScale\""},
        {"huge time scale", "LaunchTraining.json", training + "1e30}", "\"timeScale\""},
        {"no match time", "LaunchGameServer.json", server + "0}", "\"matchDurationSeconds\" is 0"},
        {"negative match time", "LaunchGameServer.json", server + "-5}", "\"matchDurationSeconds\" is -5"},
        {"match of a year", "LaunchGameServer.json", server + "31536000}", "\"matchDurationSeconds\""},
        {"a folder for a file", "LaunchGameServer.json", "", "is not a regular file"},
        {"broken backend settings", "BackendSettings.json", R"({"className": "TARN.API.BackendSettings", "backend": )",
         "bad settings file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder configs, output;
        if (c.contents.empty())
            fs::create_directory(configs / c.file);
        else
            std::ofstream(configs / c.file) << c.contents;
        const auto run = RunTarn({"--batchmode", "--evaluation", "--output", output.Path().string(), "--configs",
                                  configs.Path().string()},
                                 output / "tarn.out", std::chrono::seconds(60));
        EXPECT_FALSE(run.timedOut);
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.file), std::string::npos) << run.output;
    }

    // The run's own folders must not lead out of the output folder.
    TempFolder output, elsewhere;
    fs::create_directory_symlink(elsewhere.Path(), output / "Logs");
    const auto linked = RunTarn({"--batchmode", "--evaluation", "--output", output.Path().string()},
                                output / "tarn.out", std::chrono::seconds(60));
    EXPECT_EQ(linked.exitCode, 1);
    EXPECT_NE(linked.output.find("not a folder of its own"), std::string::npos) << linked.output;
    EXPECT_TRUE(fs::is_empty(elsewhere.Path()));
}

}  // namespace
