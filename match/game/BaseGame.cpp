/*
 * Holds the default steps of a game's setup: taking the configuration and mode, making sure a
 * state record exists, and collecting spawn points. The state step calls a virtual method, so a
 * derived game supplies its own record while the base only logs a warning. The type registrations
 * let templates create these classes by name.
 */
#include "match/game/BaseGame.h"

#include "core/util/MathUtil.h"
#include "engine/base/Log.h"
#include "engine/kernel/TypeRegistry.h"
#include "match/game/GameStateHolder.h"
#include "match/game/TARNGameState.h"

// The game's records and components are named by templates only, so they are
// registered here, in the one file every match links in.
TARN_REGISTER_TYPE(QEL::AI::State::BaseGameState, "BaseGameState")
TARN_REGISTER_TYPE(TARN::State::TARNGameState, "TARNGameState")
TARN_REGISTER_TYPE(TARN::State::GameStateHolder, "GameStateHolder")
TARN_REGISTER_TYPE(QEL::AI::Player::QELPlayerSpawner, "QELPlayerSpawner")

namespace QEL::AI::Game {

using QEL::AI::Training::Config::ConfigTraining;

void BaseGame::Initialize(std::shared_ptr<QEL::AI::Training::Config::ConfigBase> config, GameMode gameMode) {
    // The cast gives null for a null config or one of another kind, which only Training mode
    // rejects.
    runConfig = std::dynamic_pointer_cast<ConfigTraining>(config);
    // Set before the check, so the mode stays Training even when the call throws.
    SetCurrentGameMode(gameMode);
    if (gameMode == GameMode::Training && !runConfig)
        throw InvalidEnumArgumentException(
            "In Training Mode, launch setting should be a ConfigTraining instance");
}

void BaseGame::InitializeGameState() {
    Engine::Log::Warning("InitializeGameState needs override to initialize the appropriate BaseGameState");
}

std::vector<Engine::Transform*> BaseGame::GetSpawnPositions(QEL::AI::Teams::TeamID team) const {
    const auto& spawners = team == QEL::AI::Teams::TeamID::TeamA ? _teamASpawners : _teamBSpawners;
    std::vector<Engine::Transform*> positions;
    positions.reserve(spawners.size());
    for (const auto& spawner : spawners)
        if (QEL::AI::Player::QELPlayerSpawner* s = spawner.Get()) positions.push_back(s->GetTransform());
    return positions;
}

void BaseGame::InitializeDependencies() {
    // A state loaded from the template is kept; the virtual call runs only when there is none.
    if (!_gameState) InitializeGameState();
}

void BaseGame::OnAwake() {
    // The hook may be empty, and calling an empty std::function throws, so it is tested first.
    if (isTrainerConnected && isTrainerConnected())
        QEL::Core::Util::MathUtil::SetRandomSeed(TRAINING_RANDOM_SEED);
}

}  // namespace QEL::AI::Game
TARN_REGISTER_TYPE(QEL::AI::Game::BaseGame, "BaseGame")
