#pragma once
// A character's path follower on the NavMeshSurface: given a destination it
// plans a path of corners and, each frame, moves (and turns) its object
// along it at `speed`, unless stopped. Position and rotation updates can be
// switched off for owners that move the body themselves.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/kernel/Behaviour.h"

namespace Corvane::CharacterInput {

class NavMeshAgent final : public Engine::Behaviour {
public:
    float speed = 3.5f;           // m/s
    float angularSpeed = 120.0f;  // degrees per second
    float acceleration = 8.0f;    // m/s^2 (reaching speed)
    float stoppingDistance = 0.0f;
    bool autoBraking = true;
    bool autoRepath = true;
    bool updatePosition = true;
    bool updateRotation = true;
    bool isStopped = false;

    // Plans a path; false when the point (or the agent) is off the surface.
    bool SetDestination(const glm::vec3& target);
    void ResetPath();
    bool hasPath() const { return !_corners.empty(); }
    const glm::vec3& destination() const { return _destination; }
    // Along the remaining corners.
    float remainingDistance() const;
    // The corner the agent heads for; its position when it has no path.
    glm::vec3 nextPosition() const;
    // On the surface, within half a metre.
    bool isOnNavMesh() const;

protected:
    void Update() override;

private:
    std::vector<glm::vec3> _corners;  // still to reach, nearest first
    glm::vec3 _destination{0.0f};
    float _currentSpeed = 0.0f;
};

}  // namespace Corvane::CharacterInput
