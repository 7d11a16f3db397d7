// The training scene's manager: the trainer's command line built from the
// scene's settings, the trainer check when it wakes and what it drives from
// it (the shared random seed, the run's start), and the dashboard launch.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/util/MathUtil.h"
#include "engine/base/FileSystem.h"
#include "engine/base/PreferenceStore.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/ml/agents/Academy.h"
#include "match/game/BaseGame.h"
#include "match/training/GameTrainingManager.h"
#include "tests/match/game/MatchSceneFixture.h"
#include "tests/support/MockTrainer.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using QEL::AI::Game::BaseGame;
using QEL::AI::Game::GameMode;
using QEL::AI::Training::GameTrainingManager;
using QEL::Core::Util::MathUtil;

// Takes the match controller's place: ready as soon as it is initialised.
class TrainedStandInGame : public BaseGame {
public:
    // Dispatching the event from inside Initialize means that its listeners run before this call
    // returns. The time scale is set to 1 before that, so a different scale seen afterwards was
    // set during or after the dispatch, not by the base call.
    void Initialize(std::shared_ptr<QEL::AI::Training::Config::ConfigBase> config, GameMode gameMode) override {
        BaseGame::Initialize(config, gameMode);
        Engine::Time::SetTimeScale(1.0);
        initializeCalls++;
        InitializedEvent().Dispatch();
    }
    // Counts the call and does not pass it on to the base, so no match is played.
    void StartGame() override { startGameCalls++; }

    int initializeCalls = 0;
    int startGameCalls = 0;
};

// A file that cannot be opened gives an empty string and no exception, so a missing log shows up
// as a failed comparison.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Drawing moves the shared random source on, so two calls give the same eight numbers only if the
// source was put back to the same seed before each.
std::vector<int> Draws() {
    std::vector<int> out;
    for (int i = 0; i < 8; ++i) out.push_back(MathUtil::GetRandomNumber(0, 1'000'000));
    return out;
}

class GameTrainingManagerTest : public MatchSceneFixture {
protected:
    void SetUp() override {
        MatchSceneFixture::SetUp();
        // SetUp runs for each test but the registry lasts as long as the process, so the type is
        // registered the first time only.
        if (!Engine::TypeRegistry::Of<TrainedStandInGame>())
            Engine::TypeRegistry::Register<TrainedStandInGame>("TrainedStandInGame");
        // The application data folder is the parent of the packaged one.
        fs::create_directories(_root / "content" / "Configs");
        // The stream is a temporary: it is closed at the end of this statement, so the settings
        // are on disk before a manager reads them.
        std::ofstream(_root / "content" / "Configs" / "LaunchTraining.json")
            << R"({"className": "QEL.AI.Training.Config.ConfigTraining", "timeScale": 7.5})";
        // With the packaged folder at content, its parent is the temporary root. That is why the
        // tests expect a relative trainer config path to come out under Root().
        Engine::FileSystem::SetContentDirOverride(_root / "content");
        Engine::FileSystem::SetDataDirOverride(_root / "data");
        // The results folder is looked for in the current folder.
        _previousFolder = fs::current_path();
        fs::create_directories(_root / "run");
        fs::current_path(_root / "run");
    }

    void TearDown() override {
        // The Academy, the manager's statics, the trainer hook, the game mode and the stored build
        // path all outlive the fixture, so each is reset here or the next test would start with
        // this one's values.
        Engine::ML::Academy::Dispose();
        GameTrainingManager::ResetForTests();
        BaseGame::isTrainerConnected = {};
        QEL::AI::Game::SetCurrentGameMode(GameMode::Gameplay);
        Engine::PreferenceStore::Default().DeleteKey(GameTrainingManager::BUILD_PATH_KEY);
        // The current folder belongs to the whole process. It leaves the temporary folder here,
        // before _root is destroyed together with the fixture.
        fs::current_path(_previousFolder);
        Engine::FileSystem::SetDataDirOverride({});
        MatchSceneFixture::TearDown();
    }

    // A manager with the scene's settings; it wakes only when `awake`.
    GameTrainingManager* Manager(const Engine::Json& fields, bool awake = false) {
        Engine::GameObject* go = Engine::GameObject::Create("Trainer");
        // The object is switched off before the component is added, so the manager cannot wake
        // until its fields have been read. Added to an active object it would do its trainer check
        // with the default settings.
        go->SetActive(false);
        auto* manager = go->AddComponent<GameTrainingManager>();
        Engine::FieldTableOf<GameTrainingManager>().Read(*manager, fields);
        if (awake) go->SetActive(true);
        return manager;
    }

