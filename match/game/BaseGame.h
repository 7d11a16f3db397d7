#pragma once
// The base component of a simulated game: its state record, the spawn points
// of both sides, the run configuration and the process-wide game mode. It
// knows nothing of football; the match controller derives from it and the
// launcher drives a match only through the operations declared here
// (Initialize, the initialised event, StartGame), so the launcher does not
// depend on the controller.
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/callbacks/OneTimeEvent.h"
#include "core/config/ConfigBase.h"
#include "core/lifecycle/CoreBehaviour.h"
#include "engine/base/Object.h"
#include "match/config/ConfigTraining.h"
#include "match/game/BaseGameState.h"
#include "match/game/GameMode.h"
#include "match/game/TeamID.h"
#include "match/player/QELPlayerSpawner.h"

namespace QEL::AI::Game {

// A run set up with the wrong kind of configuration for its mode.
class InvalidEnumArgumentException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class BaseGame : public QEL::Core::CoreBehaviour {
public:
    // The seed of the shared random source in every run with a trainer, so
    // such runs draw the same sequence from it.
    static constexpr int TRAINING_RANDOM_SEED = 2023;

    // The process's mode (one value shared with CurrentGameMode).
    static GameMode mode() { return CurrentGameMode(); }

    // True while an external trainer is connected. The training runtime
    // fills it; empty means no trainer.
    static inline std::function<bool()> isTrainerConnected;

    // Keeps runConfig when it is a training configuration (null otherwise)
    // and sets the process's mode. A Training run whose configuration is not
    // a ConfigTraining throws InvalidEnumArgumentException. The match
    // controller overrides this and calls it first.
    virtual void Initialize(std::shared_ptr<QEL::AI::Training::Config::ConfigBase> runConfig,
                            GameMode gameMode);
    // Begins play; empty here.
    virtual void StartGame() {}
    // Builds the state record when the template carries none; the base only
    // warns, because it cannot know which state a game needs.
    virtual void InitializeGameState();

    // Fired once the game has finished initialising. The match controller
    // answers with its class-wide event; the base has an event of its own.
    virtual OneTimeEvent& InitializedEvent() { return _initializedEvent; }

    // The transforms of team A's spawn points for TeamA and of team B's for
    // any other value, in list order; a fresh list on every call. Spawn
    // points missing from the template are left out.
    std::vector<Engine::Transform*> GetSpawnPositions(QEL::AI::Teams::TeamID team) const;

    const std::shared_ptr<QEL::AI::State::BaseGameState>& GameState() const { return _gameState; }

    // The run configuration when it is a training configuration, else null.
    std::shared_ptr<QEL::AI::Training::Config::ConfigTraining> runConfig;

    static void DescribeFields(auto& t) {
        QEL::Core::CoreBehaviour::DescribeFields(t);
        t.Field("_gameState", &BaseGame::_gameState)
            .Field("_teamASpawners", &BaseGame::_teamASpawners)
            .Field("_teamBSpawners", &BaseGame::_teamBSpawners);
    }

protected:
    void InitializeDependencies() override;
    void OnAwake() override;

    std::shared_ptr<QEL::AI::State::BaseGameState>
        _gameState;  // from the template; null: InitializeGameState
    std::vector<Engine::Ref<QEL::AI::Player::QELPlayerSpawner>> _teamASpawners;
    std::vector<Engine::Ref<QEL::AI::Player::QELPlayerSpawner>> _teamBSpawners;

private:
    OneTimeEvent _initializedEvent;
};

}  // namespace QEL::AI::Game
