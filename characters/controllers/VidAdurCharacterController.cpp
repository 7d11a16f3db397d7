/*
 * Moves a character by writing its transform from the input record, and handles bumps between two
 * such characters. Each update refreshes fatigue, picks the lateral mode, works out the speed and
 * then reads the request that belongs to the movement type. Steps are taken in the root's own
 * axes, and facing the direction of travel turns only the avatar below it. The rigid body stays
 * frozen except for a short time after a collision, when a coroutine freezes it again.
 */
#include "characters/controllers/VidAdurCharacterController.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "characters/base/InputState.h"
#include "core/debug/DebugDrawer.h"
#include "core/extensions/EngineExtensions.h"
#include "core/util/MathUtil.h"
#include "engine/base/Log.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/physics/components/Collision.h"

namespace TARN::DudAzezi {

using Corvane::CharacterInput::DiscreteMovement;
using Corvane::CharacterInput::InputType;
using Corvane::Settings::LateralMoveType;
using Corvane::Settings::MovementType;

namespace {

// Compared with squared lengths, so it stands for a length of 1e-5.
constexpr float kStillSquared = 1e-10f;
// Closer than this, in world units, MoveToPosition asks for no movement.
constexpr float kArrivedDistance = 0.1f;
// Below this distance a push has no usable direction.
constexpr float kSamePlaceDistance = 1e-5f;
constexpr float kPushForce = 5.0f;
constexpr float kRefreezeDelay = 0.5f;  // seconds
// Written to InputState::actionIndex of the character that takes the hit.
constexpr std::int32_t kDizzyAction = 1;

float FrameTime() {
    return static_cast<float>(Engine::Time::deltaTime());
}

// The rotation whose forward (+z) points along `forward`, kept upright where
// it can be; none for a zero vector.
bool LookRotation(const glm::vec3& forward, glm::quat& out) {
    const float length = glm::length(forward);
    // Written as a negation so that a NaN length is refused as well.
    if (!(length > 1e-6f)) return false;
    const glm::vec3 f = forward / length;
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    // Forward and up are parallel here, which leaves the look-at rotation without a defined
    // sideways axis, so a quarter turn about x is used instead.
    if (glm::length(glm::cross(up, f)) < 1e-6f)  // straight up or down: tip forward about x
        out = glm::angleAxis(f.y > 0.0f ? -glm::half_pi<float>() : glm::half_pi<float>(),
                             glm::vec3(1.0f, 0.0f, 0.0f));
    else
        out = glm::quatLookAtLH(f, up);
    return true;
}

}  // namespace

// The base step must run first, since it creates the rigid body that is changed here. Attributes
// assigned beforehand are kept; otherwise a default set is made.
void VidAdurCharacterController::InitializeDependencies() {
    CharacterController::InitializeDependencies();
    OnGround = true;
    if (Engine::Rigidbody* body = RigidBody()) body->SetUseGravity(false);
    if (Corvane::Character::CharacterSettings* settings = Settings.Get())
        settings->ControllerType = Corvane::Settings::ControllerType::VurAvur;
    if (!Attributes) Attributes = std::make_shared<GenomeAttributes>();
    State.Fatigue = 0.0f;
    State.FatigueSpeedModifier = 1.0f;
}

void VidAdurCharacterController::OnUpdate() {
    CharacterController::OnUpdate();
    Corvane::Character::InputState& input = *inputState;
    // Runs before the speed is worked out, because GetMovementSpeed reads the fatigue modifier.
    if (State.FatigueEnabled) State.UpdateFatigue(input, Attributes ? Attributes->stamina : 0.0f);

    lateralMoveType = input.strafeToggled ? LateralMoveType::Strafe : LateralMoveType::RotateInDirection;
    if (inputType == InputType::NavMeshAgent) {
        // The navigation agent moves the body itself.
        lateralMoveType = LateralMoveType::RotateInDirection;
        return;
    }

    const bool faceMove = lateralMoveType == LateralMoveType::RotateInDirection;
    // The call may also clear runToggled, so it has an effect even when the character then stands
    // still.
    const float speed = GetMovementSpeed();
    switch (movementType) {
        case MovementType::Arcade:
            MoveDirection(GetDiscreteMovement(input.discreteMovement), speed, faceMove);
            return;
        case MovementType::MoveRotate:
            MoveDirection({0.0f, 0.0f, input.lateralMovement}, speed, false);
            // With strafing on and no forward part, the rotation request becomes a sideways step
            // at a quarter of the speed: 4 gives 1. In the other cases it turns the character.
            if (faceMove || input.lateralMovement != 0.0f)
                Rotate({0.0f, input.rotation, 0.0f}, RotationSpeed());
            else
                MoveDirection({input.rotation, 0.0f, 0.0f}, speed * 0.25f, false);  // strafing on the spot
            return;
        case MovementType::Directional:
            MoveDirection(input.move, speed, faceMove);
            return;
        case MovementType::Custom:
            Engine::Log::Error("Custom MovementType not supported on VidAdurCharacterController");
            return;
    }
    // Reached only by a value outside the enumeration, as the cases above all return.
    throw std::out_of_range("movementType: " + std::to_string(static_cast<int>(movementType)) +
                            " is not a movement type");
}

float VidAdurCharacterController::RotationSpeed() const {
    const Corvane::Character::CharacterSettings* settings = Settings.Get();
    return settings ? settings->RotationSpeed : 0.0f;
}

glm::vec3 VidAdurCharacterController::GetDiscreteMovement(DiscreteMovement movement) {
    switch (movement) {
        case DiscreteMovement::Idle:
        case DiscreteMovement::RotateLeft:
        case DiscreteMovement::RotateRight:
            // The two rotate requests give no movement either, so under Arcade they leave the
            // character standing.
            return {0.0f, 0.0f, 0.0f};
        case DiscreteMovement::Forward:
            return {0.0f, 0.0f, 1.0f};
        case DiscreteMovement::Back:
            return {0.0f, 0.0f, -1.0f};
        case DiscreteMovement::Right:
            return {1.0f, 0.0f, 0.0f};
        case DiscreteMovement::Left:
            return {-1.0f, 0.0f, 0.0f};
        case DiscreteMovement::ForwardLeft:
            return {-1.0f, 0.0f, 1.0f};
        case DiscreteMovement::ForwardRight:
            return {1.0f, 0.0f, 1.0f};
        case DiscreteMovement::BackLeft:
            return {-1.0f, 0.0f, -1.0f};
        case DiscreteMovement::BackRight:
            return {1.0f, 0.0f, -1.0f};
    }
    throw std::out_of_range("movement: " + std::to_string(static_cast<int>(movement)) +
                            " is not a discrete movement");
}

// Walking speed is the full speed times RunThreshold: genome speed 2, movementSpeed 3 and
// threshold 0.5 give 6 running and 3 walking.
float VidAdurCharacterController::GetMovementSpeed() {
    const Corvane::Character::CharacterSettings* settings = Settings.Get();
    const float genomeSpeed = Attributes ? Attributes->speed : 0.0f;
    const float full = settings ? genomeSpeed * settings->movementSpeed : 0.0f;
    const float walk = settings ? full * settings->RunThreshold : 0.0f;
    const bool running = inputState && inputState->runToggled;
    float result = running ? full : walk;
    if (State.FatigueEnabled) result *= State.FatigueSpeedModifier;
    // Ends a run that fatigue has slowed to walking pace. With a full speed of 6, a walk of 3 and
    // a modifier of 0.4, the run yields 2.4 and the flag is cleared; the next call returns 3 * 0.4
    // = 1.2 unless the driver sets it again.
    if (walk >= result && inputState) inputState->runToggled = false;
    return result;
}

glm::vec3 VidAdurCharacterController::GetMoveDirection() {
    // Returns the raw world-space request whatever the movement type, not the clamped
    // _moveDirection.
    return inputState ? inputState->move : glm::vec3(0.0f);
}

void VidAdurCharacterController::MoveDirection(const glm::vec3& direction, float speed, bool rotateToFace) {
    _moveDirection = QEL::Core::Util::MathUtil::Clamp(direction, -1.0f, 1.0f);
    // Without movement the avatar keeps the facing it had.
    if (glm::dot(_moveDirection, _moveDirection) < kStillSquared) return;

    Engine::Transform* root = GetTransform();
    // Scaled by the frame time: a direction of length 1 at speed 3 covers 0.06 units in 0.02 s.
    root->Translate(root->TransformDirection(_moveDirection * FrameTime() * speed));

    if (!rotateToFace) return;
    if (Corvane::Character::CharacterAvatarBase* avatar = Avatar.Get()) {
        Engine::Transform* rig = avatar->GetTransform();
        glm::quat facing;
        // Turning the avatar and not the root keeps the axes in which the next direction is read.
        // If no rotation can be made, the facing stays.
        if (LookRotation(rig->GetLocalPosition() + _moveDirection, facing)) rig->SetLocalRotation(facing);
    }
}

// Takes one step per call, so the caller repeats it until arrival. The direction is not
// normalized: far targets are clamped to full speed, while one 0.5 units ahead gives 0.5 and slows
// the approach.
void VidAdurCharacterController::MoveToPosition(const glm::vec3& target, float speed, bool rotateToFace) {
    _moveToPosition = target;
    Engine::Transform* root = GetTransform();
    const glm::vec3 position = root->GetPosition();
    const glm::vec3 toTarget = target - position;
    // MoveDirection works in the root's own axes; the target is a world point.
    const glm::vec3 direction = glm::length(toTarget) < kArrivedDistance
                                    ? glm::vec3(0.0f)
                                    : root->InverseTransformDirection(toTarget);
    DebugDrawer::DrawLine(position, target, Engine::Color{1.0f, 1.0f, 0.0f, 1.0f}, 0.0f);
    MoveDirection(direction, speed, rotateToFace);
}

void VidAdurCharacterController::Rotate(const glm::vec3& rotation, float speed) {
    if (glm::dot(rotation, rotation) < kStillSquared) return;
    const float degrees = FrameTime() * RotationSpeed() * 180.0f * speed;
    // Leaves before the avatar is reset, so a frame without any turn does not disturb its facing.
    if (degrees == 0.0f) return;
    // MoveDirection may have turned the avatar inside the root, so its local transform is reset
    // before the root itself turns.
    if (Corvane::Character::CharacterAvatarBase* avatar = Avatar.Get())
        EngineExtensions::ResetLocalTransform(avatar, false);
    Engine::Transform* root = GetTransform();
    const glm::quat turn(glm::radians(rotation * degrees));
    // The turn stands on the left, so it is applied about the world axes.
    root->SetRotation(turn * root->GetRotation());
}

void VidAdurCharacterController::OnCollisionEnter(const Engine::Collision& collision) {
    Engine::GameObject* other = collision.GetGameObject();
    if (!other) return;
    if (auto* vidAdur = other->GetComponent<VidAdurCharacterController>()) HandleVidAdurCollision(*vidAdur);
}

// The character with less power takes the hit, and equal power hits both. Missing attributes count
// as power 0.
void VidAdurCharacterController::HandleVidAdurCollision(VidAdurCharacterController& other) {
    const float own = Attributes ? Attributes->power : 0.0f;
    const float theirs = other.Attributes ? other.Attributes->power : 0.0f;
    if (own > theirs) {
        ApplyCollision(other);
    } else if (own < theirs) {
        ApplyCollision(*this);
    } else {
        ApplyCollision(*this);
        ApplyCollision(other);
    }
}

void VidAdurCharacterController::ApplyCollision(VidAdurCharacterController& target) {
    if (target.inputState) target.inputState->actionIndex = kDizzyAction;
    Engine::Rigidbody* body = target.RigidBody();
    if (body) {
        // Must come before the force, because a frozen body would not respond to it.
        body->SetConstraints(Engine::RigidbodyConstraints::None);
        const glm::vec3 offset = target.GetTransform()->GetPosition() - GetTransform()->GetPosition();
        const float distance = glm::length(offset);
        // Points from this character to the target with length 1. A zero offset, as when the
        // target is this character itself, gives no push instead of a division by zero.
        const glm::vec3 push = distance < kSamePlaceDistance ? glm::vec3(0.0f) : offset / distance;
        body->AddForce(push * kPushForce);
    }
    // Started on this controller even when the target is the other one.
    StartCoroutine(ResetRigidBody(&target, kRefreezeDelay));
}

// The target is taken by value as a Ref, so the coroutine holds its own handle across the wait and
// looks the controller up again afterwards instead of keeping a raw pointer.
Engine::Routine VidAdurCharacterController::ResetRigidBody(Engine::Ref<VidAdurCharacterController> target,
                                                           float delay) {
    co_await Engine::WaitForSeconds{delay};
    if (VidAdurCharacterController* vidAdur = target.Get())
        if (Engine::Rigidbody* body = vidAdur->RigidBody())
            body->SetConstraints(Engine::RigidbodyConstraints::FreezeAll);
}

}  // namespace TARN::DudAzezi

TARN_REGISTER_TYPE(TARN::DudAzezi::VidAdurCharacterController, "VidAdurCharacterController")
