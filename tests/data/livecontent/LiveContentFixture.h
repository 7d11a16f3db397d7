#pragma once
// A headless Application wired to a content host on 127.0.0.1, for the
// environment check, the downloads and the bundles:
// - the writable data folder and the packaged data folder are fresh temp
//   folders ("data/" and "content/"), so every file a test sees is its own;
// - AppSettings.json is written into the packaged folder and loaded, with
//   the platform and environment a test asks for;
// - the live game-API client is installed with the host as backend and as
//   configuration host ("/config.json");
// - the error popup and the environment popups are recorded, not shown.
// Frames are driven until an awaited state holds, bounded by real time, so
// a stuck routine fails the test instead of hanging it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "core/config/Configs.h"
#include "data/backend/api/APIManager.h"
#include "data/backend/api/BackendSettings.h"
#include "data/backend/api/transport/HttpClientSystem.h"
#include "data/bundles/BundlesManager.h"
#include "data/environment/ConfigApp.h"
#include "data/environment/EnvironmentPopups.h"
#include "data/global/GlobalData.h"
#include "data/global/GlobalDataHooks.h"
#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/Routine.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Time.h"
#include "tests/data/FrameDriver.h"
#include "tests/support/ContentHost.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace LiveContentTests {

struct ShownWebError {
    TARN::API::Transport::TARNWebResult<> result;
    bool hasCancel = false;
    std::function<void()> retry;
};

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class LiveContentFixture : public ::testing::Test {
protected:
    LiveContentFixture() : host(temp / "host") {}

    void SetUp() override {
        Engine::FileSystem::SetDataDirOverride(temp / "data");
        Engine::FileSystem::SetContentDirOverride(temp / "content");
        LoadAppSettings("linux", "prod", 10000000);

        Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
        Engine::ApplicationSettings settings;
        settings.batchmode = true;
        settings.firstScene = -1;
        app = std::make_unique<Engine::Application>(settings);
        app->Startup();
        scene = Engine::SceneManager::CreateScene("Test");
        Engine::SceneManager::SetActiveScene(scene);
        // The routine host the backend requests run on.
        _templates = std::make_shared<Engine::MemoryResourceProvider>();
        _templates->Set("Singletons/CoroutinesRunner", R"({"name":"CoroutinesRunner","components":[{"type":"CoroutinesRunner"}]})");
        Engine::Resources::AddProvider(_templates);

        TARN::API::BackendSettings backend;
        backend.backend = TARN::API::BackendSettings::ONLINE;
        backend.environmentListUrl = host.Server().Url("/config.json");
        TARN::API::APIManager::DestroyInstance();
        TARN::API::APIManager::Create(backend);
        api()->SetServerPath(host.Server().BaseUrl());

        TARN::GlobalDataHooks::Get().showWebError = [this](const TARN::API::Transport::TARNWebResult<>& result,
                                                           std::function<void()> cancel, std::function<void()> retry) {
            webErrors.push_back({result, static_cast<bool>(cancel), std::move(retry)});
        };
    }

    void TearDown() override {
        TARN::Bundles::BundlesManager::UnloadAll();
        TARN::GlobalDataHooks::Clear();
        TARN::Environment::EnvironmentPopups::Clear();
        TARN::GlobalData::targetEnvironment = nullptr;
        TARN::API::APIManager::DestroyInstance();
        app.reset();
        Engine::Time::SetTimeScale(1.0);
        Engine::Resources::RemoveProvider(_templates);
        Engine::FileSystem::SetDataDirOverride({});
        Engine::FileSystem::SetContentDirOverride({});
    }

    // Writes and loads AppSettings.json into the settings registry.
    void LoadAppSettings(const std::string& platform, const std::string& environment, int appVersion) {
        WriteBytes(temp / "content" / "Configs" / "AppSettings.json",
                   R"({"className":"QEL.AI.Training.Config.ConfigApp","apiEnvironment":")" + environment +
                       R"(","targetPlatform":")" + platform + R"(","appVersion":)" + std::to_string(appVersion) +
                       "}");
        QEL::AI::Training::Config::Configs::LoadFromFile<QEL::AI::Training::Config::ConfigApp>("AppSettings.json");
    }

    TARN::API::ITARNGameAPI* api() { return TARN::API::APIManager::instance()->gameAPI.get(); }

    // Starts a routine on no owner and drives frames until it ends.
    bool RunToEnd(Engine::Routine routine, std::chrono::seconds limit = std::chrono::seconds(30)) {
        const auto handle = Engine::RoutineScheduler::Start(std::move(routine), nullptr, this);
        return FramesUntil([&] { return !handle.IsRunning(); }, limit);
    }

    template <typename F>
    bool FramesUntil(F done, std::chrono::seconds limit = std::chrono::seconds(30)) {
        return DataTests::FramesUntil(*app, done, limit);
    }

    std::size_t CountLog(Engine::LogType type, const std::string& text) { return log.Count(type, text); }

    std::filesystem::path DataDir() const { return temp / "data"; }
    std::filesystem::path ContentDir() const { return temp / "content"; }

    TestSupport::TempFolder temp;
    TestSupport::ContentHost host;
    std::unique_ptr<Engine::Application> app;
    Engine::Scene* scene = nullptr;
    std::vector<ShownWebError> webErrors;
    TestSupport::LogCapture log;

private:
    std::shared_ptr<Engine::MemoryResourceProvider> _templates;
};

}  // namespace LiveContentTests
