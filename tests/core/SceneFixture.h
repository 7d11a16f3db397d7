#pragma once
// A headless Application with one loaded, active scene, for the tests of the
// component-tied core parts. Batchmode makes the clocks virtual: each frame
// advances 20 ms of unscaled time, so time-based expectations are exact.
// Log lines are captured for assertions on error texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/callbacks/CallbackManager.h"
#include "core/callbacks/GameTick.h"
#include "core/debug/DebugDrawQueue.h"
#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/World.h"

class SceneFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.02;  // seconds of unscaled time per frame

    void SetUp() override {
        // The packaged templates of the source tree when not run by ctest.
        if (!std::getenv("TARN_CONTENT_DIR")) {
            const auto content =
                std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content";
            setenv("TARN_CONTENT_DIR", content.c_str(), 1);
        }
        Engine::Log::SetConsoleLevel(Engine::LogType::Error);
        _logId = Engine::Log::Subscribe([this](Engine::LogType type, const std::string& message) {
            std::lock_guard lock(_logMutex);
            _log.push_back({type, message});
        });
        Engine::ApplicationSettings settings;
        settings.batchmode = true;
        settings.firstScene = -1;
        app = std::make_unique<Engine::Application>(settings);
        app->Startup();
        _provider = std::make_shared<Engine::MemoryResourceProvider>();
        Engine::Resources::AddProvider(_provider);
        if (WantsScene()) {
            scene = Engine::SceneManager::CreateScene("Test");
            Engine::SceneManager::SetActiveScene(scene);
        }
    }

    void TearDown() override {
        app.reset();
        Engine::Resources::RemoveProvider(_provider);
        GameTick::Clear();
        QEL::Core::Callbacks::CallbackManager::Clear();
        DebugDrawQueue::SetEnabled(std::nullopt);
        DebugDrawQueue::Clear();
        Engine::Log::Unsubscribe(_logId);
    }

    virtual bool WantsScene() const { return true; }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) app->Frame();
    }
    // Runs frames until `done` holds, at most `limit`; true when it held.
    template <typename F>
    bool FramesUntil(F done, int limit = 500) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            app->Frame();
        }
        return done();
    }

    // A template (or data asset) served at `path` for this test.
    void SetResource(const std::string& path, const Engine::Json& json) { _provider->Set(path, json.dump()); }

    std::size_t CountLog(Engine::LogType type, const std::string& text) {
        std::lock_guard lock(_logMutex);
        return static_cast<std::size_t>(std::count_if(_log.begin(), _log.end(), [&](const auto& line) {
            return line.first == type && line.second.find(text) != std::string::npos;
        }));
    }
    std::size_t CountErrors() {
        std::lock_guard lock(_logMutex);
        return static_cast<std::size_t>(std::count_if(_log.begin(), _log.end(), [](const auto& line) {
            return line.first == Engine::LogType::Error || line.first == Engine::LogType::Exception;
        }));
    }

    std::unique_ptr<Engine::Application> app;
    Engine::Scene* scene = nullptr;

private:
    std::shared_ptr<Engine::MemoryResourceProvider> _provider;
    Engine::Log::SubscriptionId _logId = 0;
    std::mutex _logMutex;
    std::vector<std::pair<Engine::LogType, std::string>> _log;
};