    // The Academy looks for its trainer on this port when it is next made.
    static void TrainerOnPort(std::uint16_t port) {
        // The port is taken up when an Academy is made, so one left from earlier has to go first
        // or the new settings would have no effect.
        Engine::ML::Academy::Dispose();
        Engine::ML::AcademySettings settings;
        settings.trainer.port = port;
        Engine::ML::Academy::Configure(settings);
    }

    TrainedStandInGame* MakeGame() {
        // The object is active, so the game wakes inside this call; the seed tests draw right
        // after it without running a frame.
        return Engine::GameObject::Create("Match")->AddComponent<TrainedStandInGame>();
    }

    fs::path Root() const { return _root.Path(); }

private:
    TestSupport::TempFolder _root;
    fs::path _previousFolder;
};

// The mode flag depends on the results folder as well as on the mode: with results/run1 present
// Resume gives --resume and Override gives --force, without it neither flag appears. The scales
// check the number format too: 10.0f is written as 10 and 0.1f as 0.1. The space in the config
// path needs no quotes, since each argument is a separate string.
TEST_F(GameTrainingManagerTest, TrainerCommandIsOneArgumentPerSetting) {
    const std::string config = (Root() / "my configs" / "trainer config.yaml").string();
    const struct {
        const char* runMode;
        bool resultsExist;
        float timeScale;
        std::vector<std::string> expected;
    } cases[] = {
        {"Resume", true, 12.5f,
         {config, "--run-id=run1", "--base-port=5005", "--resume", "--time-scale", "12.5", "--target-frame-rate=30"}},
        {"Override", true, 10.0f,
         {config, "--run-id=run1", "--base-port=5005", "--force", "--time-scale", "10", "--target-frame-rate=30"}},
        // A first run: nothing to resume or override.
        {"Resume", false, 0.1f,
         {config, "--run-id=run1", "--base-port=5005", "--time-scale", "0.1", "--target-frame-rate=30"}},
        {"Override", false, 20.0f,
         {config, "--run-id=run1", "--base-port=5005", "--time-scale", "20", "--target-frame-rate=30"}},
    };
    for (const auto& c : cases) {
        // Every case starts without results, otherwise the folder made for the second case would
        // still be there for the first-run cases. With an error_code, remove_all reports a failure
        // there and does not throw.
        std::error_code ec;
        fs::remove_all(Root() / "run" / "results", ec);
        if (c.resultsExist) fs::create_directories(Root() / "run" / "results" / "run1");
        GameTrainingManager* manager = Manager({{"TrainerConfigPath", "my configs/trainer config.yaml"},
                                                {"RunID", "run1"},
                                                {"Port", 5005},
                                                {"RunMode", c.runMode},
                                                {"_timeScale", c.timeScale},
                                                {"_targetFrameRate", 30}});
        EXPECT_EQ(manager->TrainerCommand(), c.expected) << c.runMode << " " << c.resultsExist;
        // The path is the same whether or not the folder exists; the last two cases ask for it
        // without one.
        EXPECT_EQ(manager->GetTrainingResultsPath(), Root() / "run" / "results" / "run1");
    }
}

TEST_F(GameTrainingManagerTest, TheLoggedTrainerCommandEndsWithTheBuildFromThePreferences) {
    // Port, frame rate and run mode are left out, so the expected text holds the manager's
    // defaults 5000 and 60. No mode flag appears because the new run folder has no results.
    GameTrainingManager* manager = Manager({{"TrainerConfigPath", "trainer.yaml"},
                                            {"RunID", "run1"},
                                            {"_trainerProgram", "trainer-cli"},
                                            {"_timeScale", 5}});
    Engine::PreferenceStore::Default().SetString("BuildPath", "/opt/my builds/tarn");
    manager->DebugTrainerCommand();
    EXPECT_EQ(CountLog(Engine::LogType::Info, "trainer-cli " + (Root() / "trainer.yaml").string() +
                                                  " --run-id=run1 --base-port=5000 --time-scale 5"
                                                  " --target-frame-rate=60 --env=/opt/my builds/tarn"),
              1u);
    // In the log the arguments are joined by spaces without quotes, but in the list the build path
    // stays one argument in spite of its space.
    EXPECT_EQ(manager->TrainerLaunchArguments().back(), "--env=/opt/my builds/tarn");
}

