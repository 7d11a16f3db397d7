// The launcher of a match run: which settings it loads, what it makes, and
// when play starts in each mode. A stand-in game takes the match
// controller's place: it finishes initialising a few frames after Initialize,
// as the real one does once its gameplay settings have loaded.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/FileSystem.h"
#include "engine/kernel/TypeRegistry.h"
#include "match/bootstrap/GameServerLauncher.h"
#include "match/config/ConfigGameServer.h"
#include "tests/match/game/MatchSceneFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using QEL::AI::Game::BaseGame;
using QEL::AI::Game::GameMode;
using TARN::Boostrap::GameServerLauncher;

class StandInGame : public BaseGame {
public:
    static constexpr int FRAMES_TO_INITIALISE = 3;

    void Initialize(std::shared_ptr<QEL::AI::Training::Config::ConfigBase> config,
                    GameMode gameMode) override {
        BaseGame::Initialize(config, gameMode);
        Engine::Time::SetTimeScale(1.0);
        initializeCalls++;
        serverConfig = std::dynamic_pointer_cast<TARN::Config::ConfigGameServer>(config);
        framesLeft = FRAMES_TO_INITIALISE;
    }
    void StartGame() override {
        startGameCalls++;
        initializedWhenStarted = InitializedEvent().IsTriggered();
        timeScaleAtStart = Engine::Time::timeScale();
    }

    int initializeCalls = 0;
    int startGameCalls = 0;
    bool initializedWhenStarted = false;
    double timeScaleAtStart = 0.0;
    std::shared_ptr<TARN::Config::ConfigGameServer> serverConfig;

protected:
    void OnUpdate() override {
        if (framesLeft > 0 && --framesLeft == 0) InitializedEvent().Dispatch();
    }

private:
    int framesLeft = 0;
};

class GameServerLauncherTest : public MatchSceneFixture {
protected:
    void SetUp() override {
        MatchSceneFixture::SetUp();
        if (!Engine::TypeRegistry::Of<StandInGame>())
            Engine::TypeRegistry::Register<StandInGame>("StandInGame");
        // The run's own settings files, so the test shows which ones were read.
        std::filesystem::create_directories(_content / "Configs");
        std::ofstream(_content / "Configs" / "LaunchTraining.json")
            << R"({"className": "QEL.AI.Training.Config.ConfigTraining", "timeScale": 7.5})";
        std::ofstream(_content / "Configs" / "TestGameServer.json")
            << R"({"className": "TARN.Config.ConfigGameServer", "version": "0002", "matchDurationSeconds": 42})";
        Engine::FileSystem::SetContentDirOverride(_content.Path());

        GameServerLauncher::setAgentAutomaticStepping = [this](bool on) { automaticStepping = on; };
        GameServerLauncher::goToCamera = [this](int camera) { cameraShown = camera; };
        // The match sits below an inactive child: the launcher must still find it.
        SetResource(
            "Test/Match",
            {{"name", "Match"},
             {"children",
              {{{"name", "Controller"}, {"active", false}, {"components", {{{"type", "StandInGame"}}}}}}}});
    }
    void TearDown() override {
        GameServerLauncher::setAgentAutomaticStepping = {};
        GameServerLauncher::goToCamera = {};
        QEL::AI::Game::SetCurrentGameMode(GameMode::Gameplay);
        MatchSceneFixture::TearDown();
    }

    // A launcher object as the football scene has it; it launches on its first frame.
    GameServerLauncher* Launch(bool evaluation, const std::string& configFile = "TestGameServer.json") {
        Engine::GameObject* go = Engine::GameObject::Create("GameServerLauncher");
        go->GetTransform()->SetPosition({5.0f, 0.0f, 3.0f});
        auto* launcher = go->AddComponent<GameServerLauncher>();
        Engine::FieldTableOf<GameServerLauncher>().Read(*launcher,
                                                        {{"_gameModeTemplate", {{"resource", "Test/Match"}}},
                                                         {"_gameServerConfigFile", configFile},
                                                         {"_isEvaluation", evaluation}});
        Frames(1);
        return launcher;
    }
    StandInGame* GameOf(GameServerLauncher* launcher) { return dynamic_cast<StandInGame*>(launcher->Game()); }

    std::optional<bool> automaticStepping;
    std::optional<int> cameraShown;

private:
    TestSupport::TempFolder _content;
};

TEST_F(GameServerLauncherTest, EvaluationStartsPlayOnceInitialisedAtTheTrainingTimeScale) {
    GameServerLauncher* launcher = Launch(true);
    StandInGame* game = GameOf(launcher);
    ASSERT_NE(game, nullptr);

    // Made under the launcher yet at the world origin, initialised with the run's own file.
    Engine::Transform* match = game->GetTransform()->GetParent();
    EXPECT_EQ(match->GetParent(), launcher->GetTransform());
    EXPECT_EQ(match->GetPosition(), glm::vec3(0.0f));
    EXPECT_EQ(game->initializeCalls, 1);
    ASSERT_NE(game->serverConfig, nullptr);
    EXPECT_EQ(game->serverConfig->matchDurationSeconds, 42);
    EXPECT_EQ(BaseGame::mode(), GameMode::Evaluation);
    EXPECT_EQ(automaticStepping, false);
    EXPECT_EQ(cameraShown, 0);

    // Not a moment before the match is ready.
    EXPECT_EQ(game->startGameCalls, 0);
    game->GetGameObject()->SetActive(true);
    Frames(StandInGame::FRAMES_TO_INITIALISE + 2);
    EXPECT_EQ(game->startGameCalls, 1);
    EXPECT_TRUE(game->initializedWhenStarted);
    // The run's scale replaces the 1 set while initialising.
    EXPECT_DOUBLE_EQ(game->timeScaleAtStart, 7.5);
    EXPECT_DOUBLE_EQ(Engine::Time::timeScale(), 7.5);
}

TEST_F(GameServerLauncherTest, GameplayLeavesTheStartToTheIntroScreen) {
    GameServerLauncher* launcher = Launch(false);
    StandInGame* game = GameOf(launcher);
    ASSERT_NE(game, nullptr);
    game->GetGameObject()->SetActive(true);
    Frames(StandInGame::FRAMES_TO_INITIALISE + 2);

    EXPECT_TRUE(game->InitializedEvent().IsTriggered());
    EXPECT_EQ(BaseGame::mode(), GameMode::Gameplay);
    EXPECT_EQ(game->startGameCalls, 0);
    EXPECT_DOUBLE_EQ(Engine::Time::timeScale(), 1.0);
    EXPECT_EQ(automaticStepping, false);
    EXPECT_FALSE(cameraShown.has_value());
}

TEST_F(GameServerLauncherTest, AMissingSettingsFileMakesNoMatch) {
    GameServerLauncher* launcher = Launch(false, "NoSuchFile.json");
    EXPECT_EQ(launcher->Game(), nullptr);
    EXPECT_EQ(launcher->GetTransform()->GetChildCount(), 0u);
    EXPECT_FALSE(automaticStepping.has_value());
    EXPECT_GE(CountLog(Engine::LogType::Exception, "NoSuchFile.json"), 1u);
}

}  // namespace
