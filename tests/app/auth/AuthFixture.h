#pragma once
// The sign-in flow in a headless app: one scene with the popup stack, the
// screen navigator, GlobalData and the sign-in controller; the token cache on
// a protected-store file and a preference store in a temp folder. The parts
// of start-up that are not the sign-in's own (environment check, scene loads,
// the reveal) are recorded instead of run. Either backend can be chosen:
// the offline one, or the live client against a FakeBackend on 127.0.0.1.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/DeepLinkManager.h"
#include "app/auth/AuthController.h"
#include "app/auth/screens/Screen_Auth.h"
#include "app/AppTypes.h"
#include "app/auth/screens/Screen_LoadingScreen.h"
#include "app/popups/PopUpsController.h"
#include "app/screens/ScreensController.h"
#include "core/config/Configs.h"
#include "data/backend/api/APIManager.h"
#include "data/environment/ConfigApp.h"
#include "data/backend/api/dummy/TARNGameAPIDummy.h"
#include "data/global/GlobalData.h"
#include "data/global/GlobalDataHooks.h"
#include "engine/base/Log.h"
#include "engine/base/PreferenceStore.h"
#include "engine/base/ProtectedStore.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/ui/TextRegistration.h"
#include "engine/ui/UIComponents.h"
#include "engine/ui/interaction/UIControlTypes.h"
#include "localization/LocalizationTypes.h"
#include "popups/GlobalDataPopupHooks.h"
#include "popups/Popup_GenericMessage.h"
#include "popups/Popup_GenericWebError.h"
#include "tests/data/FrameDriver.h"
#include "tests/support/FakeBackend.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PackagedContent.h"
#include "tests/support/TempFolder.h"

// The main hub lives in the screens layer above the app; the sign-in hands
// over to whatever screen is registered under its name, here this one.
class MainScreenStandIn : public TARN::UI::ScreenBase {
public:
    static void DescribeFields(auto& t) { TARN::UI::ScreenBase::DescribeFields(t); }
};

class AuthFixture : public ::testing::Test {
protected:
    using AuthController = TARN::Auth::AuthController;
    using GlobalData = TARN::GlobalData;

    void SetUp() override {
        TestSupport::UsePackagedContent();
        // The screens come from their templates, as in the game.
        Engine::UI::RegisterUIComponentTypes();
        Engine::UI::RegisterTextComponentTypes();
        Engine::UI::RegisterUIControlTypes();
        TARN::Localization::RegisterLocalizationTypes();
        // The screens' own classes, known before the navigator reads the
        // templates, as start-up does.
        TARN::RegisterAppTypes();
        if (!Engine::TypeRegistry::Find(AuthController::MAIN_SCREEN_NAME))
            Engine::TypeRegistry::Register<MainScreenStandIn>(AuthController::MAIN_SCREEN_NAME);
        Engine::Log::SetConsoleLevel(std::getenv("TARN_TEST_LOG") ? Engine::LogType::Info
                                                                  : Engine::LogType::Exception);
        GlobalData::ResetClassState();
        TARN::App::DeepLinkManager::EndSignIn();
        AuthController::isInitialized = false;
        preferences = std::make_unique<Engine::PreferenceStore>(temp / "preferences.json");
        GlobalData::SetPreferenceStore(preferences.get());
        protectedStore = std::make_unique<Engine::ProtectedStore>(temp / "protected.json",
                                                                  Engine::ProtectedStore::Backend::FileOnly);
        AuthController::SetProtectedStore(protectedStore.get());

        Engine::ApplicationSettings settings;
        settings.batchmode = true;
        settings.firstScene = -1;
        app = std::make_unique<Engine::Application>(settings);
        app->Startup();
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Auth"));
        // Start-up has loaded the app settings before any sign-in (the loading
        // screen's downloads read them).
        QEL::AI::Training::Config::Configs::LoadFromFile<QEL::AI::Training::Config::ConfigApp>(
            QEL::AI::Training::Config::ConfigApp::FILE_NAME);
        popups = Engine::GameObject::Create("PopUpsController")->AddComponent<TARN::UI::PopUpsController>();
        screens =
            Engine::GameObject::Create("ScreensController")->AddComponent<TARN::UI::ScreensController>();
        globalData = Engine::GameObject::Create("GlobalData")->AddComponent<GlobalData>();
        auth = Engine::GameObject::Create("AuthController")->AddComponent<AuthController>();
        TARN::GlobalDataHooks::Clear();
        TARN::Popups::InstallGlobalDataHooks();

        savedSeams = AuthController::seams();
        AuthController::seams().validateEnvironment = [this](auto, auto success) {
            ++environmentChecks;
            auto environment = std::make_shared<TARN::APIEnvironment>();
            environment->key = "PROD";
            environment->loginUrl = loginUrl;
            GlobalData::targetEnvironment = environment;
            success();
        };
        AuthController::seams().loadScene = [this](int index, auto loaded) {
            scenesLoaded.push_back(index);
            loaded();
        };
        AuthController::seams().startReveal = [this](const auto& characters) {
            revealed = characters.size();
        };

        auth->onLoadingProgressChange.Add([this](float p) { progress.push_back(p); });
        auth->onLoadingToggle.Add([this](bool loading, const std::string&) { loadingNow = loading; });
        auth->onTokenInvalid.Add([this] { ++tokenInvalid; });
        auth->onSigninComplete.Add([this](bool ok) { completions.push_back(ok); });
        TARN::API::APIManager::DestroyInstance();
    }

