/*
 * Gives the form its rigid body once the base class has resolved the collider, then sets that body
 * up for the pawn.
 */
#include "match/players/QELPhysicsForm.h"

#include "core/extensions/EngineExtensions.h"
#include "engine/kernel/GameObject.h"
#include "engine/physics/components/Rigidbody.h"

namespace QEL::AI::Form {

void QELPhysicsForm::InitializeDependencies() {
    QELForm::InitializeDependencies();
    if (!_rigidBody) {
        _rigidBody = GetGameObject()->GetComponent<Engine::Rigidbody>();
        if (!_rigidBody) _rigidBody = GetGameObject()->AddComponent<Engine::Rigidbody>();
        EngineExtensions::AssertDependencyDefined(this, _rigidBody);
        // Comes after the assert, because InitPhysics uses the body without testing it for null.
        InitPhysics();
    }
}

void QELPhysicsForm::InitPhysics() {
    using C = Engine::RigidbodyConstraints;
    Engine::Rigidbody* body = _rigidBody.Get();
    // The pawn slides on the ground and only ever turns about the vertical.
    body->SetConstraints(C::FreezePositionY | C::FreezeRotationX | C::FreezeRotationZ);
    body->SetMass(BODY_MASS);
    body->SetDrag(BODY_DRAG);
    body->SetAngularDrag(BODY_DRAG);
    body->SetUseGravity(false);
    body->SetCollisionDetectionMode(Engine::CollisionDetectionMode::Continuous);
    body->SetMaxAngularVelocity(BODY_MAX_ANGULAR_VELOCITY);
    // A body taken from the object may already be moving, so both velocities are cleared.
    body->SetVelocity(glm::vec3(0.0f));
    body->SetAngularVelocity(glm::vec3(0.0f));
}

}  // namespace QEL::AI::Form
