/*
 * Stops the pawn, turns it toward a tilted random direction through the halfway line and kicks one
 * physics step later. The pawn then stays held for the recovery time before it is released.
 */
#include "match/players/formactions/general/FormAction_ClearBall.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/base/Random.h"
#include "engine/kernel/Transform.h"
#include "match/ball/Ball.h"
#include "match/config/GameplaySettings.h"
#include "match/players/PlayerForm.h"

namespace TARN::Player::Actions {
namespace {

constexpr float MIN_TILT = 30.0f;  // degrees
constexpr float MAX_TILT = 60.0f;

}  // namespace

glm::vec3 FormAction_ClearBall::KickDirection(const glm::vec3& from, const glm::vec3& aim, float angleDegrees,
                                              bool leftSide) {
    const glm::vec3 toAim = SafeNormalize(aim - from);
    const glm::vec3 axis = leftSide ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 0.0f, -1.0f);
    // Turning about z moves the aim within the x-y plane: (1, 0, 0) turned by 30 degrees about +z
    // becomes about (0.87, 0.5, 0). For (-1, 0, 0) the axis has to be -z to gain the same height,
    // hence the choice by side.
    return glm::angleAxis(glm::radians(angleDegrees), axis) * toAim;
}

void FormAction_ClearBall::Begin() {
    StopPawn();
}

Engine::Routine FormAction_ClearBall::CustomExecutionRoutine() {
    co_await Engine::WaitForFixedUpdate{};
    PlayerForm* form = parentForm();
    if (!form) co_return;
    // Anywhere across the width of the halfway line, at ground height.
    const float across = Engine::Random::Range(-1.0f, 1.0f);
    // x = 0 is the halfway line, and z spans half the width to either side: 26 m gives -13 to 13.
    const glm::vec3 aim{0.0f, 0.0f, across * FIELD_WIDTH * 0.5f};
    const float tilt = Engine::Random::Range(MIN_TILT, MAX_TILT);
    // Pass takes a power but no direction, so the pawn must be turned before the kick.
    FaceDirection(KickDirection(form->GetTransform()->GetPosition(), aim, tilt, form->LeftSide()));
    co_await Engine::WaitForFixedUpdate{};
    // A pawn that lost the ball meanwhile kicks nothing (the ball checks).
    if (TARN::BallLogic::Ball* matchBall = ball())
        matchBall->Pass(*form, gameplaySettings()->playerPassPower);
    Notify();
    co_await Engine::WaitForSeconds{_recoveryTime};
    ReleasePawn();
}

}  // namespace TARN::Player::Actions
