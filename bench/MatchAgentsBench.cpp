// The pawns' AI in a real evaluation match (shipped policies, real physics):
//   BM_AgentDecision   one whole decision of one agent: the perception's
//                      values into the buffer, the stacked policy input, the
//                      policy, the selection and the action switch;
//   BM_PerceptionStep  the perception of all eight pawns for one physics
//                      step (goal-lane cast, distances, ordering), the work
//                      every step does besides the one decision.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "bench/BenchLineUps.h"
#include "characters/CharacterTypes.h"
#include "core/config/Configs.h"
#include "data/backend/api/models/CharacterData.h"
#include "data/backend/api/models/UserProfileResult.h"
#include "data/bundles/BundlesManager.h"
#include "data/environment/ConfigApp.h"
#include "data/global/GlobalData.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/kernel/World.h"
#include "engine/ml/agents/Academy.h"
#include "engine/physics/components/PhysicsSystem.h"
#include "match/MatchStartup.h"
#include "match/arena/ArenaTypes.h"
#include "match/ball/BallSensor.h"
#include "match/brains/BrainSeams.h"
#include "match/brains/QELAgent.h"
#include "match/brains/QELPlayer.h"
#include "match/config/ConfigGameServer.h"
#include "match/config/ConfigTraining.h"
#include "match/game/TARNGame.h"
#include "match/perception/FormPerception.h"
#include "match/players/PlayerForm.h"
#include "match/players/formactions/FormAction.h"
#include "match/players/formactions/FormActionsController.h"
#include "match/teams/TeamController.h"

namespace {

using TARN::Game::TARNGame;
using TARN::Player::PlayerForm;

// An evaluation match with the AI connected, kicked off, its pawns where
// they spawned; torn down with the object.
class AgentsMatch {
public:
    // Leaves game null when the match template cannot be loaded; the benchmarks test for that
    // before using it. The order matters: types and physics settings first, then seams, academy,
    // application and scene, then the configs and both line-ups, and only after these the game
    // itself.
    AgentsMatch() {
        BenchSupport::UseBuildContent();
        Engine::Log::SetConsoleLevel(std::getenv("MATCH_LOG") ? Engine::LogType::Info
                                                              : Engine::LogType::Exception);
        Engine::Random::InitState(1);
        // Registration lasts for the whole process, while each benchmark builds its own match, so
        // the registry is asked first. One name stands for its whole group here: finding "Arena"
        // means that RegisterArenaTypes() is not called again.
        if (!Engine::TypeRegistry::Find("Arena")) TARN::Arenas::RegisterArenaTypes();
        if (!Engine::TypeRegistry::Find("SimpleCharacterController"))
            Corvane::Character::RegisterCharacterTypes();
        if (!Engine::TypeRegistry::Find("BallSensor"))
            Engine::TypeRegistry::Register<TARN::BallLogic::BallSensor>("BallSensor");
        TARN::Game::RegisterMatchTypes();
        TARN::Game::ConfigureMatchPhysics();
        // Copied before the two install calls below write over them, so that the destructor can
        // put them back. TARNGame::seams is not kept: it is reset to its default here and again at
        // teardown.
        _savedPawnSeams = PlayerForm::seams;
        _savedActionSeams = TARN::Player::Actions::FormAction::seams;
        _savedTeamSeams = TARN::Teams::TeamController::seams;
        TARNGame::seams = {};
        TARN::Player::Actions::FormActionsController::InstallPawnSeams(PlayerForm::seams);
        TARN::Brains::InstallMatchSeams();

        Engine::ML::AcademySettings academy;
        academy.connectTrainer = false;
        // An academy left by an earlier match goes first, and the new settings are in place before
        // Instance() is called. No trainer is connected, so the agents decide with the policies
        // they have.
        Engine::ML::Academy::Dispose();
        Engine::ML::Academy::Configure(academy);
        Engine::ML::Academy::Instance().SetAutomaticSteppingEnabled(false);

        Engine::ApplicationSettings settings;
        settings.batchmode = true;
        // No scene is loaded at start-up; the empty "Match" scene created below takes its place.
        settings.firstScene = -1;
        app = std::make_unique<Engine::Application>(settings);
        app->Startup();
        // Holds a raw pointer to the application, so it must be destroyed before it.
        _physics = std::make_unique<Engine::PhysicsSystem>(app.get());
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Match"));
        using QEL::AI::Training::Config::Configs;
        Configs::LoadFromFile<QEL::AI::Training::Config::ConfigApp>("AppSettings.json");
        Configs::LoadFromFile<QEL::AI::Training::Config::ConfigTraining>("LaunchTraining.json");
        TARN::GlobalData::LocalUserProfile = BenchSupport::LineUp("a");
        TARN::GlobalData::CurrentOpponentProfile = BenchSupport::LineUp("b");

        Engine::GameObject* stored = Engine::Resources::LoadTemplate("Match/TARNGame");
        // The constructor still completes here, so the destructor runs and undoes the set-up done
        // so far.
        if (!stored) return;
        game = Engine::Instantiate(stored)->GetComponentInChildren<TARNGame>(true);
        auto config = std::make_shared<TARN::Config::ConfigGameServer>();
        // More than eleven days of match time, so that the final whistle cannot fall inside a run.
        config->matchDurationSeconds = 1000000;
        game->Initialize(config, QEL::AI::Game::GameMode::Evaluation);
        game->StartGame();
        // The shot is given only when a point is being played but the match is not running yet; a
        // match already under way is left alone.
        if (game->isPlayingAPoint() && !game->isMatchRunning()) game->OnKickOffShot();
        app->Frame();  // the brains' first frame: observations enabled
    }

