#pragma once
// What a path-following character is steering for: a target it follows
// (NavMeshFollow) or a list of waypoints (NavMeshWaypoints). Each frame the
// action sets the agent's destination and writes turn and forward requests
// into the character's InputState.
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/base/Object.h"
#include "engine/kernel/Color.h"
#include "engine/kernel/Transform.h"

namespace Corvane::CharacterInput {

class NavMeshCharacterInput;
enum class NavMeshActionType : std::int32_t { Follow = 0, WayPoint = 1 };

class NavMeshAction {
public:
    static constexpr float CIRCLE_GIZMO_RADIUS = 0.5f;
    static constexpr float REACHED_WITHOUT_STOPPING_DISTANCE = 0.25f;

    virtual ~NavMeshAction() = default;

    float _prevAgentRotation = 0.0f;  // degrees
    bool _agentIsPaused = false;
    float stoppingDistance = 0.0f;
    bool drawGizmos = false;
    Engine::Color gizmoColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool _agentReachedTarget = false;
    bool _agentHasPath = false;
    glm::vec3 _agentDestination{0.0f};
    float _distanceToDestination = 0.0f;
    NavMeshCharacterInput* NavMeshCharacter = nullptr;

    // Throws std::out_of_range naming "type" for another value.
    static std::unique_ptr<NavMeshAction> GetAction(NavMeshActionType type,
                                                    NavMeshCharacterInput* characterInput);

    virtual void Process();
    virtual void DrawGizmos() {}
    bool ReachedTarget() const;
    float GetRotation();
    float GetLateralMovement() const;
    glm::vec3 GetMove() const;
    // Throws std::runtime_error "NavMeshAgent Destination not valid: <point>"
    // when the agent refuses the point.
    void SetDestination(const glm::vec3& point);
    void ResetAgent();

protected:
    bool Moving() const { return _agentHasPath && !_agentReachedTarget && !_agentIsPaused; }
};

class NavMeshFollow final : public NavMeshAction {
public:
    Engine::Ref<Engine::Transform> target;
    float startingDistance = 1.0f;  // the agent pauses inside it
    void Process() override;
};

class NavMeshWaypoints final : public NavMeshAction {
public:
    int _currentIndex = 0;
    std::vector<glm::vec3> waypoints;
    bool loop = true;
    void Process() override;

private:
    const glm::vec3* NextTarget();
};

}  // namespace Corvane::CharacterInput
