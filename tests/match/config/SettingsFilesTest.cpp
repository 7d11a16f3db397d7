// The packaged run and gameplay settings load through the settings registry
// by the class their files name, and keys a file leaves out keep the
// defaults of the record.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/config/ConfigFileReader.h"
#include "core/config/Configs.h"
#include "engine/base/FileSystem.h"
#include "match/config/ConfigGameServer.h"
#include "match/config/ConfigTraining.h"
#include "match/config/GameplaySettings.h"
#include "match/config/MatchSettings.h"
#include "tests/match/config/LogCapture.h"
#include "tests/support/TempFolder.h"

using namespace QEL::AI::Training::Config;
using TARN::Config::ConfigGameServer;
using TARN::Config::GameplaySettings;
using MatchConfigTests::LogCapture;

namespace {

// The packaged data of the build tree under ctest, else the source tree's.
class PackagedSettings : public ::testing::Test {
protected:
    void SetUp() override {
        // Under ctest the variable is set and no override is needed; otherwise the folder is found
        // from this source file, three folders up.
        if (!std::getenv("TARN_CONTENT_DIR")) {
            const auto content = std::filesystem::path(__FILE__).parent_path() / "../../../content";
            Engine::FileSystem::SetContentDirOverride(std::filesystem::weakly_canonical(content));
        }
        // Has to come before any load, because a file's class name can only be turned into a
        // record once that class is registered. It runs for every test, so repeated calls must be
        // harmless.
        TARN::Config::RegisterMatchSettings();
    }
    void TearDown() override { Engine::FileSystem::SetContentDirOverride({}); }
};

// Settings files written into a temporary packaged folder.
class WrittenSettings : public ::testing::Test {
protected:
    void SetUp() override {
        // An output stream does not create folders, so Configs must exist before Write is used.
        std::filesystem::create_directories(folder / "Configs");
        Engine::FileSystem::SetContentDirOverride(folder.Path());
        TARN::Config::RegisterMatchSettings();
    }
    void TearDown() override { Engine::FileSystem::SetContentDirOverride({}); }

    // Writes into the Configs folder that LoadFromFile reads. The stream is a temporary and closes
    // at the end of the statement, so the file is complete before a load that follows.
    void Write(const std::string& fileName, const std::string& text) {
        std::ofstream(folder / ("Configs/" + fileName), std::ios::binary) << text;
    }

    // Each test gets its own fixture and so its own folder. Members are destroyed after TearDown,
    // which means the override is cleared before the folder goes away.
    TestSupport::TempFolder folder;
};

// Returns a copy of the first loaded entry with this file name, or nullopt when no such file was
// loaded, so callers must check before dereferencing.
std::optional<LoadedConfigEntry> EntryOf(const std::string& fileName) {
    for (const auto& e : Configs::GetLoadedConfigs())
        if (e.fileName == fileName) return e;
    return std::nullopt;
}

}  // namespace

