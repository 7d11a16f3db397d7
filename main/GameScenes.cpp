#include "main/GameScenes.h"

#include "app/auth/AuthController.h"
#include "screens/hub/Screen_MainScreen.h"
#include "app/scenes/SceneIndex.h"
#include "app/scenes/ScenesController.h"
#include "app/screens/ScreensController.h"
#include "app/sound/SoundManager.h"
#include "app/startup/InitializationManager.h"
#include "battlepass/BattlePassManager.h"
#include "characters/look/VidAdurConfigurator.h"
#include "characters/reveal/RevealManager.h"
#include "core/config/Configs.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/World.h"
#include "engine/ui/interaction/Button.h"
#include "match/config/ConfigGameServer.h"
#include "tools/AutomationController.h"

namespace TARN {

namespace {

// The reveal scene: its camera, light and continue button come from its
// template; the reveal with its spawn points is added here, and the button
// leads on to the menus.
void BuildRevealScene(Engine::Scene& scene) {
    Engine::GameObject* root = Engine::GameObject::Create("Reveal");
    auto* reveal = root->AddComponent<DudAzezi::RevealManager>();
    auto spawn = [root](const char* name, float x) {
        Engine::GameObject* point = Engine::GameObject::Create(name, root->GetTransform());
        point->GetTransform()->SetLocalPosition({x, 0.0f, 0.0f});
        return point->GetTransform();
    };
    reveal->_singlePlayerSpawn = spawn("SinglePlayerSpawn", 0.0f);
    reveal->_player1Spawn = spawn("Player1Spawn", -2.4f);
    reveal->_player2Spawn = spawn("Player2Spawn", -0.8f);
    reveal->_player3Spawn = spawn("Player3Spawn", 0.8f);
    reveal->_player4Spawn = spawn("Player4Spawn", 2.4f);
    // The template's objects are still dormant: found among the scene's roots.
    Engine::GameObject* canvas = nullptr;
    for (Engine::GameObject* rootObject : scene.GetRootGameObjects())
        if (rootObject->GetName() == "RevealCanvas") canvas = rootObject;
    if (!canvas) return;
    Engine::Transform* continueCanvas = canvas->GetTransform()->Find("ContinueCanvas");
    Engine::Transform* squadText = canvas->GetTransform()->Find("IntroduceSquadText");
    if (continueCanvas) reveal->_continueCanvas = continueCanvas->GetGameObject();
    if (squadText) reveal->introduceSquadText = squadText->GetGameObject();
    if (Engine::Transform* button = continueCanvas ? continueCanvas->Find("Button_Continue") : nullptr)
        if (auto* click = button->GetGameObject()->GetComponent<Engine::UI::Button>()) {
            Engine::Ref<DudAzezi::RevealManager> self(reveal);
            click->onClick.AddListener([self] {
                if (DudAzezi::RevealManager* me = self.Get()) me->ContinueScreen();
            });
        }
}

}  // namespace

void RegisterGameScenes() {
    using Scenes::SceneIndex;
    Engine::SceneManager::RegisterScene({SceneIndex::auth, "Auth", "Scenes/Auth", nullptr});
    Engine::SceneManager::RegisterScene({SceneIndex::reveal, "Reveal", "Scenes/Reveal", &BuildRevealScene});
    Engine::SceneManager::RegisterScene({SceneIndex::mainMenu, "MainMenu", "Scenes/MainMenu", nullptr});

    auto& seams = Startup::InitializationManager::seams();
    seams.createSingletons = {
        [] { DudAzezi::VidAdurConfigurator::Instance(); },
        [] { Tools::AutomationController::Instance(); },
        [] { BattlePass::BattlePassManager::Instance(); },
    };
    seams.loadSettings = {[] {
        QEL::AI::Training::Config::Configs::LoadFromFile<Config::ConfigGameServer>(
            Config::ConfigGameServer::DEFAULT_CONFIG_FILE_NAME);
    }};

    // The menus start their theme from the scene's MainMenuLogic; the reveal starts its own.
    // Continue on the reveal: the menus, the reveal scene unloaded.
    DudAzezi::RevealManager::hooks.loadMainMenu = [] {
        Scenes::ScenesController::LoadScene(SceneIndex::mainMenu, -1, true, [] {
            if (UI::ScreensController* screens = UI::ScreensController::instance())
                screens->Show<Screens::Screen_MainScreen>();
        });
    };
}

}  // namespace TARN
