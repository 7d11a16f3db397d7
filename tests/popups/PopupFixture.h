#pragma once
// A headless app with one scene and the popup controller, for the popup
// stack and the popups that live on it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/popups/PopUpsController.h"
#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"

class PopupFixture : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("TARN_CONTENT_DIR")) {
            const auto root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
            setenv("TARN_CONTENT_DIR", (root / "content").c_str(), 1);
        }
        Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
        Engine::ApplicationSettings settings;
        settings.batchmode = true;
        settings.firstScene = -1;
        app = std::make_unique<Engine::Application>(settings);
        app->Startup();
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Test"));
        popups = Engine::GameObject::Create("PopUpsController")->AddComponent<TARN::UI::PopUpsController>();
    }
    void TearDown() override { app.reset(); }

    std::unique_ptr<Engine::Application> app;
    TARN::UI::PopUpsController* popups = nullptr;
};
