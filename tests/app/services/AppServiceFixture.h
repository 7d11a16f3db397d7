/*
 * Starts a fresh application for every test and takes it down afterwards. SetUp fixes the content
 * and data folders before Startup, makes a scene active before it creates objects, and runs a
 * frame before it switches sound on. TearDown destroys the application first and then removes the
 * folder it wrote to. A derived fixture has to call this SetUp before making objects and this
 * TearDown after its own cleanup.
 */
#pragma once
// A headless app with one scene, a settings service with effects and music
// on, and a private writable data folder, for the services the match calls.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/settings/SettingsManager.h"
#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"

class AppServiceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // A value already in the environment wins. Otherwise four steps up from this header,
        // through services, app and tests, reach the root that holds content.
        if (!std::getenv("TARN_CONTENT_DIR")) {
            const auto root =
                std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
            setenv("TARN_CONTENT_DIR", (root / "content").c_str(), 1);
        }
        // The random number and process id keep test runs at the same time out of each other's
        // folders.
        dataDir = std::filesystem::temp_directory_path() /
                  ("tarn-app-" + std::to_string(std::random_device{}()) + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dataDir);
        Engine::FileSystem::SetDataDirOverride(dataDir);
        Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
        Engine::ApplicationSettings settings;
        settings.batchmode = true;
        settings.firstScene = -1;
        app = std::make_unique<Engine::Application>(settings);
        app->Startup();
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Test"));
        settingsManager =
            Engine::GameObject::Create("SettingsManager")->AddComponent<TARN::Settings::SettingsManager>();
        app->Frame();
        settingsManager->SetSfxEnabled(true);
        settingsManager->SetMusicEnabled(true);
    }
    void TearDown() override {
        app.reset();
        Engine::FileSystem::SetDataDirOverride({});
        std::error_code ec;
        // The error_code overload reports failure without throwing, so a leftover folder doesn't
        // fail the test.
        std::filesystem::remove_all(dataDir, ec);
    }

    std::unique_ptr<Engine::Application> app;
    TARN::Settings::SettingsManager* settingsManager = nullptr;
    std::filesystem::path dataDir;
};
