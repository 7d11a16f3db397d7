/*
 * Turns the ball's entry into a goal's trigger volume into a single score event, guarded by the
 * _canScore latch.
 */
#include "match/ball/GoalTrigger.h"

#include "engine/kernel/GameObject.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/physics/components/Collider.h"
#include "match/ball/Ball.h"

namespace TARN::Game {

void GoalTrigger::Start() {
    _canScore = true;
}

void GoalTrigger::OnTriggerEnter(Engine::Collider* other) {
    if (!_canScore || !other || !other->GetGameObject()) return;
    auto* ball = other->GetGameObject()->GetComponent<TARN::BallLogic::Ball>();
    if (!ball) return;
    ball->InGoal = true;
    Goal();
}

void GoalTrigger::Goal() {
    // Disarmed before the event is raised, so a listener that calls ReactivateCollider keeps its
    // re-arming.
    _canScore = false;
    onGoalScored.Invoke(teamSide);
}

}  // namespace TARN::Game

TARN_REGISTER_TYPE(TARN::Game::GoalTrigger, "GoalTrigger")
