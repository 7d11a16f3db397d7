#pragma once
// What a windowed match run shows beyond the simulation: the match cameras
// (the selectable virtual cameras, the kick-off camera and the director on
// the real camera), a light, the pitch with its lines and goals, the dome's
// force field with its ripple, the ball and each pawn's skin. Built once the
// match is initialised, only when a window is open; headless runs never make
// one. The run then plays at the normal time scale on the evaluation camera.
#include "engine/kernel/Behaviour.h"

namespace TARN::Game {
class TARNGame;
}

namespace TARN::Visuals {

class MatchStage final : public Engine::Behaviour {
public:
    static constexpr int EVALUATION_CAMERA = 0;

    // Builds the stage for every match initialised from now on, while a
    // render system runs.
    static void InstallForWindowedRun();
    static MatchStage* Build(TARN::Game::TARNGame& game);

protected:
    void LateUpdate() override;

private:
    bool _started = false;
};

}  // namespace TARN::Visuals