    // Physics goes before the application it points to, and the application before the bundles and
    // resources its objects were made from. The seams come last, when no match object is left to
    // call through them.
    ~AgentsMatch() {
        _physics.reset();
        app.reset();
        TARN::Bundles::BundlesManager::UnloadAll();
        Engine::Resources::UnloadAll();
        TARN::GlobalData::ResetClassState();
        Engine::ML::Academy::Dispose();
        TARNGame::seams = {};
        PlayerForm::seams = _savedPawnSeams;
        TARN::Player::Actions::FormAction::seams = _savedActionSeams;
        TARN::Teams::TeamController::seams = _savedTeamSeams;
    }

    std::unique_ptr<Engine::Application> app;
    // Borrowed, not owned: it points to a component of the instantiated template and must not be
    // used once app is gone.
    TARNGame* game = nullptr;

private:
    // Declared after app, so that even the default order of destruction, last member first, would
    // release physics before the application.
    std::unique_ptr<Engine::PhysicsSystem> _physics;
    TARN::Player::PlayerFormSeams _savedPawnSeams;
    TARN::Player::Actions::FormActionSeams _savedActionSeams;
    TARN::Teams::TeamSeams _savedTeamSeams;
};

// Times the first pawn's agent only. No frame runs between iterations, so the physics does not
// advance from one decision to the next.
void BM_AgentDecision(benchmark::State& state) {
    AgentsMatch match;
    if (!match.game || match.game->activeForms.empty()) {
        state.SkipWithError("no match");
        return;
    }
    QEL::AI::Player::QELAgent* agent = match.game->activeForms.front()->Player->Brain1->Agent();
    // An agent that is not ready, or whose observations are paused, is reported as an error and
    // not timed. The frame at the end of the match's constructor is what enables the observations.
    if (!agent || !agent->IsReadyToDecide() || agent->pauseObservations) {
        state.SkipWithError("the agent cannot decide");
        return;
    }
    for (auto _ : state) agent->RunFullDecisionFlow();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AgentDecision);

void BM_PerceptionStep(benchmark::State& state) {
    AgentsMatch match;
    if (!match.game || match.game->activeForms.empty()) {
        state.SkipWithError("no match");
        return;
    }
    // The components are looked up once, ahead of the loop, to keep the lookup out of the measured
    // time.
    std::vector<TARN::Player::FormPerception*> perceptions;
    for (PlayerForm* form : match.game->activeForms)
        perceptions.push_back(form->GetGameObject()->GetComponent<TARN::Player::FormPerception>());
    for (auto _ : state)
        for (TARN::Player::FormPerception* perception : perceptions) perception->Tick();
    // One item is one pawn's tick: with eight pawns, 1000 iterations count as 8000 items. The time
    // per iteration is still that of the whole step.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(perceptions.size()));
}
BENCHMARK(BM_PerceptionStep);

}  // namespace
