// The event log on its own: record rounding, when clock records and file
// writes happen, that every write leaves a complete JSON array, and the
// batch-mode mirror.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/callbacks/GameTick.h"
#include "core/config/ConfigFileReader.h"
#include "core/config/Configs.h"
#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Time.h"
#include "match/config/ConfigTraining.h"
#include "match/eventlog/CompressedRotationScalar.h"
#include "match/eventlog/DockerStateTracker.h"
#include "match/eventlog/HanglingObjectsReferences.h"
#include "match/eventlog/LinearLogEvent.h"
#include "match/eventlog/LinearLogger.h"
#include "match/eventlog/RecordedVector3.h"
#include "match/players/ClockLogBlackboard.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using TARN::Scripts::LinearLogEvent_NoClock;
using TARN::Scripts::LinearLogger;
using TARN::Scripts::RecordedVector3;

// Checks the event log from its parts upward: rounding and record text first, then a running
// logger inside a batch-mode application, then the console mirror. The logger is static, so the
// fixture resets it before and after each test. Tests log records by hand, step the application's
// frames to let scaled time pass, and read the file back from a temporary folder. The mirror test
// builds its own application and replaces the terminate hook, so an error adds an exit code to a
// list.
TEST(RecordedVector3, RoundsToOneDecimalHalvesToEven) {
    struct Case {
        float in, out;
    };
    // 1.25, 0.25 and 0.75 are exact in binary and so true halves: 12.5 tenths goes to 12, 2.5 to
    // 2, 7.5 to 8. 2.35f is stored slightly below 2.35, so it is no half and goes down to 2.3.
    const Case cases[] = {{1.25f, 1.2f}, {0.0f, 0.0f},  {-0.75f, -0.8f}, {0.25f, 0.2f},
                          {0.75f, 0.8f}, {2.35f, 2.3f}, {-3.14f, -3.1f}};
    for (const Case& c : cases) EXPECT_EQ(RecordedVector3::CreateFromVector3({c.in, 0, 0}).x, c.out) << c.in;

    const RecordedVector3 p = RecordedVector3::CreateFromVector3({1.25f, 0.0f, -0.75f});
    EXPECT_EQ(p.ToVector3(), glm::vec3(1.2f, 0.0f, -0.8f));
    // The file shows the decimal, not the float's binary expansion.
    LinearLogEvent_NoClock record;
    record.agentEntities.push_back({"a", p});
    EXPECT_EQ(record.ToJson()["agentEntities"][0]["position"].dump(), R"({"x":1.2,"y":0.0,"z":-0.8})");
}

// The log writes records straight from their fields; the text must be the
// tree's dump(2), one level inside the array, byte for byte.
TEST(LinearLogEvent, WritesTheSameTextAsItsJsonTree) {
    using TARN::Scripts::LinearLogEvent;
    using TARN::Scripts::LinearLogEvent_Clock;
    // Shifting every line by two spaces is enough, because a line break inside a string is escaped
    // by dump and each raw one belongs to the layout.
    const auto indented = [](const LinearLogEvent& record) {
        std::string out = "  ";
        for (const char c : record.ToJson().dump(2)) {
            out += c;
            if (c == '\n') out += "  ";
        }
        return out;
    };
    // JSON has no NaN or infinity; nlohmann dumps both as null, and the direct writer has to
    // agree.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Control characters need an escape, while DEL and the two-byte UTF-8 letter pass through dump
    // unescaped under its default settings.
    const std::string awkward[] = {"", "plain", "quote \" and \\ back", "line\nbreak\ttab\x01", "Zo\xc3\xab", "del\x7f"};

    std::vector<std::unique_ptr<LinearLogEvent>> records;
    records.push_back(std::make_unique<LinearLogEvent_NoClock>());  // every list empty
    records.push_back(std::make_unique<LinearLogEvent_Clock>());
    for (const std::string& text : awkward) {
        auto pass = std::make_unique<LinearLogEvent_NoClock>();
        pass->eventID = text;
        pass->actionID = text;
        pass->agentID = "id";
        pass->teamID = "TeamB";
        pass->timestamp = "12.5";
        pass->wasSuccessful = true;
        pass->nonAgentEntities.push_back({text, {-0.04f, 1e20f, 1e-7f}});
        pass->agentEntities.push_back({"a", {nan, -inf, 123456.7f}});
        pass->agentEntities.push_back({"b", {0.05f, -3.14f, 100.0f}});
        records.push_back(std::move(pass));

        auto clock = std::make_unique<LinearLogEvent_Clock>();
        clock->eventID = "clock";
        clock->score = {-1, 2147483647};
        clock->nonAgentEntities.push_back({"ball", {1.25f, 0.0f, -0.75f}});
        // One agent has both lists empty and one has them filled, since dump(2) keeps an empty
        // array as [] on one line and spreads a filled one over several.
        clock->agents.push_back({"p1", "A", {1, 2, 3}, "0", {}, {}});
        clock->agents.push_back({text, "B", {-1, -2, -3}, "2.5", {"Pass-Started", text}, {text}});
        records.push_back(std::move(clock));
    }
    for (const auto& record : records) {
        std::string written = "[";  // text already there stays
        record->AppendIndentedJson(written);
        EXPECT_EQ(written, "[" + indented(*record)) << record->eventID;
    }

    // A name that is no UTF-8 fails as the tree's dump fails.
    LinearLogEvent_NoClock broken;
    broken.agentID = "\xff";
    std::string out;
    // The tree accepts the byte 0xff; it is dump that throws, as its default handling of bad UTF-8
    // is strict.
    EXPECT_THROW(broken.ToJson().dump(2), nlohmann::json::exception);
    EXPECT_THROW(broken.AppendIndentedJson(out), nlohmann::json::exception);
}

