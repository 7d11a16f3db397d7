/*
 * Knocks the pawn down: Begin detaches the ball, blocks movement and starts the dizzy motion, and
 * the routine gives one push and then spins the pawn step by step. Strength and direction come
 * from the blackboard, so they must be set there before the action starts. OnTerminated clears the
 * knocked-down flag and releases the pawn, also when the action is cut short.
 */
#include "match/players/formactions/general/FormAction_KnockedDown.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/kernel/Transform.h"
#include "engine/physics/components/Rigidbody.h"
#include "match/ball/Ball.h"
#include "match/config/GameplaySettings.h"
#include "match/players/PlayerBlackboard.h"
#include "match/players/PlayerForm.h"
#include "match/players/formactions/general/ActionSupport.h"

namespace TARN::Player::Actions {
namespace {

constexpr float SPIN_DEGREES_PER_SECOND = 800.0f;

}  // namespace

void FormAction_KnockedDown::Begin() {
    PlayerForm* form = parentForm();
    if (!form || !form->blackboard) return;
    // The ball is detached only if this pawn has it; otherwise a knock-down would take it from
    // another holder.
    if (form->HasTheBall() && ball()) ball()->AttachToPlayer(nullptr);
    form->blackboard->isKnockedDown = true;
    form->blackboard->canMove = false;
    form->SetActionMotion(ActionSupport::MOTION_DIZZY, ActionSupport::PLAY_ADDITIVE);
    form->blackboard->clockClockLogData.TryAddStatusChange("Knock Enter");
}

Engine::Routine FormAction_KnockedDown::CustomExecutionRoutine() {
    PlayerForm* form = parentForm();
    if (!form || !form->blackboard) co_return;
    const auto& settings = *gameplaySettings();
    // Read once, so push speed and duration belong to the same strength even if the blackboard
    // changes during the spin.
    const auto strength = form->blackboard->expectedKnockdownStrength;
    using Strength = TARN::Config::KnockDownStrength;
    // Any strength other than strong or medium gets the weak speed.
    const float speed = strength == Strength::Strong   ? settings.stunStrengthHigh
                        : strength == Strength::Medium ? settings.stunStrengthMedium
                                                       : settings.stunStrengthWeak;
    glm::vec3 push = SafeNormalize(form->blackboard->knockdownDirection) * speed;
    // No knock-back is stronger than the strong one.
    if (const float length = glm::length(push); length > settings.stunStrengthHigh && length > 0.0f)
        push *= settings.stunStrengthHigh / length;
    // The velocity is set a single time, before the spin; the loop below changes only the
    // rotation.
    if (Engine::Rigidbody* body = rigidbody()) body->SetVelocity(push);

    // The call's result is used as a duration in seconds, despite its name. Because the test
    // includes zero, even a duration of 0 spins for one step; 0.05 s with steps of 0.02 s takes
    // three (0.03, 0.01, -0.01).
    for (float remaining = settings.GetKnockdownDirectionForStrength(strength); remaining >= 0.0f;) {
        co_await Engine::WaitForFixedUpdate{};
        const float step = ActionSupport::StepLength();
        remaining -= step;
        // Spin about the vertical through the pawn's own position.
        Engine::Transform* t = transform();
        // Fetched again after each wait, and the spin ends if the transform is gone.
        if (!t) co_return;
        // Scaling by the step length keeps the turning speed independent of the physics rate: a
        // step of 0.02 s turns the pawn by 16 degrees.
        const glm::quat spin =
            glm::angleAxis(glm::radians(SPIN_DEGREES_PER_SECOND * step), glm::vec3(0.0f, 1.0f, 0.0f));
        // With the spin on the left the turn is about the world's vertical, even if the pawn
        // itself is tilted.
        const glm::quat turned = spin * t->GetRotation();
        if (Engine::Rigidbody* body = rigidbody())
            body->SetRotation(turned);
        else
            t->SetRotation(turned);
    }
}

void FormAction_KnockedDown::OnTerminated() {
    PlayerForm* form = parentForm();
    if (!form || !form->blackboard) return;
    form->blackboard->isKnockedDown = false;
    ReleasePawn();
    if (Engine::Rigidbody* body = rigidbody()) body->SetUseGravity(false);
    form->blackboard->clockClockLogData.TryAddStatusChange("Knock Exit");
}

}  // namespace TARN::Player::Actions
