/*
 * Holds the pawn in place in two phases: first the minimum duration, during which it can't be
 * interrupted, then up to waitTime more, during which it can. Both count frame time, and
 * termination releases the pawn.
 */
#include "match/players/formactions/general/FormAction_StandStill.h"

#include "engine/kernel/Time.h"
#include "match/config/GameplaySettings.h"

namespace TARN::Player::Actions {

void FormAction_StandStill::Begin() {
    _minDuration = gameplaySettings()->movementActionMinDuration;
    StopPawn();
    canBeInterrupted = false;
}

Engine::Routine FormAction_StandStill::CustomExecutionRoutine() {
    canBeInterrupted = false;
    while (_minDuration > 0.0f) {
        _minDuration -= static_cast<float>(Engine::Time::deltaTime());
        co_await Engine::WaitForNextFrame{};
    }
    canBeInterrupted = true;
    Notify();
    // Counts down a local copy, so the configured waitTime stays unchanged.
    for (float left = waitTime; left > 0.0f && !isTerminated;) {
        co_await Engine::WaitForNextFrame{};
        left -= static_cast<float>(Engine::Time::deltaTime());
    }
}

void FormAction_StandStill::OnTerminated() {
    ReleasePawn();
}

}  // namespace TARN::Player::Actions
