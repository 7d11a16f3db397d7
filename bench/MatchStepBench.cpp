// One frame of a running evaluation match with one physics step in it: the
// eight pawns, the ball, the arena and the match controller, on the real
// physics. Every half second of play a pawn shoots, so the ball keeps moving.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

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
#include "engine/kernel/Resources.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/kernel/World.h"
#include "engine/physics/components/Physics.h"
#include "engine/physics/components/PhysicsSystem.h"
#include "match/MatchStartup.h"
#include "match/arena/ArenaTypes.h"
#include "match/ball/Ball.h"
#include "match/ball/BallSensor.h"
#include "match/config/ConfigGameServer.h"
#include "match/config/ConfigTraining.h"
#include "match/game/TARNGame.h"

namespace {

using TARN::Game::TARNGame;

void BM_MatchPhysicsStep(benchmark::State& state) {
    BenchSupport::UseBuildContent();
    Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
    // A fixed seed starts the engine's random numbers from the same state in each run.
    Engine::Random::InitState(1);
    // The benchmark library may call this function several times while it looks for a fitting
    // iteration count. The type registry outlives each call, so these types are registered only
    // when missing.
    if (!Engine::TypeRegistry::Find("Arena")) TARN::Arenas::RegisterArenaTypes();
    TARN::Game::RegisterMatchTypes();
    if (!Engine::TypeRegistry::Find("SimpleCharacterController"))
        Corvane::Character::RegisterCharacterTypes();
    if (!Engine::TypeRegistry::Find("BallSensor"))
        Engine::TypeRegistry::Register<TARN::BallLogic::BallSensor>("BallSensor");
    TARN::Game::ConfigureMatchPhysics();
    Engine::ApplicationSettings settings;
    settings.batchmode = true;
    settings.firstScene = -1;
    auto app = std::make_unique<Engine::Application>(settings);
    app->Startup();
    // Built on a raw pointer to the application, which is why the teardown releases it first.
    auto physics = std::make_unique<Engine::PhysicsSystem>(app.get());
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Match"));

    using QEL::AI::Training::Config::Configs;
    Configs::LoadFromFile<QEL::AI::Training::Config::ConfigApp>("AppSettings.json");
    Configs::LoadFromFile<QEL::AI::Training::Config::ConfigTraining>("LaunchTraining.json");
    TARN::GlobalData::LocalUserProfile = BenchSupport::LineUp("a");
    TARN::GlobalData::CurrentOpponentProfile = BenchSupport::LineUp("b");

    Engine::GameObject* stored = Engine::Resources::LoadTemplate("Match/TARNGame");
    if (!stored) {
        state.SkipWithError("no match template");
        return;
    }
    TARNGame* game = Engine::Instantiate(stored)->GetComponentInChildren<TARNGame>(true);
    auto config = std::make_shared<TARN::Config::ConfigGameServer>();
    config->matchDurationSeconds = 1000000;  // never ends within the run
    game->Initialize(config, QEL::AI::Game::GameMode::Evaluation);
    game->StartGame();
    // Comes after the game's set-up, so it overrides any time scale chosen there.
    Engine::Time::SetTimeScale(1.0);

    std::size_t step = 0;
    for (auto _ : state) {
        // Gives the kick-off whenever a point is being played but the match is not running, at the
        // start or later on, so play does not stand still waiting for one.
        if (game->isPlayingAPoint() && !game->isMatchRunning()) game->OnKickOffShot();
        // The turn passes from pawn to pawn: with eight of them, step 25 picks index 1, step 50
        // index 2 and step 200 index 0 again.
        if (++step % 25 == 0) {
            TARN::BallLogic::Ball* ball = game->ball();
            auto* form = game->activeForms[(step / 25) % game->activeForms.size()];
            // The picked pawn gets the ball only if nobody has it; otherwise the present holder
            // shoots. The holder is read again after attaching, and without one there is no shot.
            if (!ball->possessingPlayer) ball->AttachToPlayer(form);
            if (auto* holder = ball->possessingPlayer.Get()) ball->Shoot(*holder);
        }
        app->Frame();
    }
    // Read before the teardown, because the game object does not outlive the application.
    state.counters["goals"] = game->State()->scoreTeamA + game->State()->scoreTeamB;

    // Physics before the application, the application before the bundles and resources that its
    // objects use, and the global data last, so the next call starts from a clean state.
    physics.reset();
    app.reset();
    TARN::Bundles::BundlesManager::UnloadAll();
    Engine::Resources::UnloadAll();
    TARN::GlobalData::ResetClassState();
}
BENCHMARK(BM_MatchPhysicsStep);

}  // namespace