TEST_F(PackagedSettings, EachFileLoadsAsTheClassItNames) {
    struct Case { const char* file; const char* className; const char* version; };
    // Versions are compared as text, so "0001" and "1" are different values here.
    const Case cases[] = {
        {"GameplaySettings.json", "TARN.Config.GameplaySettings", "0001"},
        {"LaunchGameServer.json", "TARN.Config.ConfigGameServer", "0002"},
        {"LaunchTraining.json", "QEL.AI.Training.Config.ConfigTraining", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The caller need not know the class: the file's "className" decides.
        Configs::LoadFromFile(typeid(ConfigBase), c.file);
        const std::optional<LoadedConfigEntry> entry = EntryOf(c.file);
        // Fatal, because the lines below dereference the entry.
        ASSERT_TRUE(entry.has_value());
        EXPECT_EQ(entry->configOject->className(), c.className);
        EXPECT_EQ(entry->configOject->version, c.version);
        EXPECT_TRUE(entry->configOject->IsMatchingVersion());
    }
    // Checked after the loop, when all three files are loaded: each class keeps its own settings,
    // and a later load does not push out an earlier one of another class.
    EXPECT_NE(Configs::Get<GameplaySettings>(), nullptr);
    EXPECT_NE(Configs::Get<ConfigGameServer>(), nullptr);
    EXPECT_NE(Configs::Get<ConfigTraining>(), nullptr);
}

// The packaged file holds the record's defaults, but for the running speeds:
// pawns run at 2.5-4.5 m/s and slow to 60-100% of that with the ball, so a
// chaser can catch a dribbler and the ball rarely lies far from everyone.
TEST_F(PackagedSettings, GameplayFileGivesEveryFieldItsDefaultOrTuningForAllFourLevels) {
    // The fields that may differ from the record. Each is given as the one range that every level
    // must hold; a new deliberate difference in the packaged file needs an entry here.
    const std::map<std::string, Engine::Json> tuned{
        {"runSpeedMinMax", {{"min", 2.5f}, {"max", 4.5f}}},
        {"carryBallSpeedMinMax", {{"min", 0.6f}, {"max", 1.0f}}},
    };
    Configs::LoadFromFile<GameplaySettings>(GameplaySettings::FILE_NAME);
    const Engine::Json loaded = Configs::Get<GameplaySettings>()->ToJson();
    const Engine::Json defaults = GameplaySettings().ToJson();

    const std::string text = QEL::AI::Training::Config::ConfigFileReader::ReadConfigText(GameplaySettings::FILE_NAME);
    const Engine::Json file = Engine::Json::parse(text);
    // Walks the record's keys, so a key the file lacks is reported by name. The size comparison
    // after the loop covers the other direction, and together they require the same set of keys.
    for (const auto& [key, value] : defaults.items()) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(file.contains(key)) << "the file leaves it to the record's default";
        // These two identify the file rather than tune the game. The packaged version is "0001",
        // while a record whose file gives none has "1", so comparing them would fail.
        if (key == "version" || key == "className") continue;
        // A levelled field is recognised by the shape of its JSON. The record may hold fewer
        // levels than the file, so each loaded level is compared with the record's first level and
        // not list against list.
        if (value.is_object() && value.contains("levels")) {
            // Same value at every level, one entry per skill level 1 to 4.
            ASSERT_EQ(loaded[key]["levels"].size(), 4u);
            const auto found = tuned.find(key);
            const Engine::Json& expected = found == tuned.end() ? value["levels"][0] : found->second;
            for (const auto& level : loaded[key]["levels"]) EXPECT_EQ(level, expected);
        } else {
            EXPECT_EQ(loaded[key], value);
        }
    }
    EXPECT_EQ(file.size(), defaults.size()) << "a key the record does not have";
}

TEST_F(PackagedSettings, RunFilesCarryAPlayableMatchAndEightPawns) {
    Configs::LoadFromFile<ConfigGameServer>(ConfigGameServer::DEFAULT_CONFIG_FILE_NAME);
    EXPECT_GT(Configs::Get<ConfigGameServer>()->matchDurationSeconds, 0);

    Configs::LoadFromFile<ConfigTraining>(ConfigTraining::FILE_NAME);
    const auto training = Configs::Get<ConfigTraining>();
    // Fatal, since agentConfigs[0] is used below and would be invalid on an empty list.
    ASSERT_EQ(training->agentConfigs.size(), ConfigTraining::AGENT_COUNT);
    EXPECT_EQ(training->agentSkillLevels, std::vector<std::int32_t>(8, 1));
    for (const AgentConfig& agent : training->agentConfigs) {
        EXPECT_FALSE(agent.modelId.empty());
        // A genome value is the t of a tuning range when the multiplier is 1, so above 1 it would
        // pass the range's maximum. A member the file left out would read as the record's 10 and
        // fail here.
        for (float g : {agent.genome.accuracy, agent.genome.power, agent.genome.skill, agent.genome.stamina,
                        agent.genome.speed, agent.genome.temperamental}) {
            EXPECT_GE(g, 0.0f);
            EXPECT_LE(g, 1.0f);
        }
    }
    // Compares addresses: the lookup returns a pointer into the config's own list, not a copy. If
    // several agents shared this model id, the first one would have to be returned.
    EXPECT_EQ(training->GetAgentConfigForBrain(training->agentConfigs[0].modelId), &training->agentConfigs[0]);
    EXPECT_EQ(training->GetAgentConfigForBrain("no-such-model"), nullptr);
}

