#pragma once
// The shared game state in a running headless app: one loaded scene with the
// popup stack, the GlobalData and battle-pass services, the live backend
// client pointed at a FakeBackend on 127.0.0.1, and a preference store in a
// temp folder. The services above the data layer are hooked in as start-up
// does. Class-wide state is reset around every test.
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

#include "app/popups/PopUpsController.h"
#include "battlepass/BattlePassManager.h"
#include "data/backend/api/APIManager.h"
#include "data/backend/api/transport/HttpClientSystem.h"
#include "data/global/GlobalData.h"
#include "data/global/GlobalDataHooks.h"
#include "engine/base/Log.h"
#include "engine/base/PreferenceStore.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Routine.h"
#include "engine/kernel/SceneManager.h"
#include "popups/GlobalDataPopupHooks.h"
#include "popups/Popup_GenericMessage.h"
#include "popups/Popup_GenericWebError.h"
#include "tests/data/FrameDriver.h"
#include "tests/support/FakeBackend.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PackagedContent.h"
#include "tests/support/TempFolder.h"
#include "tools/AutomationController.h"

class GlobalDataFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::UsePackagedContent();
        Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
        TARN::GlobalData::ResetClassState();
        TARN::Tools::AutomationController::Active = false;
        preferences = std::make_unique<Engine::PreferenceStore>(temp / "preferences.json");
        TARN::GlobalData::SetPreferenceStore(preferences.get());

        Engine::ApplicationSettings settings;
        settings.batchmode = true;
        settings.firstScene = -1;
        app = std::make_unique<Engine::Application>(settings);
        app->Startup();
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Test"));

        popups = Engine::GameObject::Create("PopUpsController")->AddComponent<TARN::UI::PopUpsController>();
        globalData = Engine::GameObject::Create("GlobalData")->AddComponent<TARN::GlobalData>();
        Engine::GameObject::Create("BattlePassManager")->AddComponent<TARN::BattlePass::BattlePassManager>();

        TARN::GlobalDataHooks::Clear();
        TARN::Popups::InstallGlobalDataHooks();
        TARN::BattlePass::BattlePassManager::InstallGlobalDataHooks();
        TARN::Tools::AutomationController::InstallGlobalDataHooks();

        TARN::API::APIManager::DestroyInstance();
        TARN::API::APIManager::CreateOnline(backend.BaseUrl());
        TestSupport::FakeBackend::DefaultSeed().ApplyTo(backend);
    }

    void TearDown() override {
        TARN::API::APIManager::DestroyInstance();
        app.reset();
        TARN::GlobalDataHooks::Clear();
        TARN::GlobalData::SetPreferenceStore(nullptr);
        TARN::GlobalData::ResetClassState();
    }

    // Frames until `done` holds, bounded by real time so a lost answer fails
    // the test instead of hanging it.
    template <typename F>
    bool FramesUntil(F done, std::chrono::seconds limit = std::chrono::seconds(20)) {
        return DataTests::FramesUntil(*app, done, limit);
    }
    // Every request routine has ended.
    bool Settle() { return DataTests::FramesUntilIdle(*app); }

    // The seasons refresh, run to its end: the global season exists afterwards.
    void LoadSeasons() {
        bool done = false;
        globalData->UpdateSeasonsData([&](const auto&) { done = true; });
        ASSERT_TRUE(FramesUntil([&] { return done; }));
    }

    TARN::Popups::Popup_GenericWebError* WebError() const {
        return dynamic_cast<TARN::Popups::Popup_GenericWebError*>(popups->Top());
    }
    TARN::Popups::Popup_GenericMessage* Message() const {
        return dynamic_cast<TARN::Popups::Popup_GenericMessage*>(popups->Top());
    }

    std::size_t CountLog(Engine::LogType type, const std::string& text) { return log.Count(type, text); }

    TestSupport::TempFolder temp;
    TestSupport::FakeBackend backend;
    std::unique_ptr<Engine::PreferenceStore> preferences;
    std::unique_ptr<Engine::Application> app;
    TARN::UI::PopUpsController* popups = nullptr;
    TARN::GlobalData* globalData = nullptr;
    TestSupport::LogCapture log;
};
