/*
 * Scales a pawn's burst to the world once, replays it on demand, and spawns a separate teleport
 * effect for each call. The burst is one reused object, while teleport copies are handed to the
 * caller.
 */
#include "match/vfx/FormVFX.h"

#include "app/sound/SoundManager.h"
#include "engine/kernel/World.h"
#include "engine/render/ParticleSystem.h"
#include "match/arena/WorldScale.h"

namespace TARN::Player::Visuals {

void FormVFX::OnEnable() {
    // Enabling can happen repeatedly and the scale is multiplied in place: at a world scale of
    // 0.5, a second pass would leave the burst at 0.25.
    if (_initialized) return;
    _initialized = true;
    if (Engine::GameObject* burst = _vfxExplosion.Get())
        burst->GetTransform()->SetLocalScale(burst->GetTransform()->GetLocalScale() *
                                             TARN::Arenas::WorldScale::scale);
}

void FormVFX::ShowExplosion() {
    if (Engine::GameObject* burst = _vfxExplosion.Get()) {
        burst->SetActive(false);
        burst->SetActive(true);
        // A particle system plays by itself only when it first wakes.
        for (Engine::ParticleSystem* particles : burst->GetComponentsInChildren<Engine::ParticleSystem>())
            particles->Play();
    }
}

Engine::GameObject* FormVFX::ShowTeleport(const glm::vec3& position) {
    Engine::GameObject* instance = nullptr;
    if (_vfxTeleport) {
        instance = Engine::Instantiate(_vfxTeleport.Get());
        instance->SetActive(true);
        Engine::Transform* t = instance->GetTransform();
        // Each call scales a fresh copy, so nothing accumulates here.
        t->SetLocalScale(t->GetLocalScale() * TARN::Arenas::WorldScale::scale);
        t->SetPosition(position);
    }
    // The sound does not depend on the template; without one the caller gets null but still hears
    // it.
    if (auto* sound = TARN::Audio::SoundManager::Instance()) sound->PlayOnce(sound->teleportClip, 1.0f);
    return instance;
}

}  // namespace TARN::Player::Visuals
