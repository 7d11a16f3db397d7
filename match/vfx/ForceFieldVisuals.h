#pragma once
// The dome's ripple: where the ball hits the force field, an impact effect
// and a wave that spreads over the dome's material ("_WavePosition",
// "_WaveDistance") at _waveVelocity units per second, up to a radius of 4.
// The component keeps its own copy of the dome's material.
#include <memory>

#include <glm/vec3.hpp>

#include "core/singletons/MonoSingleton.h"
#include "engine/kernel/GameObject.h"
#include "engine/render/Material.h"

namespace TARN::Arenas {
class Arena;
}

namespace TARN::Visuals {

class ForceFieldVisuals final : public QEL::Core::MonoSingleton<ForceFieldVisuals> {
public:
    static constexpr float MAX_WAVE_DISTANCE = 4.0f;

    bool _enableParticle = true;
    float _waveVelocity = 2.0f;                  // units per second
    Engine::Ref<Engine::GameObject> _vfxImpact;  // impact effect template; may be none
    std::shared_ptr<Engine::Material> _mat;      // the private copy; none without a renderer
    bool _showingImpact = false;
    float _waveDistance = 0.0f;
    Engine::Ref<TARN::Arenas::Arena> _arena;

    void ShowImpactVFX(const glm::vec3& position, const glm::vec3& normalDirection);

    static void DescribeFields(auto& t) {
        t.Field("_enableParticle", &ForceFieldVisuals::_enableParticle)
            .Field("_waveVelocity", &ForceFieldVisuals::_waveVelocity)
            .Field("_vfxImpact", &ForceFieldVisuals::_vfxImpact);
    }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace TARN::Visuals
