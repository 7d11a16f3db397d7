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
#include "tests/data/FrameDriver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/PackagedContent.h"

class ApiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::UsePackagedContent();
        Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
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
    }

    // Frames until `done` holds or `limit` of real time has passed; true when it held.
    template <typename F>
    bool FramesUntil(F done, std::chrono::seconds limit = std::chrono::seconds(20)) {
        return DataTests::FramesUntil(*app, done, limit);
    }
    // Frames until every routine has ended.
    bool FramesUntilIdle() { return DataTests::FramesUntilIdle(*app); }

    std::size_t CountLog(Engine::LogType type, const std::string& text) { return log.Count(type, text); }
    std::size_t CountLogAnywhere(const std::string& text) { return log.CountAnywhere(text); }
    std::vector<std::string> LogLines(Engine::LogType type) { return log.Lines(type); }

    std::unique_ptr<Engine::Application> app;
    TestSupport::LoopbackServer server;
    TestSupport::LogCapture log;
};
