#pragma once
// One trail of the ball (the shot's or the super shot's). A stopped trail
// keeps emitting for 1 s, fades for 2 s more and is then removed; only then
// can the next one start, so a shot within 3 s of the last trail's stop
// shows none.
#include <vector>

#include "engine/kernel/Behaviour.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Routine.h"

namespace TARN::Visuals {

class BallVFX final : public Engine::Behaviour {
public:
    static constexpr float EMIT_AFTER_STOP = 1.0f;  // s
    static constexpr float FADE_TIME = 2.0f;        // s

    Engine::Ref<Engine::GameObject> _vfxTemplate;  // a particle effect; may be none
    std::vector<Engine::Ref<Engine::GameObject>> _vfxInstances;
    bool _isPlaying = false;

    void Play();
    void Stop();

private:
    static Engine::Routine StopInstance(Engine::Ref<BallVFX> self, Engine::Ref<Engine::GameObject> instance);
};

}  // namespace TARN::Visuals
