/*
 * Drives a rigidbody along a computed arc and ends the flight near the target. Each frame the
 * settings go to the body and the physics world first, then the distance to the target is measured
 * and an active kick is stopped inside one unit. Collisions reach the callback only when the
 * object hit has a character controller on itself or above it.
 */
#include "characters/reveal/RevealBall.h"

#include <glm/geometric.hpp>

#include "characters/controllers/VidAdurCharacterController.h"
#include "characters/reveal/Projectile.h"
#include "engine/kernel/GameObject.h"
#include "engine/physics/components/Collision.h"
#include "engine/physics/components/Physics.h"

namespace TARN::DudAzezi {

void RevealBall::InitializeDependencies() {
    CoreBehaviour::InitializeDependencies();
    auto* body = GetGameObject()->GetComponent<Engine::Rigidbody>();
    _rigidbody = body ? body : GetGameObject()->AddComponent<Engine::Rigidbody>();
}

void RevealBall::ApplySettings() {
    if (Engine::Rigidbody* body = _rigidbody.Get()) {
        body->SetMass(_mass);
        body->SetDrag(_drag);
        body->SetAngularDrag(_drag);
    }
    // Gravity belongs to the whole physics world, so this strength affects other bodies too, and
    // Kick computes its arc from the value last set there.
    Engine::Physics::SetGravity({0.0f, -_gravityStrength, 0.0f});
}

void RevealBall::OnUpdate() {
    ApplySettings();
    _distanceToTarget = glm::distance(GetTransform()->GetPosition(), _kickTargetPosition);
    // Clearing _kickActive makes the stop happen once per kick; without it the ball would be
    // halted every frame it spends near the target.
    if (_kickActive && _distanceToTarget < 1.0f) {
        if (Engine::Rigidbody* body = _rigidbody.Get()) body->SetVelocity(glm::vec3(0.0f));
        _kickActive = false;
    }
}

void RevealBall::Kick(const glm::vec3& targetPos, float height) {
    Engine::Rigidbody* body = _rigidbody.Get();
    if (!body) return;
    _kickTargetPosition = targetPos;
    _kickActive = true;
    heightFromEnd = height;
    body->AddTorque(100.0f * GetTransform()->Up(), Engine::Physics::ForceMode::Impulse);
    // VelocityChange adds to the current velocity, so leftover motion is cleared first or it would
    // bend the computed arc.
    body->SetVelocity(glm::vec3(0.0f));
    body->AddForce(Projectile::VelocityByHeight(GetTransform()->GetPosition(), targetPos, heightFromEnd),
                   Engine::Physics::ForceMode::VelocityChange);
}

void RevealBall::ResetToStartPosition() {
    if (Engine::Rigidbody* body = _rigidbody.Get()) {
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
        body->SetPosition(_startPosition);
    }
    // Written outside the body check, so the ball returns to its start even without a rigidbody.
    GetTransform()->SetPosition(_startPosition);
}

void RevealBall::OnCollisionEnter(const Engine::Collision& collision) {
    Engine::GameObject* other = collision.GetGameObject();
    if (!other || !_vidAdurCollisionCallback) return;
    if (auto* controller = other->GetComponentInParent<VidAdurCharacterController>())
        _vidAdurCollisionCallback(controller);
}

}  // namespace TARN::DudAzezi