// One step is 1.8 degrees, so 90 degrees gives 90 / 1.8 = 50.
TEST(CompressedRotationScalar, AHalfTurnIsOneHundred) {
    using TARN::Scripts::CompressedRotationScalar;
    EXPECT_EQ(CompressedRotationScalar::DegreesToByte(180.0f), 100);
    EXPECT_FLOAT_EQ(CompressedRotationScalar::ByteToDegrees(100), 180.0f);
    EXPECT_EQ(CompressedRotationScalar::DegreesToByte(90.0f), 50);
    // Only the low eight bits are kept.
    EXPECT_EQ(CompressedRotationScalar::DegreesToByte(540.0f), 300 & 0xFF);
}

class LinearLoggerTest : public ::testing::Test {
protected:
    // Must equal linearLogWriteFrequency in the JSON that SetUp writes, as the tests reckon their
    // waits from it.
    static constexpr float WRITE_FREQUENCY = 0.5f;  // s

    void SetUp() override {
        Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
        LinearLogger::ResetForTests();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before LoadFromFile reads it.
        std::ofstream(_configs / "LaunchTraining.json")
            << R"({"className": "QEL.AI.Training.Config.ConfigTraining", "linearLogWriteFrequency": 0.5})";
        QEL::AI::Training::Config::ConfigFileReader::SetOverrideFolder(_configs.Path());
        QEL::AI::Training::Config::Configs::LoadFromFile<QEL::AI::Training::Config::ConfigTraining>(
            "LaunchTraining.json");
        Engine::ApplicationSettings settings;
        settings.batchmode = true;
        settings.firstScene = -1;
        _app = std::make_unique<Engine::Application>(settings);
        _app->Startup();
        GameTick::Initialize();
        LinearLogger::SetOutputFolder(_output.Path());
        // The static logger now holds a pointer to this fixture, so the listener must not be
        // called once the test object is gone.
        LinearLogger::AddClockListener([this] { clockTimes.push_back(Engine::Time::time()); });
    }
    void TearDown() override {
        LinearLogger::ResetForTests();
        _app.reset();
        QEL::AI::Training::Config::ConfigFileReader::SetOverrideFolder({});
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) _app->Frame();
    }
    // Frames until `seconds` of scaled time have passed.
    void RunFor(double seconds) {
        // The slack of 1e-9 absorbs rounding in the summed frame times; a sum just short of the
        // target would otherwise cost an extra frame. The wait still ends on a whole frame, so it
        // can overshoot by part of one.
        const double until = Engine::Time::time() + seconds - 1e-9;
        while (Engine::Time::time() < until) _app->Frame();
    }
    static void LogRecord(const std::string& id) {
        auto record = std::make_unique<LinearLogEvent_NoClock>();
        record->eventID = id;
        LinearLogger::Log(std::move(record));
    }
    // The file as it is on disk, parsed; a parse error fails the test.
    nlohmann::json OnDisk() const {
        const auto read = Engine::FileSystem::ReadFile(LinearLogger::LogFilePath());
        EXPECT_TRUE(read.Ok()) << read.error;
        // A failed read has already failed the test above; parsing "null" then lets the test go on
        // instead of throwing here.
        return nlohmann::json::parse(read.bytes.value_or("null"));
    }

    std::vector<double> clockTimes;
    TestSupport::TempFolder _output;

