#pragma once
// A pawn's own effects: the burst shown when it changes size and the
// teleport effect left where it vanishes and appears.
#include <glm/vec3.hpp>

#include "engine/kernel/Behaviour.h"
#include "engine/kernel/GameObject.h"

namespace TARN::Player::Visuals {

class FormVFX final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> _vfxTeleport;   // template; removes itself once played
    Engine::Ref<Engine::GameObject> _vfxExplosion;  // a child, restarted by switching it off and on
    bool _initialized = false;                      // the burst has been world-scaled

    // Restarts the burst.
    void ShowExplosion();
    // A teleport effect at `position` and its sound.
    Engine::GameObject* ShowTeleport(const glm::vec3& position);

protected:
    void OnEnable() override;
};

}  // namespace TARN::Player::Visuals
