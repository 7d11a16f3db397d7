#pragma once
// A headless Application and a loopback server for the backend client's
// tests. Requests run as real routines over real sockets; frames are driven
// until the awaited outcome arrives (bounded by a real-time limit, so a
// broken retry loop fails the test instead of hanging it). Log lines are
// captured for assertions.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "core/singletons/CoroutinesRunner.h"
#include "data/backend/api/transport/HttpClientSystem.h"
#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Routine.h"
#include "tests/support/LoopbackServer.h"

class ApiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The packaged templates of the source tree when not run by ctest.
        if (!std::getenv("TARN_CONTENT_DIR")) {
            const auto root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
            setenv("TARN_CONTENT_DIR", (root / "content").c_str(), 1);
        }
        Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
        _logId = Engine::Log::Subscribe([this](Engine::LogType type, const std::string& message) {
            std::lock_guard lock(_logMutex);
            _log.emplace_back(type, message);
        });
        Engine::ApplicationSettings settings;
        settings.batchmode = true;
        settings.firstScene = -1;
        app = std::make_unique<Engine::Application>(settings);
        app->Startup();
        // Requests run on the routine host; without its template nothing would be sent.
        ASSERT_NE(TARN::Scripts::Misc::CoroutinesRunner::Instance(), nullptr)
            << "no CoroutinesRunner template under " << std::getenv("TARN_CONTENT_DIR");
    }

    void TearDown() override {
        app.reset();
        Engine::Log::Unsubscribe(_logId);
    }

    // Frames until `done` holds or `limit` of real time has passed; true when it held.
    template <typename F>
    bool FramesUntil(F done, std::chrono::seconds limit = std::chrono::seconds(20)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            app->Frame();
            // Keeps the loop from spinning while the server works.
            if (auto* client = TARN::API::Transport::HttpClientSystem::Client())
                if (client->ActiveCount() > 0) client->WaitForActivity(std::chrono::milliseconds(2));
        }
        return true;
    }
    // Frames until every routine has ended.
    bool FramesUntilIdle() {
        return FramesUntil([] { return Engine::RoutineScheduler::RunningCount() == 0; });
    }

    std::size_t CountLog(Engine::LogType type, const std::string& text) {
        std::lock_guard lock(_logMutex);
        return static_cast<std::size_t>(std::count_if(_log.begin(), _log.end(), [&](const auto& line) {
            return line.first == type && line.second.find(text) != std::string::npos;
        }));
    }
    std::size_t CountLogAnywhere(const std::string& text) {
        std::lock_guard lock(_logMutex);
        return static_cast<std::size_t>(std::count_if(
            _log.begin(), _log.end(), [&](const auto& line) { return line.second.find(text) != std::string::npos; }));
    }
    std::vector<std::string> LogLines(Engine::LogType type) {
        std::lock_guard lock(_logMutex);
        std::vector<std::string> lines;
        for (const auto& [t, message] : _log)
            if (t == type) lines.push_back(message);
        return lines;
    }

    std::unique_ptr<Engine::Application> app;
    TestSupport::LoopbackServer server;

private:
    Engine::Log::SubscriptionId _logId = 0;
    std::mutex _logMutex;
    std::vector<std::pair<Engine::LogType, std::string>> _log;
};
