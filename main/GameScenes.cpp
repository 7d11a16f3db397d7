#include "main/GameScenes.h"

#include <algorithm>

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
#include "data/global/GlobalData.h"
#include "engine/base/Log.h"
#include "engine/kernel/FieldTable.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/interaction/Button.h"
#include "main/HeadlessRun.h"
#include "match/bootstrap/GameServerLauncher.h"
#include "match/config/ConfigGameServer.h"
#include "match/game/TARNGame.h"
#include "match/vfx/MatchStage.h"
#include "screens/intro/CinematicIntro3D.h"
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

// The football scene of a player's match: the player's line-up against the
// opponent's team of the current match record, the match made by the
// launcher, its stage, and the arena intro with its own camera.
void BuildFootballGameScene(Engine::Scene&) {
    if (const auto& record = GlobalData::CurrentTournamentData()) {
        if (!GlobalData::CurrentOpponentProfile) GlobalData::CurrentOpponentProfile = record->opponent;
        // The line-up sent with the match's start is the one that plays; a
        // record without a whole one leaves the profile's.
        if (GlobalData::LocalUserProfile && record->team.size() == Game::TARNGame::PAWNS_PER_TEAM &&
            std::all_of(record->team.begin(), record->team.end(), [](const auto& c) { return c != nullptr; }))
            GlobalData::LocalUserProfile->team = record->team;
    } else {
        Engine::Log::Warning("The football scene has no match record; the profiles' teams play");
    }

    Engine::GameObject* host = Engine::GameObject::Create("GameServerLauncher");
    auto* launcher = host->AddComponent<Boostrap::GameServerLauncher>();
    Engine::FieldTableOf<Boostrap::GameServerLauncher>().Read(
        *launcher,
        {{"_gameModeTemplate", {{"resource", HeadlessRun::MATCH_TEMPLATE}}}, {"_isEvaluation", false}});
    Visuals::MatchStage::InstallForWindowedRun();

    Engine::GameObject* introRoot = Engine::GameObject::Create("CinematicIntro3D");
    auto* intro = introRoot->AddComponent<Screens::CinematicIntro3D>();
    Engine::GameObject* container = Engine::GameObject::Create("IntroCamera", introRoot->GetTransform());
    container->SetActive(false);
    auto* camera = container->AddComponent<Engine::Camera>();
    camera->fieldOfView = 50.0f;
    camera->nearClipPlane = 0.5f;
    camera->farClipPlane = 200.0f;
    camera->depth = 1.0f;
    camera->backgroundColor = {0.05f, 0.07f, 0.12f, 1.0f};
    intro->_container = container;
}

}  // namespace

void RegisterGameScenes() {
    using Scenes::SceneIndex;
    Engine::SceneManager::RegisterScene({SceneIndex::auth, "Auth", "Scenes/Auth", nullptr});
    Engine::SceneManager::RegisterScene({SceneIndex::reveal, "Reveal", "Scenes/Reveal", &BuildRevealScene});
    Engine::SceneManager::RegisterScene({SceneIndex::mainMenu, "MainMenu", "Scenes/MainMenu", nullptr});
    Engine::SceneManager::RegisterScene(
        {SceneIndex::footballGame, "footballGame", "", &BuildFootballGameScene});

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
