#include "match/bootstrap/GameServerLauncher.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "core/config/Configs.h"
#include "engine/base/Log.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/kernel/World.h"
#include "match/config/ConfigGameServer.h"
#include "match/config/ConfigTraining.h"

TARN_REGISTER_TYPE(TARN::Boostrap::GameServerLauncher, "GameServerLauncher")

namespace TARN::Boostrap {

using QEL::AI::Game::BaseGame;
using QEL::AI::Game::GameMode;
using QEL::AI::Training::Config::Configs;
using QEL::AI::Training::Config::ConfigTraining;
using TARN::Config::ConfigGameServer;

void GameServerLauncher::LaunchGameServer() {
    // The training settings load on their own; they are read only once the
    // match has initialised, long after this load has completed.
    if (_isEvaluation) Configs::LoadFromFile<ConfigTraining>(ConfigTraining::FILE_NAME);
    Engine::Ref<GameServerLauncher> self(this);
    Configs::LoadFromFile<ConfigGameServer>(_gameServerConfigFile, [self] {
        if (GameServerLauncher* launcher = self.Get()) launcher->OnConfigLoadComplete();
    });
}

void GameServerLauncher::OnConfigLoadComplete() {
    if (setAgentAutomaticStepping) setAgentAutomaticStepping(false);

    const Engine::GameObject* stored = _gameModeTemplate.Get();
    if (!stored) {
        Engine::Log::Error("GameServerLauncher has no match template to launch");
        return;
    }
    Engine::GameObject* match =
        Engine::Instantiate(stored, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), GetTransform());
    BaseGame* game = match ? match->GetComponentInChildren<BaseGame>(true) : nullptr;
    if (!game) {
        Engine::Log::Error("The match template of GameServerLauncher holds no game");
        return;
    }
    _game = game;

    const GameMode mode = _isEvaluation ? GameMode::Evaluation : GameMode::Gameplay;
    game->Initialize(Configs::Get<ConfigGameServer>(), mode);

    if (mode != GameMode::Evaluation) return;
    if (goToCamera) goToCamera(0);
    // The match sets the time scale to 1 while it initialises; the run's own
    // scale must come after that, and play only once the match is ready.
    Engine::Ref<BaseGame> gameRef(game);
    game->InitializedEvent().AddOneTimeCallback([gameRef] {
        BaseGame* ready = gameRef.Get();
        if (!ready) return;
        Engine::Time::SetTimeScale(Configs::Get<ConfigTraining>()->timeScale);
        ready->StartGame();
    });
}

}  // namespace TARN::Boostrap
