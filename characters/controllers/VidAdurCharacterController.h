#pragma once
// The physical controller of an VurAvur outside the match (the reveal
// scene): it moves and turns the body straight from the InputState by
// movement type, at a speed set by the genome's speed, the run threshold
// and fatigue, and when two VurAvur collide it knocks the weaker one away.
//
// The body rests frozen (no gravity, every axis locked) and moves only by
// direct translation and rotation of its transform; a collision unfreezes
// the pushed body for half a second.
#include <memory>

#include <glm/vec3.hpp>

#include "characters/controllers/CharacterController.h"
#include "characters/input/DiscreteMovement.h"
#include "characters/state/CharacterState.h"
#include "data/backend/api/models/GenomeAttributes.h"
#include "engine/kernel/Routine.h"

namespace TARN::DudAzezi {

class VidAdurCharacterController : public Corvane::Character::CharacterController {
public:
    glm::vec3 _moveDirection{0.0f};   // the last clamped movement direction
    glm::vec3 _moveToPosition{0.0f};  // the last MoveToPosition target
    Corvane::Character::State::CharacterState State;
    // The VurAvur's genome; a fresh one (every value 10) when none is set at creation.
    std::shared_ptr<GenomeAttributes> Attributes;

    // Moves the root by `direction` (each part clamped to -1..1) x speed per
    // second, in the root's own axes; with rotateToFace the avatar turns to
    // face that way.
    void MoveDirection(const glm::vec3& direction, float speed, bool rotateToFace);
    // Along the root's forward axis, without turning.
    void MoveForward(float amount, float speed) { MoveDirection({0.0f, 0.0f, amount}, speed, false); }
    // Towards a world point (stops inside 0.1 of it).
    void MoveToPosition(const glm::vec3& target, float speed, bool rotateToFace);
    // Turns the root about the world axes by `rotation` x frame time x
    // RotationSpeed x 180 x speed degrees; the avatar's local pose is reset.
    void Rotate(const glm::vec3& rotation, float speed);
    // The unnormalised direction of an eight-way request (diagonals are
    // longer). Throws std::out_of_range naming "movement" for other values.
    static glm::vec3 GetDiscreteMovement(Corvane::CharacterInput::DiscreteMovement movement);

    // Genome speed x movementSpeed when running, x RunThreshold when
    // walking, x the fatigue factor when fatigue is on. A runner slowed to
    // walking pace or below stops running (its runToggled is cleared).
    float GetMovementSpeed() override;
    // The InputState's move request.
    glm::vec3 GetMoveDirection() override;

    // The weaker of the two is pushed; equals push each other. Both sides of
    // a contact run this, so the weaker one also marks itself.
    void HandleVidAdurCollision(VidAdurCharacterController& other);
    // Plays Dizzy on `target`, unfreezes its body, pushes it away from this
    // controller and re-freezes it after half a second.
    void ApplyCollision(VidAdurCharacterController& target);
    // Waits `delay` seconds of game time, then freezes the target's body again.
    Engine::Routine ResetRigidBody(Engine::Ref<VidAdurCharacterController> target, float delay);

    void OnCollisionEnter(const Engine::Collision& collision) override;

    static void DescribeFields(auto& t) {
        CharacterController::DescribeFields(t);
        t.Field("State", &VidAdurCharacterController::State);
    }

protected:
    // The physical step, then: on ground, no gravity, the VurAvur label,
    // the genome, rested.
    void InitializeDependencies() override;
    // Fatigue, lateral mode from the strafe flag, then moving by movement type.
    void OnUpdate() override;

private:
    float RotationSpeed() const;
};

}  // namespace TARN::DudAzezi
