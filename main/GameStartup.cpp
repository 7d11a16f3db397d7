#include "main/GameStartup.h"

#include "app/popups/PopUpsController.h"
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
#include "match/config/MatchSettings.h"
#include "match/training/GameTrainingManager.h"
#include "popups/GlobalDataPopupHooks.h"
#include "tools/AutomationController.h"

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
    Corvane::Character::RegisterCharacterTypes();

    // Settings classes must be known before a file may name them.
    Config::RegisterMatchSettings();
    // The training manager decides whether a trainer is connected (and so
    // the 2023 reseed); a training scene names it in its template.
    QEL::AI::Training::GameTrainingManager::Install();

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

    // The popup stack lives for the whole run, across scene loads.
    Engine::Application::AddStartupHook(Engine::StartupPhase::AfterFirstSceneLoad, "PopUpsController", [] {
        if (UI::PopUpsController::Get()) return;
        Engine::GameObject* host = Engine::GameObject::Create("PopUpsController");
        host->AddComponent<UI::PopUpsController>();
        Engine::DontDestroyOnLoad(host);
    });
}

}  // namespace TARN
