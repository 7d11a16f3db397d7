/*
 * SetUp fixes the process-wide settings first (content folder, data folder, log level), then
 * registers the popup types, starts the app and adds the scene, settings and popup controller in
 * that order; TearDown destroys the app before lifting the data folder override. Tests work
 * through popups, a plain pointer to a component that lives no longer than the app. A fixture that
 * extends this one has to call both methods itself.
 */
#pragma once
// A headless app with one scene, the popup controller, the popup and screen
// types registered, effects on in the settings and a private writable data
// folder, for the popup stack and the popups that live on it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/popups/PopUpsController.h"
#include "app/settings/SettingsManager.h"
#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "popups/PopupTypes.h"
#include "tests/support/TempFolder.h"

class PopupFixture : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("TARN_CONTENT_DIR")) {
            // Three steps up from this file: /src/tests/popups/PopupFixture.h gives /src, and so
            // /src/content.
            const auto root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
            setenv("TARN_CONTENT_DIR", (root / "content").c_str(), 1);
        }
        Engine::FileSystem::SetDataDirOverride(dataDir.Path());
        Engine::Log::SetConsoleLevel(std::getenv("TARN_TEST_LOG") ? Engine::LogType::Info
                                                                  : Engine::LogType::Exception);
        TARN::Popups::RegisterPopupTypes();
        Engine::ApplicationSettings settings;
        settings.batchmode = true;
        settings.firstScene = -1;
        app = std::make_unique<Engine::Application>(settings);
        app->Startup();
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Test"));
        auto* settingsManager =
            Engine::GameObject::Create("SettingsManager")->AddComponent<TARN::Settings::SettingsManager>();
        app->Frame();
        settingsManager->SetSfxEnabled(true);
        popups = Engine::GameObject::Create("PopUpsController")->AddComponent<TARN::UI::PopUpsController>();
    }
    void TearDown() override {
        // The app goes while the override still stands, so what it writes on shutdown lands in the
        // private folder.
        app.reset();
        Engine::FileSystem::SetDataDirOverride({});
    }

    TestSupport::TempFolder dataDir;
    std::unique_ptr<Engine::Application> app;
    TARN::UI::PopUpsController* popups = nullptr;
};