TEST_F(WrittenSettings, KeysAFileLeavesOutKeepTheRecordsDefaults) {
    struct Case {
        const char* file;
        const char* text;
        // A function per case, because each check asks Configs for a different class.
        std::function<void()> check;
    };
    const Case cases[] = {
        {"Gameplay.json",
         R"({"className": "TARN.Config.GameplaySettings", "ballMass": 2, "runSpeedMinMax": {},
             "superShootCooldown": {"levels": [1, 2]}})",
         [] {
             const auto s = Configs::Get<GameplaySettings>();
             EXPECT_EQ(s->version, "1");
             EXPECT_EQ(s->ballMass, 2.0f);
             EXPECT_TRUE(s->runSpeedMinMax.levels.empty()) << "an object without levels is an empty table";
             // The file's list replaces the record's list as a whole. Two entries leave two
             // levels, with no third taken from the default.
             EXPECT_EQ(s->superShootCooldown.levels, (std::vector<float>{1.0f, 2.0f}));
             // Everything else as constructed.
             Engine::Json loaded = s->ToJson(), defaults = GameplaySettings().ToJson();
             // Drops the three keys the file set from both sides, so the comparison covers the
             // rest, including fields added to the record later. The comma makes both erases the
             // body of the loop.
             for (const char* changed : {"ballMass", "runSpeedMinMax", "superShootCooldown"})
                 loaded.erase(changed), defaults.erase(changed);
             EXPECT_EQ(loaded, defaults);
         }},
        {"Server.json", R"({"className": "TARN.Config.ConfigGameServer", "replayRecorder": {"useChunks": true}})",
         [] {
             const auto s = Configs::Get<ConfigGameServer>();
             EXPECT_EQ(s->version, "1");
             EXPECT_EQ(s->matchDurationSeconds, 180);
             EXPECT_EQ(s->selectedArena, "");
             // A nested object is filled member by member too: useChunks comes from the file,
             // while chunkDuration keeps its default.
             EXPECT_TRUE(s->replayRecorder.useChunks);
             EXPECT_EQ(s->replayRecorder.chunkDuration, 0.0f);
         }},
        {"Training.json",
         R"({"className": "QEL.AI.Training.Config.ConfigTraining", "timeScale": 4,
             "agentConfigs": [{"modelId": "m1", "genome": {"speed": 0.3}}, {}]})",
         [] {
             const auto t = Configs::Get<ConfigTraining>();
             EXPECT_EQ(t->timeScale, 4.0f);
             EXPECT_EQ(t->chaseRelativeDistance, 15.0f);
             EXPECT_EQ(t->linearLogWriteFrequency, 2.0f);
             EXPECT_EQ(t->agentMaxSteps, 0);
             // Two agents, since the empty object in the file counts as one and gets the defaults.
             // The assertion guards the indexing below, but on failure it leaves only this lambda.
             ASSERT_EQ(t->agentConfigs.size(), 2u);
             const AgentConfig& a = t->agentConfigs[0];
             EXPECT_EQ(a.modelId, "m1");
             EXPECT_TRUE(a.superShotEnabled && a.superColossusEnabled && a.superTeleportEnabled);
             EXPECT_EQ(a.decisionDeltaTime, 0.25f);
             EXPECT_TRUE(a.logIncentiveEpisodes && a.logIncentivePeriods);
             EXPECT_EQ(a.incentiveLogPeriod, 60);
             EXPECT_FALSE(a.forceInferenceInTraining);
             EXPECT_EQ(a.genome.speed, 0.3f);
             EXPECT_EQ(a.genome.power, 10.0f) << "a genome member the file lacks keeps the record's 10";
             EXPECT_EQ(t->agentConfigs[1].modelId, "");
             EXPECT_TRUE(t->agentSkillLevels.empty());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Write(c.file, c.text);
        // Asks for the base class, so the className in the text picks the record, just as for the
        // packaged files.
        Configs::LoadFromFile(typeid(ConfigBase), c.file);
        c.check();
    }
}

