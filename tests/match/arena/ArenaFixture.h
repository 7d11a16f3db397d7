#pragma once
// A headless scene on the real physics engine with the project's layer
// table and the packaged content of the build tree (the arena template, its
// catalogue, the generated skin bundles, the settings). Small templates for a
// test are served from memory; the gameplay settings are loaded, so pawns
// can be made from the packaged pawn template.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "match/MatchStartup.h"
#include "core/config/Configs.h"
#include "core/util/MathUtil.h"
#include "data/bundles/BundlesManager.h"
#include "data/environment/ConfigApp.h"
#include "data/global/GlobalData.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/World.h"
#include "engine/physics/components/Physics.h"
#include "engine/physics/components/PhysicsSystem.h"
#include "match/config/GameplaySettings.h"
#include "match/game/GameMode.h"

namespace ArenaTests {

using Engine::Json;

constexpr int kBallLayer = 4, kBoundsLayer = 6, kObstacleLayer = 7;

inline Json Vec(float x, float y, float z) {
    return {{"x", x}, {"y", y}, {"z", z}};
}

class ArenaFixture : public ::testing::Test {
protected:
    void SetUp() override {
        UseBuildContent();
        Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
        _logId = Engine::Log::Subscribe([this](Engine::LogType type, const std::string& message) {
            std::lock_guard lock(_logMutex);
            _log.emplace_back(type, message);
        });
        Engine::Physics::Configure({TARN::Game::MatchLayerNames(), {}, glm::vec3(0.0f, -9.81f, 0.0f)});
        TARN::Game::RegisterMatchTypes();  // every type the arena template names
        Engine::Random::InitState(11);
        QEL::Core::Util::MathUtil::SetRandomSeed(11);
        TARN::GlobalData::ResetClassState();
        QEL::AI::Game::SetCurrentGameMode(QEL::AI::Game::GameMode::Gameplay);

        Engine::ApplicationSettings settings;
        settings.batchmode = true;
        settings.firstScene = -1;
        app = std::make_unique<Engine::Application>(settings);
        app->Startup();
        physics = std::make_unique<Engine::PhysicsSystem>(app.get());
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Arena"));
        Engine::Time::SetTimeScale(1.0);
        _provider = std::make_shared<Engine::MemoryResourceProvider>();
        Engine::Resources::AddProvider(_provider);
        // A desktop build's settings: the skin bundles ship in the packaged data.
        QEL::AI::Training::Config::Configs::LoadFromFile<QEL::AI::Training::Config::ConfigApp>(
            "AppSettings.json");
        QEL::AI::Training::Config::Configs::LoadFromFile<TARN::Config::GameplaySettings>(
            "GameplaySettings.json");
    }

    void TearDown() override {
        physics.reset();
        app.reset();
        TARN::Bundles::BundlesManager::UnloadAll();
        Engine::Resources::UnloadAll();
        Engine::Resources::RemoveProvider(_provider);
        TARN::GlobalData::ResetClassState();
        QEL::AI::Game::SetCurrentGameMode(QEL::AI::Game::GameMode::Gameplay);
        Engine::Time::SetTimeScale(1.0);
        Engine::Log::Unsubscribe(_logId);
    }

    // A copy of the packaged template (or of one served with SetResource).
    Engine::GameObject* Make(const std::string& path) {
        Engine::GameObject* stored = Engine::Resources::LoadTemplate(path);
        EXPECT_NE(stored, nullptr) << path;
        return stored ? Engine::Instantiate(stored) : nullptr;
    }
    // A template served at `path` for this test.
    void SetResource(const std::string& path, const Json& json) { _provider->Set(path, json.dump()); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) app->Frame();
    }

    std::size_t CountLog(Engine::LogType type, const std::string& text) {
        std::lock_guard lock(_logMutex);
        std::size_t n = 0;
        for (const auto& [t, message] : _log)
            if (t == type && message.find(text) != std::string::npos) ++n;
        return n;
    }

    std::unique_ptr<Engine::Application> app;
    std::unique_ptr<Engine::PhysicsSystem> physics;

private:
    // ctest names the build tree's packaged data; a binary started by hand
    // finds it beside its build folder.
    static void UseBuildContent() {
        if (std::getenv("TARN_CONTENT_DIR")) return;
        const auto exe = std::filesystem::read_symlink("/proc/self/exe");
        const auto content = exe.parent_path().parent_path().parent_path() / "content";
        if (std::filesystem::exists(content)) setenv("TARN_CONTENT_DIR", content.c_str(), 1);
    }

    std::shared_ptr<Engine::MemoryResourceProvider> _provider;
    Engine::Log::SubscriptionId _logId = 0;
    std::mutex _logMutex;
    std::vector<std::pair<Engine::LogType, std::string>> _log;
};

}  // namespace ArenaTests
