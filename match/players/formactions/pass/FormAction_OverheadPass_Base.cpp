/*
 * Plays a high pass: the pawn is stopped, a receiver is looked up, and the flat direction to it is
 * pitched up by an angle that depends on the distance. Physics-step waits separate the lookup, the
 * turn and the kick, so values computed before a wait are reused after it. Notify comes after the
 * kick, so an attempt that finds no receiver ends without it.
 */
#include "match/players/formactions/pass/FormAction_OverheadPass_Base.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "core/debug/InGameGizmoDrawer.h"
#include "engine/base/Log.h"
#include "engine/kernel/Transform.h"
#include "match/ball/Ball.h"
#include "match/players/PlayerBlackboard.h"
#include "match/players/PlayerForm.h"

namespace TARN::Player::Actions {

float FormAction_OverheadPass_Base::LobAngle(float distance, float exponent) {
    // With a positive exponent, distance 0 gives share 0 and 90 degrees, and the reference
    // distance gives share 1 and 45 degrees. With exponent 1, twice the reference gives share 2
    // and 0 degrees, and the clamp holds it there beyond that.
    const float share = std::pow(std::max(distance, 0.0f) / ANGLE_REFERENCE_DISTANCE, exponent);
    return std::clamp(45.0f + 45.0f * (1.0f - share), 0.0f, 90.0f);
}

glm::vec3 FormAction_OverheadPass_Base::PitchUp(const glm::vec3& toReceiver, float degrees) {
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const glm::vec3 right = SafeNormalize(glm::cross(up, toReceiver));
    if (right == glm::vec3(0.0f)) return toReceiver;  // straight up or no direction: nothing to pitch about
    // The axis is negated because a positive turn about right would tip the direction down: for a
    // receiver along +z, right is +x, and turning about -x lifts +z toward +y.
    return glm::angleAxis(glm::radians(degrees), -right) * toReceiver;
}

void FormAction_OverheadPass_Base::Begin() {
    StopPawn();
}

Engine::Routine FormAction_OverheadPass_Base::CustomExecutionRoutine() {
    PlayerForm* form = parentForm();
    if (!form) co_return;

    co_await Engine::WaitForFixedUpdate{};

    PlayerForm* receiver = nullptr;
    try {
        receiver = FindReceiver(*form);
    } catch (const std::exception& e) {
        // An exception leaves receiver null, so a failed search ends the routine just as an empty
        // one does.
        Engine::Log::Error(e.what());
    }
    if (!receiver) co_return;
    // The raw pointer is not used past the next wait; the reference is asked again before marking,
    // as the receiver may be gone by then.
    Engine::Ref<PlayerForm> target = receiver;

    const glm::vec3 from = form->GetTransform()->GetPosition();
    const glm::vec3 to = receiver->GetTransform()->GetPosition();
    const float angle = LobAngle(glm::distance(from, to), anglePow);
    const glm::vec3 toReceiver = SafeNormalize(to - from);
    form->LookAtForwardDirection(toReceiver, true);

    co_await Engine::WaitForFixedUpdate{};

    const glm::vec3 kick = PitchUp(toReceiver, angle);
    if (form->blackboard) form->blackboard->passDirection = kick;
    const Engine::Color yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    const glm::vec3 at = form->GetTransform()->GetPosition();
    InGameGizmoDrawer::DrawLine(form, at, at + toReceiver * DEBUG_LINE_LENGTH, yellow, DEBUG_DURATION);
    InGameGizmoDrawer::DrawLine(form, at, at + kick * DEBUG_LINE_LENGTH,
                                Engine::Color{1.0f, 0.0f, 1.0f, 1.0f}, DEBUG_DURATION);
    InGameGizmoDrawer::DrawSphere(form, to, 1.0f, yellow, DEBUG_DURATION);

    co_await Engine::WaitForFixedUpdate{};

    if (PlayerForm* still = target.Get()) MarkReceiver(*still);
    if (TARN::BallLogic::Ball* matchBall = ball()) matchBall->OverheadPass(*form);
    Notify();

    co_await Engine::WaitForSeconds{_recoveryTime};
    ReleasePawn();
}

void FormAction_OverheadPass_Base::OnTerminated() {
    ReleasePawn();
}

}  // namespace TARN::Player::Actions
