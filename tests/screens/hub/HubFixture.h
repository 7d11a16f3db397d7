#pragma once
// The hub's screens in a headless app on the offline backend: one scene with
// the main canvas, the screen navigator and the popup stack, the shared game
// state and the settings, every type registered as at start-up, and the
// preferences in a temp folder. Popups the game does not have yet are
// registered here under their names so the tests see what the hub opens.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "app/AppTypes.h"
#include "app/popups/PopUpsController.h"
#include "app/screens/ScreensController.h"
#include "app/settings/SettingsManager.h"
#include "data/backend/api/APIManager.h"
#include "data/backend/api/dummy/TARNGameAPIDummy.h"
#include "data/global/GlobalData.h"
#include "data/global/GlobalDataHooks.h"
#include "data/seasons/SeasonDataHelper.h"
#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/base/PreferenceStore.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextRegistration.h"
#include "popups/GlobalDataPopupHooks.h"
#include "popups/PopupTypes.h"
#include "screens/ScreenTypes.h"
#include "tests/data/FrameDriver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PackagedContent.h"
#include "tests/support/TempFolder.h"
#include "ui/WidgetTypes.h"

// Stands for the season-reward popup, which comes with the seasonal league.
class ClaimSeasonRewardStandIn : public TARN::UI::PopupBase {
public:
    static inline std::vector<std::any> payloads;
    static void DescribeFields(auto& t) { TARN::UI::PopupBase::DescribeFields(t); }

protected:
    void BeforeShow(const std::any& payload) override { payloads.push_back(payload); }
};

class HubFixture : public ::testing::Test {
protected:
    using GlobalData = TARN::GlobalData;

    void SetUp() override {
        TestSupport::UsePackagedContent();
        Engine::Log::SetConsoleLevel(std::getenv("TARN_TEST_LOG") ? Engine::LogType::Info
                                                                  : Engine::LogType::Exception);
        Engine::UI::RegisterTextComponentTypes();
        TARN::Popups::RegisterPopupTypes();
        TARN::UI::RegisterWidgetTypes();
        TARN::RegisterAppTypes();
        TARN::Screens::RegisterScreenTypes();
        if (!Engine::TypeRegistry::Find("Popup_ClaimSeasonReward"))
            Engine::TypeRegistry::Register<ClaimSeasonRewardStandIn>("Popup_ClaimSeasonReward");
        ClaimSeasonRewardStandIn::payloads.clear();

        GlobalData::ResetClassState();
        // The process-wide store (the settings' and the shared state's) in a
        // private folder, emptied: it outlives each test.
        Engine::FileSystem::SetDataDirOverride(temp / "data");
        Engine::PreferenceStore::Default().DeleteAll();
        Engine::PreferenceStore::Default().Save();

        Engine::ApplicationSettings settings;
        settings.batchmode = true;
        settings.firstScene = -1;
        app = std::make_unique<Engine::Application>(settings);
        app->Startup();
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("MainMenu"));
        canvas = Engine::GameObject::Create("MainCanvas");
        canvas->AddComponent<Engine::UI::RectTransform>();
        canvas->AddComponent<Engine::UI::Canvas>();
        popups = Engine::GameObject::Create("PopUpsController", canvas->GetTransform())
                     ->AddComponent<TARN::UI::PopUpsController>();
        screens = Engine::GameObject::Create("ScreensController", canvas->GetTransform())
                      ->AddComponent<TARN::UI::ScreensController>();
        globalData = GlobalData::Instance();
        settingsManager = TARN::Settings::SettingsManager::Instance();
        TARN::GlobalDataHooks::Clear();
        TARN::Popups::InstallGlobalDataHooks();
        TARN::API::APIManager::Install(std::make_shared<TARN::API::TARNGameAPIDummy>());
        // Signed in: the seasons are known, so the hub's profile refresh can run.
        globalData->globalSeason = TARN::SeasonDataHelper::CreateGlobalSeason();
        app->Frame();  // the settings read their stored values
    }

    void TearDown() override {
        TARN::API::APIManager::DestroyInstance();
        app.reset();
        TARN::GlobalDataHooks::Clear();
        GlobalData::ResetClassState();
        Engine::FileSystem::SetDataDirOverride({});
    }

    template <typename F>
    bool FramesUntil(F done, std::chrono::seconds limit = std::chrono::seconds(20)) {
        return DataTests::FramesUntil(*app, done, limit);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) app->Frame();
    }
    template <typename T>
    T* Current() const {
        return dynamic_cast<T*>(screens->Current());
    }
    template <typename T>
    T* TopPopup() const {
        return dynamic_cast<T*>(popups->Top());
    }

    TestSupport::TempFolder temp;
    TestSupport::LogCapture log;
    std::unique_ptr<Engine::Application> app;
    Engine::GameObject* canvas = nullptr;
    TARN::UI::PopUpsController* popups = nullptr;
    TARN::UI::ScreensController* screens = nullptr;
    GlobalData* globalData = nullptr;
    TARN::Settings::SettingsManager* settingsManager = nullptr;
};
