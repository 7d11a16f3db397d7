#pragma once
// The component of the football scene that starts a match run: it loads the
// run settings, makes the match from its template and hands it to the match
// controller, in a player's match (Gameplay) or a headless evaluation run
// (Evaluation, chosen per scene by `_isEvaluation`).
//
// Before its first frame it:
//   1. in Evaluation, loads "LaunchTraining.json" into the settings registry;
//   2. loads `_gameServerConfigFile` (a ConfigGameServer) and, once loaded,
//   3. switches the agent framework's automatic stepping off, so agents
//      decide only when the match runs their decision flow;
//   4. makes the match template at the origin under the launcher and takes
//      the game on it (inactive objects included);
//   5. initialises the game with the loaded ConfigGameServer and the mode;
//   6. in Evaluation, switches to camera 0 and, once the game has finished
//      initialising, sets the training time scale and starts play. In
//      Gameplay the match intro screen starts play later.
// A settings file that cannot be loaded throws from the settings registry
// and nothing is made.
//
// A single-instance service of the match scene; main thread only.
#include <functional>
#include <string>

#include "core/singletons/MonoSingleton.h"
#include "engine/base/Object.h"
#include "engine/kernel/GameObject.h"
#include "match/game/BaseGame.h"

namespace TARN::Boostrap {

class GameServerLauncher final : public QEL::Core::MonoSingleton<GameServerLauncher> {
public:
    static constexpr const char* DEFAULT_GAME_SERVER_CONFIG_FILE = "LaunchGameServer.json";

    // Services the launcher drives that live above or beside the match; each
    // is filled by its owner at start-up and an empty one is skipped.
    // Switches the agent framework's automatic stepping on or off.
    static inline std::function<void(bool enabled)> setAgentAutomaticStepping;
    // Moves the match cameras to the camera of that index.
    static inline std::function<void(int cameraIndex)> goToCamera;

    // Steps 1 and 2 above; runs before the first frame.
    void LaunchGameServer();

    // The game made from the template; null before the launch or when the
    // template held none.
    QEL::AI::Game::BaseGame* Game() const { return _game.Get(); }

    void Start() override { LaunchGameServer(); }

    static void DescribeFields(auto& t) {
        t.Field("_gameModeTemplate", &GameServerLauncher::_gameModeTemplate)
            .Field("_gameServerConfigFile", &GameServerLauncher::_gameServerConfigFile)
            .Field("_isEvaluation", &GameServerLauncher::_isEvaluation);
    }

private:
    // Steps 3 to 6, once the run settings have loaded.
    void OnConfigLoadComplete();

    Engine::Ref<Engine::GameObject> _gameModeTemplate;  // the match template (a resource)
    std::string _gameServerConfigFile = DEFAULT_GAME_SERVER_CONFIG_FILE;
    bool _isEvaluation = false;  // false: a player's match
    Engine::Ref<QEL::AI::Game::BaseGame> _game;
};

}  // namespace TARN::Boostrap
