#pragma once
// A whole match on the real physics, headless: the packaged content of the
// build tree (templates, settings, the arena skin bundles), the project's
// physics layers, a loaded scene, and both line-ups and a tournament record
// in the shared game state. MakeMatch makes the match from its template and
// initialises it, as the launcher does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "match/MatchStartup.h"
#include "characters/CharacterTypes.h"
#include "core/config/Configs.h"
#include "core/util/MathUtil.h"
#include "data/backend/api/models/CharacterData.h"
#include "data/backend/api/models/TournamentResult.h"
#include "data/backend/api/models/UserProfileResult.h"
#include "data/bundles/BundlesManager.h"
#include "data/environment/ConfigApp.h"
#include "data/global/GlobalData.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/kernel/World.h"
#include "engine/physics/components/Physics.h"
#include "engine/physics/components/PhysicsSystem.h"
#include "match/arena/ArenaTypes.h"
#include "match/ball/BallSensor.h"
#include "match/config/ConfigGameServer.h"
#include "match/config/ConfigTraining.h"
#include "match/events/NotificationEvents.h"
#include "match/game/TARNGame.h"

class MatchFixture : public ::testing::Test {
protected:
    using TARNGame = TARN::Game::TARNGame;
    using GameMode = QEL::AI::Game::GameMode;

    // The project's layer table, in the order the templates' layer numbers use.
    
    void SetUp() override {
        UseBuildContent();
        Engine::Log::SetConsoleLevel(std::getenv("MATCH_LOG") ? Engine::LogType::Info
                                                              : Engine::LogType::Exception);
        Engine::Random::InitState(seed);
        QEL::Core::Util::MathUtil::SetRandomSeed(static_cast<int>(seed));
        TARN::GlobalData::ResetClassState();
        TARNGame::seams = {};
        // The types that start-up registers in the game.
        if (!Engine::TypeRegistry::Find("Arena")) TARN::Arenas::RegisterArenaTypes();
        TARN::Game::RegisterMatchTypes();
        if (!Engine::TypeRegistry::Find("SimpleCharacterController"))
            Corvane::Character::RegisterCharacterTypes();
        if (!Engine::TypeRegistry::Find("BallSensor"))
            Engine::TypeRegistry::Register<TARN::BallLogic::BallSensor>("BallSensor");
        Engine::Physics::Configure({TARN::Game::MatchLayerNames(), {}, glm::vec3(0.0f, -9.81f, 0.0f)});

        Engine::ApplicationSettings settings;
        settings.batchmode = true;
        settings.firstScene = -1;
        app = std::make_unique<Engine::Application>(settings);
        app->Startup();
        physics = std::make_unique<Engine::PhysicsSystem>(app.get());
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Match"));
        Engine::Time::SetTimeScale(1.0);

        // The tournament record names the opponent, so it comes first.
        TARN::GlobalData::SetCurrentTournamentData(std::make_shared<TARN::TournamentResult>());
        TARN::GlobalData::LocalUserProfile = Profile("user", "a");
        TARN::GlobalData::CurrentOpponentProfile = Profile("opponent", "b");
        using QEL::AI::Training::Config::Configs;
        Configs::LoadFromFile<QEL::AI::Training::Config::ConfigApp>("AppSettings.json");
        Configs::LoadFromFile<QEL::AI::Training::Config::ConfigTraining>("LaunchTraining.json");
    }

    void TearDown() override {
        TARN::Game::NotificationEvents::ClearAll();
        TARNGame::seams = {};
        physics.reset();
        app.reset();
        TARN::Bundles::BundlesManager::UnloadAll();
        Engine::Resources::UnloadAll();
        TARN::GlobalData::ResetClassState();
        Engine::Time::SetTimeScale(1.0);
    }

    static std::shared_ptr<TARN::UserProfileResult> Profile(const std::string& name,
                                                            const std::string& idPrefix,
                                                            int players = TARNGame::PAWNS_PER_TEAM) {
        auto profile = std::make_shared<TARN::UserProfileResult>();
        profile->username = name;
        for (int i = 0; i < players; ++i) {
            auto record = TARN::CharacterData::CreateDefault(idPrefix + std::to_string(i));
            record->genome = std::make_shared<TARN::GenomeAttributes>();
            record->genome->accuracy = record->genome->power = record->genome->skill = 0.5f;
            record->genome->stamina = record->genome->speed = record->genome->temperamental = 0.5f;
            profile->team.push_back(record);
        }
        return profile;
    }

    // The match made from its template, not yet initialised.
    TARNGame* MakeMatchObject() {
        Engine::GameObject* stored = Engine::Resources::LoadTemplate("Match/TARNGame");
        if (!stored) return nullptr;
        Engine::GameObject* match = Engine::Instantiate(stored);
        return match ? match->GetComponentInChildren<TARNGame>(true) : nullptr;
    }

    // The match, initialised for `mode` with a match of `seconds`.
    TARNGame* MakeMatch(GameMode mode, int seconds = 60) {
        TARNGame* game = MakeMatchObject();
        if (!game) return nullptr;
        auto config = std::make_shared<TARN::Config::ConfigGameServer>();
        config->matchDurationSeconds = seconds;
        game->Initialize(config, mode);
        return game;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) app->Frame();
    }

    std::uint64_t seed = 7;
    std::unique_ptr<Engine::Application> app;
    std::unique_ptr<Engine::PhysicsSystem> physics;

private:
    // The build tree's packaged data holds the generated bundles; ctest names
    // it, and a binary started by hand finds it beside its build folder.
    static void UseBuildContent() {
        if (std::getenv("TARN_CONTENT_DIR")) return;
        const auto exe = std::filesystem::read_symlink("/proc/self/exe");
        const auto content = exe.parent_path().parent_path().parent_path() / "content";
        if (std::filesystem::exists(content / "Bundles")) setenv("TARN_CONTENT_DIR", content.c_str(), 1);
    }
};
