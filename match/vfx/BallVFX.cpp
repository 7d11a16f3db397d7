/*
 * Spawns a particle effect under its own transform on demand and retires it through a timed
 * coroutine. `_isPlaying` holds back new effects until that routine ends, while `_vfxInstances`
 * keeps only those not yet stopped.
 */
#include "match/vfx/BallVFX.h"

#include "core/lifecycle/CoreBehaviour.h"
#include "engine/kernel/World.h"
#include "engine/render/ParticleSystem.h"
#include "match/arena/WorldScale.h"

namespace TARN::Visuals {

void BallVFX::Play() {
    if (_isPlaying) return;
    if (_vfxInstances.empty()) {
        // Returning before `_isPlaying` is set means a missing template does not block a later
        // Play.
        if (!_vfxTemplate) return;
        Engine::GameObject* instance = Engine::Instantiate(_vfxTemplate.Get(), GetTransform());
        instance->GetTransform()->SetLocalScale(glm::vec3(3.0f * TARN::Arenas::WorldScale::scale));
        _vfxInstances.emplace_back(instance);
    }
    _isPlaying = true;
    if (Engine::GameObject* last = _vfxInstances.back().Get())
        if (auto* particles = last->GetComponentInChildren<Engine::ParticleSystem>()) particles->Play();
}

void BallVFX::Stop() {
    if (_vfxInstances.empty()) return;
    Engine::Ref<Engine::GameObject> first = _vfxInstances.front();
    // Dropped from the list at once, so a second Stop during the fade finds it empty and starts no
    // second routine.
    _vfxInstances.erase(_vfxInstances.begin());
    StartCoroutine(StopInstance(this, first));
}

Engine::Routine BallVFX::StopInstance(Engine::Ref<BallVFX> self, Engine::Ref<Engine::GameObject> instance) {
    co_await Engine::WaitForSeconds{EMIT_AFTER_STOP};
    if (Engine::GameObject* go = instance.Get())
        if (auto* particles = go->GetComponentInChildren<Engine::ParticleSystem>()) particles->Stop();
    co_await Engine::WaitForSeconds{FADE_TIME};
    QEL::Core::CoreBehaviour::DestroySafely(instance.Get());
    if (BallVFX* vfx = self.Get()) vfx->_isPlaying = false;
}

}  // namespace TARN::Visuals