// Of the refused run ids, "../elsewhere" would lead out of the results folder, "a/b" would name a
// nested one and an empty id would name the results folder itself. A wrong run mode is told apart
// by its exception type, out_of_range instead of invalid_argument.
TEST_F(GameTrainingManagerTest, RefusesSettingsThatCannotBeSafeArguments) {
    // A run mode outside the two, whether or not there are results.
    EXPECT_THROW(Manager({{"RunID", "run1"}, {"RunMode", 5}})->TrainerCommand(), std::out_of_range);
    // The run id names a folder under "results".
    for (const char* id : {"../elsewhere", "a/b", "", ".hidden"})
        EXPECT_THROW(Manager({{"RunID", id}})->TrainerCommand(), std::invalid_argument) << id;
    EXPECT_THROW(Manager({{"RunID", "run1"}, {"TrainerConfigPath", "a.yaml\n--force"}})->TrainerCommand(),
                 std::invalid_argument);

    // A preference with a line break is refused too; the debug log says so instead of crashing.
    GameTrainingManager* manager = Manager({{"RunID", "run1"}});
    Engine::PreferenceStore::Default().SetString("BuildPath", "/opt/tarn\nrm -rf ~");
    EXPECT_THROW(manager->TrainerLaunchArguments(), std::invalid_argument);
    manager->DebugTrainerCommand();
    EXPECT_EQ(CountLog(Engine::LogType::Error, "The trainer command was not built"), 1u);
    // The refused value must not show up in the Info log, where the finished command would be.
    EXPECT_EQ(CountLog(Engine::LogType::Info, "rm -rf"), 0u);
}

TEST_F(GameTrainingManagerTest, WithoutATrainerNothingIsTrainingAndTheSeedIsLeftAlone) {
    std::uint16_t closedPort = 0;
    {
        // The mock trainer is closed at the end of this block, which leaves a port number that was
        // just in use but has no listener any more.
        TestSupport::MockTrainer gone;
        closedPort = gone.Port();
    }
    TrainerOnPort(closedPort);
    Manager({}, true);
    EXPECT_FALSE(GameTrainingManager::IsTraining());
    EXPECT_EQ(BaseGame::isTrainerConnected(), false);

    // The eight draws after seed 7 are the reference. Making the game must neither reseed the
    // source nor take a number from it, as either would change the second set of draws.
    MathUtil::SetRandomSeed(7);
    const std::vector<int> seven = Draws();
    MathUtil::SetRandomSeed(7);
    MakeGame();
    EXPECT_EQ(Draws(), seven);
}

TEST_F(GameTrainingManagerTest, AConnectedTrainerMakesItTrainingAndTheGameReseedsWith2023) {
    // The trainer has to be listening and its port configured before the manager is made, because
    // the manager looks for it on waking.
    TestSupport::MockTrainer trainer;
    TrainerOnPort(trainer.Port());
    MathUtil::SetRandomSeed(2023);
    const std::vector<int> seeded = Draws();

    GameTrainingManager* manager = Manager({}, true);
    EXPECT_TRUE(GameTrainingManager::IsTraining());
    EXPECT_EQ(trainer.HelloVersion(), 1);
    ASSERT_NE(manager->Config(), nullptr);
    // No settings file is named in the fields, so 7.5 also shows that the manager's default is the
    // Configs/LaunchTraining.json written by SetUp.
    EXPECT_FLOAT_EQ(manager->Config()->timeScale, 7.5f);

    // The game wakes after the manager, with the source drawn from since:
    // the hook makes it start again from 2023.
    MathUtil::SetRandomSeed(7);
    // The source was last set to 7, so draws equal to the 2023 reference can only come from a
    // reseed while the game wakes.
    TrainedStandInGame* game = MakeGame();
    EXPECT_EQ(Draws(), seeded);

    // The first frame starts the training run at its own time scale.
    Frames(1);
    EXPECT_EQ(game->initializeCalls, 1);
    EXPECT_EQ(game->startGameCalls, 1);
    EXPECT_EQ(BaseGame::mode(), GameMode::Training);
    EXPECT_EQ(game->runConfig, manager->Config());
    EXPECT_DOUBLE_EQ(Engine::Time::timeScale(), 7.5);
}

