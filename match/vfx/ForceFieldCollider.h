#pragma once
// The dome's collider: the ball (or a pawn carrying it, which loses it)
// touching the force field bounces back at 80% of its reflected speed and
// leaves a ripple where a ray from the ball's centre toward the contact
// meets the dome. This is gameplay: it runs headless too, and the ripple
// then has no visuals to show.
#include <glm/vec3.hpp>

#include "core/lifecycle/CoreBehaviour.h"
#include "engine/physics/components/Collider.h"

namespace TARN::Game {
class GameEvents;
}

namespace TARN::Visuals {

class ForceFieldCollider final : public QEL::Core::CoreBehaviour {
public:
    static constexpr float RAY_LENGTH = 10.0f;
    static constexpr float REBOUND = 0.8f;

    Engine::Ref<Engine::Collider> _collider;
    Engine::Ref<TARN::Game::GameEvents> _gameEvents;

    // The ripple at `position` (world-scaled) with `normal`.
    void ShowImpact(const glm::vec3& position, const glm::vec3& normal);

    void OnCollisionEnter(const Engine::Collision& collision) override;

protected:
    // Finds its collider and listens to the match's dome impacts (tied to
    // this component, so the listener goes with it).
    void OnStart() override;
};

}  // namespace TARN::Visuals
