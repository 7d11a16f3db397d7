/*
 * Looks for the ball around a pawn on each physics step and reports a touch to that pawn. OnStart
 * launches a coroutine that finds the pawn, its capsule and the match's ball, and _initialized
 * lets the per-step work begin once the ball is bound. A step goes from a cheap distance check to
 * the physics overlap query, so a distant ball costs no query. Standard exceptions thrown in a
 * step end in OnFixedUpdate, which logs them.
 */
#include "match/ball/BallSensor.h"

#include <exception>
#include <span>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>

#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/components/CapsuleCollider.h"
#include "engine/physics/components/Physics.h"
#include "match/ball/Ball.h"
#include "match/game/GameLayers.h"
#include "match/game/TARNGame.h"
#include "match/players/PlayerBlackboard.h"
#include "match/players/PlayerForm.h"

namespace TARN::BallLogic {

std::uint32_t BallSensor::BallLayerMask() {
    // The mask is kept in 64 bits, so -1 cannot equal any 32-bit mask. A failed lookup throws
    // before the assignment, so the next call looks again.
    if (_ballLayerIndex == -1) {
        const int layer = Engine::Physics::LayerMask::FindLayer(TARN::Game::GameLayers::BALL);
        if (layer < 0) throw std::runtime_error("Couldn't find layer Ball");
        _ballLayerIndex = static_cast<std::int64_t>(Engine::Physics::LayerMask::FromLayer(layer).value);
    }
    return static_cast<std::uint32_t>(_ballLayerIndex);
}

void BallSensor::OnStart() {
    StartCoroutine(BindWhenReady());
}

Engine::Routine BallSensor::BindWhenReady() {
    _parentForm = GetGameObject()->GetComponentInParent<TARN::Player::PlayerForm>();
    _capsuleCollider = GetComponent<Engine::CapsuleCollider>();
    co_await Engine::WaitUntil{[this] {
        TARN::Player::PlayerForm* form = _parentForm.Get();
        return form && form->game();
    }};
    // The match can exist before its ball, hence a second wait. The pawn is resolved afresh at
    // each poll, since the reference may have become null in between.
    co_await Engine::WaitUntil{[this] {
        TARN::Player::PlayerForm* form = _parentForm.Get();
        return form && form->game() && form->game()->ball();
    }};
    _ball = _parentForm->game()->ball();
    // Set last, so that no step runs before _ball is bound.
    _initialized = true;
}

BallSensor::Capsule BallSensor::CalculateCapsule() const {
    Engine::CapsuleCollider* collider = _capsuleCollider.Get();
    if (!collider) throw std::runtime_error("The ball sensor has no capsule collider");
    Capsule capsule;
    capsule.center = GetTransform()->GetPosition() + collider->GetCenter();
    const glm::vec3 halfHeight(0.0f, collider->GetHeight() * 0.5f, 0.0f);
    capsule.top = capsule.center + halfHeight;
    capsule.bottom = capsule.center - halfHeight;
    capsule.radius = collider->GetRadius();
    return capsule;
}

float BallSensor::GetDistRange() const {
    Engine::CapsuleCollider* collider = _capsuleCollider.Get();
    return collider ? RANGE_IN_HEIGHTS * collider->GetHeight() : 0.0f;
}

bool BallSensor::CheckRange(const glm::vec3& center) const {
    // A collider 2 high gives a range of 3, and a ball exactly 3 away still passes.
    return glm::distance(center, _ball->GetTransform()->GetPosition()) <= GetDistRange();
}

void BallSensor::PossessBall() {
    TARN::Player::PlayerForm* form = _parentForm.Get();
    // The flag goes up before the attempt, so the pawn's own code already sees it set.
    form->blackboard->ballInSensor = true;
    form->TryPossessBall();
}

void BallSensor::Step() {
    if (!_ball) return;
    TARN::Player::PlayerForm* form = _parentForm.Get();
    if (!form || !form->blackboard) throw std::runtime_error("The ball sensor has no pawn");
    // Cleared ahead of the checks below, so a super shot or a ball out of range leaves it false
    // instead of at the last step's value.
    form->blackboard->ballInSensor = false;
    if (_ball->isSuperShot) return;
    const Capsule capsule = CalculateCapsule();
    if (!CheckRange(capsule.center)) return;
    // One buffer slot is enough, because only the presence of a hit matters, not which collider it
    // was.
    const int found = Engine::Physics::OverlapCapsuleNonAlloc(capsule.bottom, capsule.top, capsule.radius,
                                                              std::span(hits), BallLayerMask());
    if (found > 0) PossessBall();
}

void BallSensor::OnFixedUpdate() {
    if (!_initialized) return;
    try {
        Step();
    } catch (const std::exception& e) {
        // There is no portable stack trace to append; the line names the
        // missing parts, which is what a broken pawn template shows.
        Engine::Log::Error(std::string(e.what()) + ": BS Err: " + (_ball ? "" : "_ball is null,") + " " +
                           (_parentForm ? "" : "_parentForm is null,") + " " +
                           (_capsuleCollider ? "" : "_capsuleCollider is null,") +
                           ", _init=" + (_initialized ? "True" : "False") + "\nStack trace:\n");
    }
}

}  // namespace TARN::BallLogic

TARN_REGISTER_TYPE(TARN::BallLogic::BallSensor, "BallSensor")
