#pragma once
// A scripted stand-in for the pawns' AI, for tests only: it takes each
// kick-off by shooting from the kicker toward the goal the kicker attacks,
// makes a pawn that holds the ball carry it toward the goal it attacks and
// shoot once within reach, and, when the
// ball has lain still for a while, gives it to the pawn nearest to it that
// has a clear shot (else the nearest), which shoots. Shots aim at one side
// of the goal's mouth, the side no pawn stands in front of when there is one. That
// is enough to play a whole match on the real physics: goals, restarts, half
// time and the end.
//
// It records the ball's position at a fixed period of physics steps, so two
// runs can be compared step for step.
#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/base/Object.h"
#include "engine/kernel/Behaviour.h"

namespace TARN::Player {
class PlayerForm;
}

namespace TARN::Testing {

class ScriptedKicker : public Engine::Behaviour {
public:
    static constexpr float STILL_SPEED = 2.0f;   // m/s: slower counts as lying still
    static constexpr int STILL_STEPS = 10;       // physics steps lying still before a pawn takes it
    static constexpr float AIM_OFFSET = 2.2f;    // m across the goal from its centre
    static constexpr float SHOOT_RANGE = 10.0f;  // m: a holder farther from its aim carries the ball first
    static constexpr int TRACE_PERIOD = 10;      // physics steps between trace samples

    int kickOffs = 0;  // kick-offs taken
    int shots = 0;     // shots during play
    std::vector<glm::vec3> ballTrace;

    void Start() override;

private:
    Engine::Routine Drive();
    void Step();

    Engine::Ref<TARN::Player::PlayerForm> _lastHolder;  // held the ball at the last step
    int _stillSteps = 0;
    std::size_t _steps = 0;
};

}  // namespace TARN::Testing