    void TearDown() override {
        TARN::API::APIManager::DestroyInstance();
        app.reset();
        AuthController::seams() = savedSeams;
        AuthController::SetProtectedStore(nullptr);
        TARN::GlobalDataHooks::Clear();
        GlobalData::SetPreferenceStore(nullptr);
        GlobalData::ResetClassState();
        TARN::App::DeepLinkManager::EndSignIn();
        AuthController::isInitialized = false;
    }

    void UseOfflineBackend() {
        TARN::API::APIManager::Install(std::make_shared<TARN::API::TARNGameAPIDummy>());
    }
    void UseFakeBackend() {
        TARN::API::APIManager::CreateOnline(backend.BaseUrl());
        TestSupport::FakeBackend::DefaultSeed().ApplyTo(backend);
    }

    template <typename F>
    bool FramesUntil(F done, std::chrono::seconds limit = std::chrono::seconds(20)) {
        return DataTests::FramesUntil(*app, done, limit);
    }
    bool Settle() { return DataTests::FramesUntilIdle(*app); }

    template <typename T>
    T* CurrentScreen() const {
        return dynamic_cast<T*>(screens->Current());
    }
    TARN::Popups::Popup_GenericWebError* WebError() const {
        return dynamic_cast<TARN::Popups::Popup_GenericWebError*>(popups->Top());
    }
    std::optional<std::string> CachedToken() const { return auth->GetCachedToken(); }

    // The chain ran to its end (or stopped) and every answer is in.
    bool RunSignIn() {
        return FramesUntil([this] { return !completions.empty(); }) && Settle();
    }

    TestSupport::TempFolder temp;
    TestSupport::FakeBackend backend;
    TestSupport::LogCapture log;
    std::unique_ptr<Engine::PreferenceStore> preferences;
    std::unique_ptr<Engine::ProtectedStore> protectedStore;
    std::unique_ptr<Engine::Application> app;
    TARN::UI::PopUpsController* popups = nullptr;
    TARN::UI::ScreensController* screens = nullptr;
    GlobalData* globalData = nullptr;
    AuthController* auth = nullptr;
    AuthController::Seams savedSeams;

    std::string loginUrl = "https://login.tarn.example/";
    int environmentChecks = 0;
    std::vector<int> scenesLoaded;
    std::size_t revealed = 0;
    std::vector<float> progress;
    bool loadingNow = false;
    int tokenInvalid = 0;
    std::vector<bool> completions;

    static inline const std::vector<float> kFullProgress{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
};