// The order is turned round here: the game wakes before there is a manager, so the reseed has to
// come from the manager's own waking.
TEST_F(GameTrainingManagerTest, AGameThatWokeFirstStillStartsFrom2023) {
    TestSupport::MockTrainer trainer;
    TrainerOnPort(trainer.Port());
    MathUtil::SetRandomSeed(2023);
    const std::vector<int> seeded = Draws();

    MathUtil::SetRandomSeed(7);
    MakeGame();
    Manager({}, true);
    EXPECT_EQ(Draws(), seeded);
}

TEST_F(GameTrainingManagerTest, AMissingSettingsFileStopsTheRunBeforePlay) {
    // A trainer is connected, so the missing settings file is the one thing that can hold the run
    // back.
    TestSupport::MockTrainer trainer;
    TrainerOnPort(trainer.Port());
    GameTrainingManager* manager = Manager({{"_trainingConfigFile", "Configs/NoSuchTraining.json"}}, true);
    EXPECT_EQ(manager->Config(), nullptr);
    EXPECT_GE(CountLog(Engine::LogType::Exception, "NoSuchTraining.json"), 1u);

    TrainedStandInGame* game = MakeGame();
    Frames(1);
    // The failure is met twice: on waking the file error is logged and the config stays null, then
    // the first frame finds no config and logs that instead of starting the game.
    EXPECT_EQ(game->startGameCalls, 0);
    EXPECT_GE(CountLog(Engine::LogType::Exception, "launch setting should be a ConfigTraining instance"), 1u);
}

class DashboardTest : public GameTrainingManagerTest {
protected:
    void SetUp() override {
        GameTrainingManagerTest::SetUp();
        // The desktop's opener is replaced by a program that does nothing,
        // so no browser is started by a test.
        fs::create_directories(Root() / "bin");
        fs::create_symlink("/bin/true", Root() / "bin" / "xdg-open");
        const char* path = std::getenv("PATH");
        _previousPath = path ? path : "";
        // The folder goes to the front of PATH, so a lookup of xdg-open meets this link before the
        // desktop's own program.
        setenv("PATH", ((Root() / "bin").string() + ":" + _previousPath).c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", _previousPath.c_str(), 1);
        GameTrainingManagerTest::TearDown();
    }

private:
    std::string _previousPath;
};

TEST_F(DashboardTest, StartsTheDashboardOnTheRunsResultsAndPort6006) {
    // echo stands in for the dashboard: it writes its arguments to the log.
    GameTrainingManager* manager = Manager({{"RunID", "run1"}, {"_dashboardProgram", "/usr/bin/echo"}});
    manager->LaunchTensorboard();
    ASSERT_NE(manager->DashboardProcess(), nullptr);
    // The wait comes before the log is read, since until the process has exited its output may be
    // incomplete. echo joins its arguments with single spaces and ends with a newline, so the
    // whole file can be compared.
    EXPECT_EQ(manager->DashboardProcess()->WaitForExit().exitCode, 0);
    EXPECT_EQ(ReadAll(GameTrainingManager::LogsPath() / "dashboard.log"),
              "--logdir " + (Root() / "run" / "results" / "run1").string() + " --port 6006\n");
    EXPECT_EQ(CountLog(Engine::LogType::Error), 0u);

    // The last one has exited, so the next launch starts another.
    const pid_t first = manager->DashboardProcess()->Id();
    manager->LaunchTensorboard();
    ASSERT_NE(manager->DashboardProcess(), nullptr);
    EXPECT_NE(manager->DashboardProcess()->Id(), first);
    // Waiting here keeps the second process from outliving the test.
    manager->DashboardProcess()->WaitForExit();
}

TEST_F(DashboardTest, AMissingDashboardIsALoggedErrorAndNoPage) {
    GameTrainingManager* manager = Manager({{"RunID", "run1"}, {"_dashboardProgram", "tarn-no-such-dashboard"}});
    manager->LaunchTensorboard();
    EXPECT_EQ(manager->DashboardProcess(), nullptr);
    // Both texts are found once and there is one error in total, so a single message must carry
    // the two of them.
    EXPECT_EQ(CountLog(Engine::LogType::Error, "The training dashboard was not started"), 1u);
    EXPECT_EQ(CountLog(Engine::LogType::Error, "not installed"), 1u);
    EXPECT_EQ(CountLog(Engine::LogType::Error), 1u);
}

}  // namespace
