/*
 * Starts an engine application for each test and takes it down again, leaving process-wide engine
 * settings as the next test expects them. Tests put JSON templates into a memory provider, run the
 * application frame by frame, and then search the log lines gathered since set-up. A derived
 * fixture has to run this set-up before its own and this tear-down after its own, because the
 * application and the provider exist only in between.
 */
#pragma once
// A headless app with one loaded, active scene for the match's base types:
// templates served from memory, log lines captured, time scale back at 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/World.h"

class MatchSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // A value already in the environment wins. Otherwise the four parent steps climb from this
        // header through game, match and tests to the root folder that holds "content".
        if (!std::getenv("TARN_CONTENT_DIR")) {
            const auto root =
                std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
            setenv("TARN_CONTENT_DIR", (root / "content").c_str(), 1);
        }
        Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
        // Subscribing before start-up means start-up messages are counted too. The callback holds
        // `this`, so it must be unsubscribed before the fixture goes away.
        _logId = Engine::Log::Subscribe([this](Engine::LogType type, const std::string& message) {
            std::lock_guard lock(_logMutex);
            _log.emplace_back(type, message);
        });
        Engine::ApplicationSettings settings;
        settings.batchmode = true;
        settings.firstScene = -1;
        app = std::make_unique<Engine::Application>(settings);
        app->Startup();
        Engine::Time::SetTimeScale(1.0);
        _provider = std::make_shared<Engine::MemoryResourceProvider>();
        Engine::Resources::AddProvider(_provider);
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Match"));
    }

    void TearDown() override {
        // Cached templates would otherwise serve the next test's paths.
        Engine::Resources::UnloadAll();
        // The application goes while the provider and the log subscription still exist, so
        // messages from its shutdown are still recorded.
        app.reset();
        Engine::Resources::RemoveProvider(_provider);
        Engine::FileSystem::SetContentDirOverride({});
        Engine::Time::SetTimeScale(1.0);
        Engine::Log::Unsubscribe(_logId);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) app->Frame();
    }

    // A template served at `path` for this test.
    void SetResource(const std::string& path, const Engine::Json& json) { _provider->Set(path, json.dump()); }

    // Matches the type exactly but the text as a substring, so a file name alone is enough to find
    // a longer message.
    std::size_t CountLog(Engine::LogType type, const std::string& text) {
        std::lock_guard lock(_logMutex);
        return static_cast<std::size_t>(std::count_if(_log.begin(), _log.end(), [&](const auto& line) {
            return line.first == type && line.second.find(text) != std::string::npos;
        }));
    }
    std::size_t CountLog(Engine::LogType type) {
        std::lock_guard lock(_logMutex);
        return static_cast<std::size_t>(
            std::count_if(_log.begin(), _log.end(), [&](const auto& line) { return line.first == type; }));
    }

    std::unique_ptr<Engine::Application> app;

private:
    // Kept so that tear-down can remove the very provider that set-up added.
    std::shared_ptr<Engine::MemoryResourceProvider> _provider;
    Engine::Log::SubscriptionId _logId = 0;
    std::mutex _logMutex;
    std::vector<std::pair<Engine::LogType, std::string>> _log;
};