private:
    TestSupport::TempFolder _configs;
    std::unique_ptr<Engine::Application> _app;
};

TEST_F(LinearLoggerTest, WritesPeriodicallyAndEveryWriteIsACompleteArray) {
    Frames(1);
    LogRecord("dropped before the start");
    LinearLogger::StartLogging();
    EXPECT_TRUE(LinearLogger::isLogging());
    EXPECT_TRUE(TARN::Player::ClockLogBlackboard::recording);
    EXPECT_EQ(Engine::FileSystem::ReadFile(_output / "Replays/TestLog.json").bytes, "test log!");
    // The start itself puts a valid empty array on disk, which also shows that the record logged
    // before it was not kept.
    EXPECT_EQ(OnDisk(), nlohmann::json::array());

    LogRecord("pass");
    RunFor(WRITE_FREQUENCY / 2);
    EXPECT_EQ(OnDisk().size(), 0u) << "written before its period";
    // In all 0.55 s have now passed: beyond the 0.5 s write period, but short of the quiet second
    // that brings a clock record, so the file holds exactly one record.
    RunFor(WRITE_FREQUENCY / 2 + 0.05);
    nlohmann::json file = OnDisk();
    ASSERT_EQ(file.size(), 1u);
    EXPECT_EQ(file[0]["eventID"], "pass");
    // No frame ran between the start and this record. The time is text with one decimal, not a
    // number.
    EXPECT_EQ(file[0]["timestamp"], "0.0");
    for (const char* member :
         {"actionID", "agentID", "teamID", "wasSuccessful", "nonAgentEntities", "agentEntities"})
        EXPECT_TRUE(file[0].contains(member)) << member;

    // Many periods: every write on disk parses and only grows.
    std::size_t last = file.size();
    for (int i = 0; i < 6; ++i) {
        LogRecord("shoot");
        RunFor(WRITE_FREQUENCY);
        file = OnDisk();
        // Equal sizes are allowed because a periodic write may fall just after RunFor returns.
        EXPECT_GE(file.size(), last);
        last = file.size();
    }

    // The stop writes what the periods had not yet.
    LogRecord("tackle");
    // No frame runs after the tackle is logged, so only the stop can have written it.
    LinearLogger::StopLoggingAndSave();
    EXPECT_FALSE(TARN::Player::ClockLogBlackboard::recording);
    file = OnDisk();
    EXPECT_EQ(file.back()["eventID"], "tackle");
    EXPECT_EQ(file.size(), LinearLogger::RecordCount());
    EXPECT_EQ(Engine::FileSystem::ReadFile(LinearLogger::LogFilePath()).bytes, LinearLogger::Text());

    LogRecord("after the stop");
    Frames(60);
    EXPECT_EQ(OnDisk().size(), file.size());
}

TEST_F(LinearLoggerTest, AnyRecordPostponesTheClockRecord) {
    Frames(1);
    LinearLogger::StartLogging();
    const double start = Engine::Time::time();
    // Records at about 0.6 s and 1.2 s each restart the quiet second, so the first clock record is
    // due near 2.2 s: none at 2.1 s, one at 2.3 s.
    RunFor(0.6);
    LogRecord("pass");
    RunFor(0.6);
    LogRecord("pass");
    const double secondRecord = Engine::Time::time();
    RunFor(0.9);
    // The streamed message is evaluated only when the check fails, so front() is not reached on an
    // empty vector.
    EXPECT_TRUE(clockTimes.empty()) << "a clock record " << clockTimes.front() - start
                                    << " s after the start";
    RunFor(0.2);
    ASSERT_EQ(clockTimes.size(), 1u);
    // The record comes on the first frame that finds the second over, hence the tolerance of 0.03
    // s.
    EXPECT_NEAR(clockTimes[0] - secondRecord, 1.0, 0.03);
    // Then one a second while nothing else is logged.
    RunFor(2.0);
    // At about 4.3 s the clock records are those near 2.2, 3.2 and 4.2 s.
    EXPECT_EQ(clockTimes.size(), 3u);
}

