/*
 * Steers a navigation agent and reports its progress as input requests. The base Process measures
 * the agent's current path, writes the requests and applies the pause flag; the derived Process
 * calls it first and then chooses the destination. A destination or pause chosen in one call
 * therefore shows up in the measurements and in the agent's stopped state at the next call.
 */
#include "characters/input/navmesh/NavMeshAction.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "characters/base/InputState.h"
#include "characters/controllers/CharacterController.h"
#include "characters/input/navmesh/NavMeshCharacterInput.h"
#include "engine/kernel/GameObject.h"

namespace Corvane::CharacterInput {

namespace {

std::string PointText(const glm::vec3& p) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
    return text;
}

// Heading in degrees from -180 to 180: 0 faces +Z and 90 faces +X.
float Yaw(const Engine::Transform& t) {
    const glm::vec3 f = t.Forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

}  // namespace

// The caller owns the returned action, but the action only borrows the input pointer, so the input
// must outlive it.
std::unique_ptr<NavMeshAction> NavMeshAction::GetAction(NavMeshActionType type,
                                                        NavMeshCharacterInput* input) {
    std::unique_ptr<NavMeshAction> action;
    switch (type) {
        case NavMeshActionType::Follow:
            action = std::make_unique<NavMeshFollow>();
            break;
        case NavMeshActionType::WayPoint:
            action = std::make_unique<NavMeshWaypoints>();
            break;
        default:
            throw std::out_of_range("type");
    }
    action->NavMeshCharacter = input;
    return action;
}

// With a stopping distance of 2, a remaining 1.5 counts as reached. With 0, the remaining distance
// must be below 0.25 instead. Without a path nothing is reached, even though the stored distance
// is then 0.
bool NavMeshAction::ReachedTarget() const {
    if (!_agentHasPath) return false;
    return stoppingDistance != 0.0f ? stoppingDistance >= _distanceToDestination
                                    : _distanceToDestination < REACHED_WITHOUT_STOPPING_DISTANCE;
}

void NavMeshAction::Process() {
    NavMeshAgent* agent = NavMeshCharacter ? NavMeshCharacter->Agent.Get() : nullptr;
    if (!agent) return;
    agent->stoppingDistance = stoppingDistance;
    // The order matters: ReachedTarget reads the distance and the path flag, and the request
    // getters below depend on its result through Moving.
    _distanceToDestination = agent->hasPath() ? agent->remainingDistance() : 0.0f;
    _agentHasPath = agent->hasPath();
    _agentReachedTarget = ReachedTarget();
    if (auto* controller = NavMeshCharacter->Controller.Get(); controller && controller->inputState) {
        Character::InputState& input = *controller->inputState;
        input.rotation = GetRotation();
        input.lateralMovement = GetLateralMovement();
        input.move = GetMove();
    }
    // Also releases the stop that ResetAgent left behind, once the agent has a path again.
    if (_agentHasPath) agent->isStopped = _agentIsPaused;
}

// Returns the yaw change since the stored heading and then stores the current one, so a second
// call in the same frame would give 0. The difference is wrapped to the shorter way round: from
// 179 to -179 is -358, which becomes 2. Changes under one degree are reported as 0.
float NavMeshAction::GetRotation() {
    if (!Moving() || !NavMeshCharacter) return 0.0f;
    const float yaw = Yaw(*NavMeshCharacter->GetTransform());
    float change = yaw - _prevAgentRotation;
    while (change > 180.0f) change -= 360.0f;
    while (change < -180.0f) change += 360.0f;
    _prevAgentRotation = yaw;
    return std::fabs(change) < 1.0f ? 0.0f : change;
}

float NavMeshAction::GetLateralMovement() const {
    if (!Moving() || !NavMeshCharacter || !NavMeshCharacter->Agent) return 0.0f;
    // Toward the next corner, as a 0-1 forward request.
    const Engine::Transform* t = NavMeshCharacter->GetTransform();
    glm::vec3 toNext = NavMeshCharacter->Agent->nextPosition() - t->GetPosition();
    toNext.y = 0.0f;
    // Normalizing a vector this short would divide by almost zero.
    if (glm::dot(toNext, toNext) < 1e-10f) return 0.0f;
    // Facing 60 degrees away from the corner gives 0.5, and facing straight at it gives 1.
    return std::fabs(glm::dot(t->Forward(), glm::normalize(toNext)));
}

glm::vec3 NavMeshAction::GetMove() const {
    if (!Moving() || !NavMeshCharacter) return glm::vec3(0.0f);
    return NavMeshCharacter->GetTransform()->GetPosition();
}

void NavMeshAction::SetDestination(const glm::vec3& point) {
    NavMeshAgent* agent = NavMeshCharacter ? NavMeshCharacter->Agent.Get() : nullptr;
    // Asking for the current destination again returns early, so callers can do it each frame and
    // a new path is searched only when the point changes or the path is gone.
    if (!agent || (agent->hasPath() && agent->destination() == point)) return;
    if (!agent->SetDestination(point)) {
        _agentDestination = glm::vec3(0.0f);
        throw std::runtime_error("NavMeshAgent Destination not valid: " + PointText(point));
    }
    _agentDestination = point;
    // Restarts the turn measurement, so turning done before this path is not reported as part of
    // it.
    _prevAgentRotation = Yaw(*NavMeshCharacter->GetTransform());
}

void NavMeshAction::ResetAgent() {
    if (NavMeshAgent* agent = NavMeshCharacter ? NavMeshCharacter->Agent.Get() : nullptr) {
        agent->ResetPath();
        agent->isStopped = true;
    }
    _agentDestination = glm::vec3(0.0f);
}

void NavMeshFollow::Process() {
    NavMeshAction::Process();
    // Written back to the field: a starting distance of 1 with a stopping distance of 2 becomes 2,
    // so the pause zone is never smaller than the stopping zone.
    startingDistance = std::max(startingDistance, stoppingDistance);
    if (!target) {
        ResetAgent();
        return;
    }
    SetDestination(target->GetPosition());
    // Uses the distance measured by the base Process, before the destination was updated above.
    _agentIsPaused = _distanceToDestination < startingDistance;
}

// Moves on only after the current point is reached. With three points the index runs 0, 1, 2 and
// then returns to 0 when looping; otherwise null tells Process to reset the agent. The pointer
// refers into waypoints and is valid only until that list changes.
const glm::vec3* NavMeshWaypoints::NextTarget() {
    if (waypoints.empty()) return nullptr;
    if (_agentHasPath && _agentReachedTarget) {
        if (_currentIndex + 1 < static_cast<int>(waypoints.size()))
            ++_currentIndex;
        else if (loop)
            _currentIndex = 0;
        else
            return nullptr;
    }
    // The index and the list are both public, so the index may lie outside a list that was
    // shortened.
    _currentIndex = std::clamp(_currentIndex, 0, static_cast<int>(waypoints.size()) - 1);
    return &waypoints[static_cast<std::size_t>(_currentIndex)];
}

void NavMeshWaypoints::Process() {
    NavMeshAction::Process();
    if (const glm::vec3* next = NextTarget())
        SetDestination(*next);
    else
        ResetAgent();
}

}  // namespace Corvane::CharacterInput
