#pragma once
// The scoreboard in the arena: the score as "A-B" in 3D text, and on a goal
// confetti and "GOAL!" flashing five times before the new score shows.
// While a trainer is connected a goal only refreshes the score.
#include <glm/vec3.hpp>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"

namespace TARN::Game {
class GameEvents;
}
namespace TARN::State {
class GameStateHolder;
}

namespace TARN::Visuals {

class WorldScoreboard final : public Engine::Behaviour {
public:
    static constexpr int GOAL_FLASHES = 5;
    static constexpr float GOAL_SHOWN = 0.3f;  // s
    static constexpr float GOAL_BLANK = 0.1f;  // s
    static constexpr float CONFETTI_AFTER = 1.0f;

    Engine::Ref<Engine::ParticleSystem> confetti;  // may be none
    Engine::Ref<TARN::Game::GameEvents> _gameEvents;
    Engine::Ref<TARN::State::GameStateHolder> _stateHolder;
    Engine::Ref<Engine::TextMesh> _text;
    glm::vec3 _initialScale{1.0f};

    void Refresh();

protected:
    void Start() override;

private:
    static Engine::Routine GoalRoutine(Engine::Ref<WorldScoreboard> self);
};

}  // namespace TARN::Visuals