TEST_F(WrittenSettings, IncentivesAreReadAndFoundByTheirExactNames) {
    Write("Rewards.json", R"({"className": "QEL.AI.Training.Config.ConfigTraining", "agentConfigs": [
        {"modelId": "m1", "incentives": {"onTeamGoal": 1.5, "shoot": {"trigger": 0.2, "fail": -0.1}}}]})");
    Configs::LoadFromFile<ConfigTraining>("Rewards.json");
    // Refers into the loaded settings rather than to a copy, so it can be used only as long as
    // that object lives.
    const Incentives& rewards = Configs::Get<ConfigTraining>()->agentConfigs.at(0).incentives;

    ASSERT_NE(rewards.FindReward("onTeamGoal"), nullptr);
    EXPECT_EQ(*rewards.FindReward("onTeamGoal"), 1.5f);
    // A known reward that the file does not mention is still found, with the value 0. Null is kept
    // for names that are not plain rewards, such as the wrongly capitalised one on the next line.
    EXPECT_EQ(*rewards.FindReward("onHighSpread"), 0.0f);
    EXPECT_EQ(rewards.FindReward("OnTeamGoal"), nullptr);
    EXPECT_EQ(rewards.FindReward("shoot"), nullptr) << "an action is not a plain reward";
    const ActionIncentive* shoot = rewards.FindActionIncentive("shoot");
    ASSERT_NE(shoot, nullptr);
    EXPECT_EQ(shoot->trigger, 0.2f);
    // The file gives shoot only `trigger` and `fail`, so the remaining part reads 0.
    EXPECT_EQ(shoot->discarded, 0.0f);
    EXPECT_EQ(shoot->fail, -0.1f);
    EXPECT_NE(rewards.FindActionIncentive("moveCentralArea"), nullptr);

    const std::vector<std::string> keys = Incentives::RewardKeys();
    // 18 plain rewards, then 28 actions with four parts each: 18 + 112 = 130 keys. Index 18 is
    // therefore the first action key. Adding a reward or an action changes these numbers.
    ASSERT_EQ(keys.size(), 18u + 28u * 4u);
    EXPECT_EQ(keys.front(), "onSelfGoal");
    EXPECT_EQ(keys[18], "shoot.trigger");
    EXPECT_EQ(keys.back(), "moveCentralArea.fail");
}

TEST_F(WrittenSettings, TooFewSkillLevelsPutEveryPawnAtLevelOne) {
    LogCapture log;
    ConfigTraining training;
    // Three values for eight pawns. The list is not padded: even the three given levels are
    // dropped and all eight become 1.
    training.agentSkillLevels = {2, 3, 4};
    // True tells the caller that the list was replaced; a list that is long enough returns false
    // and stays as it is, which the second half checks.
    EXPECT_TRUE(training.EnsureAgentSkillLevels());
    EXPECT_EQ(training.agentSkillLevels, std::vector<std::int32_t>(8, 1));
    EXPECT_EQ(log.Count(Engine::LogType::Warning,
                        "LaunchTraining is either missing agentSkillLevels, or it has less than 8 values in it. "
                        "Play will continue, but with all agents at level 1."),
              1u);

    training.agentSkillLevels = {1, 2, 3, 4, 4, 3, 2, 1};
    EXPECT_FALSE(training.EnsureAgentSkillLevels());
    EXPECT_EQ(training.agentSkillLevels[2], 3);
}

TEST_F(WrittenSettings, ABadGenomeFailsTheLoadAndKeepsTheEarlierSettings) {
    // The two files differ in runID, which later shows whose settings are in force.
    Write("Good.json", R"({"className": "QEL.AI.Training.Config.ConfigTraining", "runID": "good"})");
    Write("Bad.json", R"({"className": "QEL.AI.Training.Config.ConfigTraining", "runID": "bad",
                          "agentConfigs": [{"genome": {"speed": "fast"}}]})");
    Configs::LoadFromFile<ConfigTraining>("Good.json");
    // The error has to reach the caller, and the earlier settings must survive it. A load may
    // therefore put its record in place only after the whole file has been read.
    EXPECT_THROW(Configs::LoadFromFile<ConfigTraining>("Bad.json"), Engine::FieldError);
    EXPECT_EQ(Configs::Get<ConfigTraining>()->runID, "good");
}
