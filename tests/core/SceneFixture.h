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
#include "tests/support/LogCapture.h"
#include "tests/support/PackagedContent.h"

class SceneFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.02;  // seconds of unscaled time per frame

    void SetUp() override {
        TestSupport::UsePackagedContent();
        Engine::Log::SetConsoleLevel(Engine::LogType::Error);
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

    std::size_t CountLog(Engine::LogType type, const std::string& text) { return _log.Count(type, text); }
    std::size_t CountErrors() { return _log.CountErrors(); }

    std::unique_ptr<Engine::Application> app;
    Engine::Scene* scene = nullptr;

private:
    std::shared_ptr<Engine::MemoryResourceProvider> _provider;
    TestSupport::LogCapture _log;
};
