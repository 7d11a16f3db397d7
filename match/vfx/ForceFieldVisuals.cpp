/*
 * Turns each reported hit on the dome into a sound, an optional burst and one expanding wave. A
 * hit resets the shared wave radius and raises a flag; the frame update then grows the radius and
 * writes it to the material until the limit clears the flag. Without a renderer there is no
 * material, yet the sound, burst and timing still run.
 */
#include "match/vfx/ForceFieldVisuals.h"

#include <glm/gtc/quaternion.hpp>

#include "app/sound/SoundManager.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/kernel/World.h"
#include "engine/render/Renderer.h"
#include "match/arena/Arena.h"

namespace TARN::Visuals {

void ForceFieldVisuals::Start() {
    _arena = GetGameObject()->GetComponentInParent<TARN::Arenas::Arena>(true);
    if (auto* renderer = GetComponent<Engine::Renderer>()) {
        _mat = renderer->GetMaterial();  // the renderer's own copy from here on
        if (_mat) {
            _mat->SetVector("_ImpactPosition", glm::vec4(1000.0f));
            _mat->SetFloat("_WaveDistance", 0.0f);
        }
    }
}

void ForceFieldVisuals::ShowImpactVFX(const glm::vec3& position, const glm::vec3& normalDirection) {
    if (auto* sound = TARN::Audio::SoundManager::Instance()) sound->PlayBallFenceSFX();
    if (_enableParticle && _vfxImpact) {
        // A normal of almost no length cannot be normalized without dividing by zero, so the burst
        // then faces +Z.
        const glm::vec3 forward = glm::length(normalDirection) > 1e-5f ? glm::normalize(normalDirection)
                                                                       : glm::vec3(0.0f, 0.0f, 1.0f);
        // The template waits inactive in the scene; its copy is the live effect.
        Engine::GameObject* impact = Engine::Instantiate(
            _vfxImpact.Get(), position, glm::quatLookAtLH(forward, glm::vec3(0.0f, 1.0f, 0.0f)));
        if (impact) impact->SetActive(true);
    }
    // There is one radius, so a hit during a running wave restarts it at the new position.
    _waveDistance = 0.0f;
    if (_mat) {
        _mat->SetVector("_WavePosition", glm::vec4(position, 0.0f));
        _mat->SetFloat("_WaveDistance", 0.0f);
    }
    _showingImpact = true;
}

void ForceFieldVisuals::Update() {
    if (!_showingImpact) return;
    // At the default 2 units per second the limit of 4 is reached after about two seconds. The
    // last radius is not clamped and stays in the material until the next hit.
    _waveDistance += _waveVelocity * static_cast<float>(Engine::Time::deltaTime());
    if (_mat) _mat->SetFloat("_WaveDistance", _waveDistance);
    if (_waveDistance >= MAX_WAVE_DISTANCE) _showingImpact = false;
}

void ForceFieldVisuals::OnDestroy() {
    _mat.reset();
}

}  // namespace TARN::Visuals
