/*
 * Adds up a pawn's path and time from its position in successive frames. Init takes the starting
 * position and subscribes to the running state; the listener then flips the tracking flag, and
 * OnUpdate hands the frame time to Track, which counts while the flag is set. The listener
 * captures this object, so it is removed on destruction.
 */
#include "match/teams/PlayerPedometer.h"

#include <glm/geometric.hpp>

#include "engine/kernel/Time.h"
#include "engine/kernel/Transform.h"
#include "match/events/GameEvents.h"
#include "match/game/TARNGame.h"
#include "match/players/PlayerForm.h"

namespace TARN::Player {

void PlayerPedometer::Init(PlayerForm& owner) {
    bodyOwner = &owner;
    _lastPosition = owner.GetTransform()->GetPosition();
    TARN::Game::TARNGame* game = owner.game() ? owner.game() : TARN::Game::TARNGame::Instance();
    if (!game) return;
    // The match's events, also before the match has bound them.
    TARN::Game::GameEvents* events =
        game->events() ? game->events() : game->GetComponent<TARN::Game::GameEvents>();
    if (!events) return;
    // Drops the listener of an earlier Init while _events still refers to the events it was added
    // to.
    RemoveListener();
    _events = events;
    _runningListener = events->onMatchRunningStateChange.AddListener(
        this, [this](bool running) { OnMatchRunningStateChange(running); });
    // Read directly, so a pawn bound while play already runs is tracked without waiting for a
    // change.
    _isTracking = game->isMatchRunning();
}

void PlayerPedometer::Track(float deltaTime) {
    const PlayerForm* owner = bodyOwner.Get();
    const glm::vec3 position = owner ? owner->GetTransform()->GetPosition() : GetTransform()->GetPosition();
    if (_isTracking) {
        TotalTimeElapsed += deltaTime;
        if (_isInTeamZone) TimeElapsedInTeamZone += deltaTime;
        const glm::vec3 moved = position - _lastPosition;
        const float squared = glm::dot(moved, moved);
        if (squared >= MIN_SQUARED_MOVE) DistanceTraveled += glm::sqrt(squared);
    }
    // Stored even while tracking is off, so a pawn moved during a pause does not add that jump
    // when play resumes.
    _lastPosition = position;
}

void PlayerPedometer::OnUpdate() {
    if (bodyOwner) Track(static_cast<float>(Engine::Time::deltaTime()));
}

void PlayerPedometer::RemoveListener() {
    if (_runningListener)
        if (TARN::Game::GameEvents* events = _events.Get())
            events->onMatchRunningStateChange.RemoveListener(_runningListener);
    _runningListener = 0;
}

void PlayerPedometer::OnDestroyed() {
    RemoveListener();
}

}  // namespace TARN::Player
