/*
 * Lets a test count tween time in frames: SetUp starts the application and makes a scene active,
 * NewTransform creates objects to animate, and Frames runs the loop, so n frames are n times
 * kFrame seconds. SetUp must have run before either helper is used.
 */
#pragma once
// A headless application stepping 0.02 s per frame, with one scene, so
// tweens advance through the real frame loop.
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/Transform.h"
#include "engine/tween/Tweens.h"

class TweenFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.02;

    void SetUp() override {
        Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
        Engine::ApplicationSettings settings;
        settings.batchmode = true;
        settings.firstScene = -1;
        settings.fixedDeltaTime = kFrame;
        app = std::make_unique<Engine::Application>(settings);
        app->Startup();
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Test"));
    }
    void TearDown() override {
        // The time scale is set through a static call, so it is put back to keep one test's change
        // out of the next.
        Engine::Time::SetTimeScale(1.0);
        app.reset();
    }

    Engine::Transform* NewTransform(const char* name = "Object") {
        return Engine::GameObject::Create(name)->GetTransform();
    }
    void Frames(int n) { app->RunFrames(n); }

    std::unique_ptr<Engine::Application> app;
};
