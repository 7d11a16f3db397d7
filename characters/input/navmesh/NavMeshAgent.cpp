/*
 * Plans a route on the navigation mesh with Detour and walks the object along it. SetDestination
 * turns the route into a list of corners, Update uses them up from the front as it moves, and the
 * distance and next-point queries read the same list. Distances along the route are horizontal, so
 * height differences do not count.
 */
#include "characters/input/navmesh/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include <DetourNavMeshQuery.h>
#include <glm/gtc/quaternion.hpp>

#include "characters/input/navmesh/NavMeshSurface.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/Transform.h"

namespace Corvane::CharacterInput {

namespace {
// Half sizes of the search box around a point: 1 to each side and 2 up and down.
constexpr glm::vec3 kExtents{1.0f, 2.0f, 1.0f};
constexpr int kMaxPolys = 256;
}  // namespace

// The search box alone would accept points up to 1 away on each axis, so the horizontal offset is
// also held below 0.5.
bool NavMeshAgent::isOnNavMesh() const {
    glm::vec3 nearest;
    const glm::vec3 position = GetTransform()->GetPosition();
    return NavMeshSurface::NearestPoint(position, nearest, kExtents) &&
           glm::length(glm::vec2(nearest.x - position.x, nearest.z - position.z)) < 0.5f;
}

// Each failure returns before the corners are touched, so a refused target leaves the earlier
// route in place. Detour can also succeed with a partial route, which ends at the polygon it found
// closest to the target.
bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    dtNavMeshQuery* query = NavMeshSurface::Query();
    if (!query) return false;
    dtQueryFilter filter;
    const glm::vec3 start = GetTransform()->GetPosition();
    dtPolyRef startRef = 0, endRef = 0;
    float startPoint[3], endPoint[3];
    // Passes the vectors as plain float arrays, which relies on x, y and z lying next to each
    // other. A reference left at 0 means no polygon was within the box.
    query->findNearestPoly(&start.x, &kExtents.x, &filter, &startRef, startPoint);
    query->findNearestPoly(&target.x, &kExtents.x, &filter, &endRef, endPoint);
    if (!startRef || !endRef) return false;
    dtPolyRef polys[kMaxPolys];
    int polyCount = 0;
    if (dtStatusFailed(
            query->findPath(startRef, endRef, startPoint, endPoint, &filter, polys, &polyCount, kMaxPolys)) ||
        polyCount == 0)
        return false;
    float straight[kMaxPolys * 3];
    int cornerCount = 0;
    query->findStraightPath(startPoint, endPoint, polys, polyCount, straight, nullptr, nullptr, &cornerCount,
                            kMaxPolys);
    _corners.clear();
    // Corner 0 is the start point itself, so it is skipped.
    for (int i = 1; i < cornerCount; ++i)
        _corners.emplace_back(straight[3 * i], straight[3 * i + 1], straight[3 * i + 2]);
    // When start and end coincide no second corner exists; adding the end point ensures that an
    // accepted target has at least one.
    if (_corners.empty()) _corners.emplace_back(endPoint[0], endPoint[1], endPoint[2]);
    _destination = target;
    return true;
}

void NavMeshAgent::ResetPath() {
    _corners.clear();
    _currentSpeed = 0.0f;
}

// From (0, 0, 0) through corners (3, 5, 4) and (3, 5, 10) this gives 5 + 6 = 11. Without corners
// it is 0.
float NavMeshAgent::remainingDistance() const {
    float total = 0.0f;
    glm::vec3 from = GetTransform()->GetPosition();
    for (const glm::vec3& corner : _corners) {
        total += glm::length(glm::vec2(corner.x - from.x, corner.z - from.z));
        from = corner;
    }
    return total;
}

glm::vec3 NavMeshAgent::nextPosition() const {
    return _corners.empty() ? GetTransform()->GetPosition() : _corners.front();
}

void NavMeshAgent::Update() {
    if (_corners.empty() || isStopped) {
        _currentSpeed = 0.0f;
        return;
    }
    const float dt = static_cast<float>(Engine::Time::deltaTime());
    Engine::Transform* t = GetTransform();
    glm::vec3 position = t->GetPosition();
    const float remaining = remainingDistance();
    // The 0.01 floor lets the agent arrive when the stopping distance is 0. The corners are kept
    // on arrival.
    if (remaining <= std::max(stoppingDistance, 0.01f)) {
        if (autoBraking) _currentSpeed = 0.0f;
        return;
    }
    _currentSpeed = std::min(speed, _currentSpeed + acceleration * dt);
    // Caps the speed at twice the remaining distance but not below 0.5, so the agent does not
    // crawl: 1 left allows 2, and 0.1 left allows 0.5.
    if (autoBraking) _currentSpeed = std::min(_currentSpeed, std::max(0.5f, remaining * 2.0f));
    float step = _currentSpeed * dt;
    glm::vec3 heading(0.0f);
    // One step may pass several corners: with a step of 0.5 and a corner 0.2 away, 0.3 is left for
    // the next leg.
    while (step > 0.0f && !_corners.empty()) {
        const glm::vec3 toCorner = _corners.front() - position;
        const float distance = glm::length(glm::vec2(toCorner.x, toCorner.z));
        // Dividing by the horizontal distance makes the step horizontal while y follows the slope:
        // (3, 1, 4) becomes (0.6, 0.2, 0.8).
        if (distance > 1e-5f) heading = toCorner / std::max(distance, 1e-5f);
        if (distance > step) {
            position += heading * step;
            step = 0.0f;
        } else {
            position = _corners.front();
            step -= distance;
            // The last corner stays in the list, so the break is needed: its distance is now 0 and
            // would never use up the step.
            if (_corners.size() > 1)
                _corners.erase(_corners.begin());
            else
                break;
        }
    }
    if (updatePosition) t->SetPosition(position);
    if (updateRotation && glm::length(glm::vec2(heading.x, heading.z)) > 1e-5f) {
        const glm::quat wanted = glm::angleAxis(std::atan2(heading.x, heading.z), glm::vec3(0, 1, 0));
        const glm::quat current = t->GetRotation();
        const float angle = glm::degrees(glm::angle(glm::inverse(current) * wanted));
        const float maxTurn = angularSpeed * dt;
        // Turns by at most maxTurn: at 120 degrees per second and 0.02 s that is 2.4, so a 24
        // degree difference is blended by 0.1. The division runs only when angle exceeds maxTurn.
        t->SetRotation(angle <= maxTurn ? wanted : glm::slerp(current, wanted, maxTurn / angle));
    }
}

}  // namespace Corvane::CharacterInput