TEST_F(LinearLoggerTest, StopAloneIsHarmlessAndTheLogTokenKeepsTheRunAlive) {
    using TARN::Scripts::Misc::HanglingObjectsReferences;
    int cleared = 0;
    // The list is static and the lambda refers to a local, so it is emptied again before the test
    // returns.
    HanglingObjectsReferences::onCleared.push_back([&] { ++cleared; });
    LinearLogger::StopLoggingAndSave();  // not logging: nothing, no file
    EXPECT_FALSE(std::filesystem::exists(LinearLogger::LogFilePath()));

    LinearLogger::StartLogging();
    EXPECT_EQ(HanglingObjectsReferences::Count(), 1u);
    LinearLogger::StopLoggingAndSave();
    EXPECT_EQ(HanglingObjectsReferences::Count(), 0u);
    // One and not two: the stop without a start did not report a clearing.
    EXPECT_EQ(cleared, 1);
    HanglingObjectsReferences::onCleared.clear();
}

TEST(DockerStateTracker, MirrorsEveryLevelOnceAndEndsTheRunOnAnError) {
    using TARN::Scripts::Misc::DockerStateTracker;
    std::vector<int> exits;
    // Set before any error is logged, since the real hook would be asked to end the run.
    DockerStateTracker::terminate = [&](int code) { exits.push_back(code); };
    Engine::ApplicationSettings settings;
    settings.batchmode = true;
    settings.firstScene = -1;
    auto app = std::make_unique<Engine::Application>(settings);
    app->Startup();
    DockerStateTracker::Initialize();
    DockerStateTracker::Initialize();  // a second call subscribes nothing more
    Engine::Log::SetConsoleLevel(Engine::LogType::Info);

    // The mirrored line takes the place of the plain one on the console and
    // never goes back to subscribers.
    TestSupport::LogCapture capture;
    testing::internal::CaptureStderr();
    Engine::Log::Warning("low on grass");
    Engine::Log::Info("kick-off");
    const std::string calm = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(exits.empty());
    // rfind with position 0 matches only at the very start, so nothing may be printed before the
    // mirrored line.
    EXPECT_EQ(calm.rfind("[GameLog][Warning] low on grass at \n    ", 0), 0u) << calm;
    EXPECT_NE(calm.find("\n[GameLog][Log] kick-off at \n    "), std::string::npos) << calm;
    // The first and the last occurrence coincide only if the text appears once.
    EXPECT_EQ(calm.find("low on grass"), calm.rfind("low on grass")) << "shown once: " << calm;
    EXPECT_EQ(capture.CountAnywhere("[GameLog]"), 0u);
    std::size_t mirrored = 0;
    for (std::size_t at = calm.find("[GameLog]"); at != std::string::npos;
         at = calm.find("[GameLog]", at + 1))
        ++mirrored;
    // Two messages give two tags; a second subscription from the repeated Initialize would give
    // four.
    EXPECT_EQ(mirrored, 2u);
    // The frames are named, this test's own among them; no raw addresses.
    EXPECT_NE(calm.find("DockerStateTracker_MirrorsEveryLevelOnceAndEndsTheRunOnAnError_Test::TestBody()"),
              std::string::npos)
        << calm;
    EXPECT_EQ(calm.find("0x"), std::string::npos) << calm;
    EXPECT_EQ(calm.find("Engine::Log::"), std::string::npos) << "the log's own frames are left out";

    testing::internal::CaptureStderr();
    Engine::Log::Error("no pitch");
    const std::string broken = testing::internal::GetCapturedStderr();
    EXPECT_EQ(broken.rfind("[GameLog][Error] no pitch at \n    ", 0), 0u) << broken;
    // The error that ends the run also says where, by file and line.
    EXPECT_NE(broken.find("(tests/match/eventlog/LinearLoggerTest.cpp:"), std::string::npos) << broken;
    EXPECT_NE(broken.find(DockerStateTracker::TERMINATION_MESSAGE), std::string::npos) << broken;
    // Comparing the whole list also proves that the hook ran exactly once, for the error alone.
    EXPECT_EQ(exits, std::vector<int>{DockerStateTracker::TERMINATION_EXIT_CODE});

    Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
    DockerStateTracker::Shutdown();
    // The hook refers to the local list of exits, so it must not outlive this test.
    DockerStateTracker::terminate = {};
}

}  // namespace
