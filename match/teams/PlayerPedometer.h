#pragma once
// Counts how far a pawn runs and how long it spends in its own half while
// play runs. Bound to its pawn by Init, which listens to the match's running
// state; the pawn's perception reports the half through OnTeamAreaUpdate.
//
// The match's statistics read the pawn's own counters, so the match never
// calls Init; the pedometer is for tools and designers' scenes.
#include <cstdint>

#include <glm/vec3.hpp>

#include "core/lifecycle/CoreBehaviour.h"
#include "engine/base/Object.h"

namespace TARN::Game {
class GameEvents;
}

namespace TARN::Player {

class PlayerForm;

class PlayerPedometer : public QEL::Core::CoreBehaviour {
public:
    static constexpr float MIN_SQUARED_MOVE = 1e-10f;  // smaller moves are not counted

    // Binds the pawn and listens to the running match's state changes.
    void Init(PlayerForm& owner);
    // The pawn's perception: in its own half or not.
    void OnTeamAreaUpdate(bool isOwnTeamArea) { _isInTeamZone = isOwnTeamArea; }
    // The running state changed (tracking on while play runs).
    void OnMatchRunningStateChange(bool running) { _isTracking = running; }

    // One frame's counting, with the frame time.
    void Track(float deltaTime);

    bool isTracking() const { return _isTracking; }
    bool isInTeamZone() const { return _isInTeamZone; }

    float DistanceTraveled = 0.0f;       // metres
    float TotalTimeElapsed = 0.0f;       // s while tracking
    float TimeElapsedInTeamZone = 0.0f;  // s while tracking in its own half

protected:
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void RemoveListener();

    Engine::Ref<PlayerForm> bodyOwner;
    Engine::Ref<TARN::Game::GameEvents> _events;  // the match's, listened to
    bool _isTracking = false;
    bool _isInTeamZone = false;
    glm::vec3 _lastPosition{0.0f};
    std::uint64_t _runningListener = 0;
};

}  // namespace TARN::Player
