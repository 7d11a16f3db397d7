#include "main/GameStartup.h"

#include "app/AppTypes.h"
#include "app/popups/PopUpsController.h"
#include "app/screens/MainCanvas.h"
#include "battlepass/BattlePassManager.h"
#include "characters/CharacterTypes.h"
#include "core/callbacks/AppTracker.h"
#include "core/callbacks/GameTick.h"
#include "core/lifecycle/DestroyOnAwake.h"
#include "core/config/Configs.h"
#include "data/backend/api/BackendSettings.h"
#include "data/backend/api/dummy/TARNGameAPIDummy.h"
#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/World.h"
#include "engine/ml/agents/AgentComponentTypes.h"
#include "engine/render/RenderComponents.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/TextRegistration.h"
#include "engine/ui/UIComponents.h"
#include "engine/ui/interaction/EventSystem.h"
#include "localization/LocalizationTypes.h"
#include "engine/ui/interaction/UIControlTypes.h"
#include "match/MatchStartup.h"
#include "match/eventlog/DockerStateTracker.h"
#include "match/eventlog/MatchEventLog.h"
#include "match/statistics/StatisticsInstall.h"
#include "popups/GlobalDataPopupHooks.h"
#include "popups/PopupTypes.h"
#include "screens/ScreenTypes.h"
#include "tools/AutomationController.h"
#include "ui/WidgetTypes.h"

namespace TARN {

void InstallGameServices() {
    // The quitting flag before the first scene, the tick master after it.
    AppTracker::RegisterStartupHook();
    GameTick::RegisterStartupHook();
    DestroyOnAwake::RegisterType();
    Engine::ML::RegisterAgentComponentTypes();
    // Headless runs load the same templates, so renderer components are
    // known in batch mode too (they just draw nothing).
    Engine::RegisterRenderComponentTypes();
    Engine::UI::RegisterUIComponentTypes();
    Engine::UI::RegisterTextComponentTypes();
    Engine::UI::RegisterUIControlTypes();
    // Animation clips name the UI's properties, so they follow the UI types.
    Engine::RegisterUIAnimationProperties();
    // Localised text components, and the data layer's label lookups.
    Localization::RegisterLocalizationTypes();
    Localization::InstallLocalizationLookups();
    // Widgets and the menus' designer data, before any content names them.
    UI::RegisterWidgetTypes();
    Corvane::Character::RegisterCharacterTypes();
    // Sound, analytics, the review prompt and the bundled shader check.
    RegisterAppTypes();

    // Settings classes must be known before a file may name them.
    // Match types and settings classes must be known before a template or
    // a file may name them; the training manager (which decides whether a
    // trainer is connected) comes with them. The layer table is the one the
    // match content is written against.
    Game::RegisterMatchTypes();
    Game::ConfigureMatchPhysics();
    Game::InstallMatchSeams();
    // The end-of-match statistics record and the counters' report.
    Scripts::Statistics::InstallMatchSeams();
    // The event log of evaluation runs, and the mirror that ends a
    // batch-mode run on the first logged error.
    Scripts::MatchEventLog::Install();
    Scripts::Misc::DockerStateTracker::RegisterStartupHook();

    // The backend setting defaults to "offline", so the offline client must
    // be known before anything asks APIManager for the game API.
    API::TARNGameAPIDummy::Register();
    // Which backend to talk to is a packaged setting ("offline" unless the
    // file says otherwise); a broken file is reported and the defaults hold.
    Engine::Application::AddStartupHook(Engine::StartupPhase::BeforeFirstSceneLoad, "BackendSettings", [] {
        try {
            QEL::AI::Training::Config::Configs::LoadFromFile<API::BackendSettings>(API::BackendSettings::FILE_NAME);
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("Backend settings not loaded, using the defaults: ") + e.what());
        }
    });

    // Failed requests, maintenance and update notices, the battle-pass
    // start and the automation switch: the data layer calls these through
    // its hook tables.
    Popups::InstallGlobalDataHooks();
    BattlePass::BattlePassManager::InstallGlobalDataHooks();
    Tools::AutomationController::InstallGlobalDataHooks();

    // One event system for the whole run turns window events into the UI's
    // pointer events.
    Engine::Application::AddStartupHook(Engine::StartupPhase::AfterFirstSceneLoad, "EventSystem",
                                        [] { Engine::UI::EventSystem::EnsureExists(); });

    // Screens and popups are templates naming these types.
    Popups::RegisterPopupTypes();
    Screens::RegisterScreenTypes();
    // The main canvas holds the screen navigator and the popup stack for the
    // whole run, across scene loads; headless runs keep a bare popup stack.
    Engine::Application::AddStartupHook(Engine::StartupPhase::AfterFirstSceneLoad, "PopUpsController", [] {
        if (const Engine::Application* app = Engine::Application::Current(); app && !app->GetSettings().batchmode)
            UI::MainCanvas::Instance();
        if (UI::PopUpsController::Get()) return;
        Engine::GameObject* host = Engine::GameObject::Create("PopUpsController");
        host->AddComponent<UI::PopUpsController>();
        Engine::DontDestroyOnLoad(host);
    });
}

}  // namespace TARN
