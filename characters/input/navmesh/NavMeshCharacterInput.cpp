/*
 * Keeps a NavMeshAgent set up from the character's controller and runs one navigation action at a
 * time. InitializeDependencies obtains the agent and builds the first action; OnUpdate then
 * refreshes the agent's limits from the controller before the base update, and ProcessInputs
 * passes control to the action. These steps share the Agent reference, and SetActive obtains the
 * agent itself when that reference is still empty.
 */
#include "characters/input/navmesh/NavMeshCharacterInput.h"

#include "characters/base/InputState.h"
#include "characters/controllers/CharacterController.h"
#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"

namespace Corvane::CharacterInput {

NavMeshAgent* NavMeshCharacterInput::EnsureAgent() {
    NavMeshAgent* agent = GetComponent<NavMeshAgent>();
    if (!agent) agent = GetGameObject()->AddComponent<NavMeshAgent>();
    Agent = agent;
    return agent;
}

void NavMeshCharacterInput::InitializeDependencies() {
    CharacterInputBase::InitializeDependencies();
    NavMeshAgent* agent = EnsureAgent();
    agent->autoRepath = false;
    const bool driving = Controller && Controller->InputEnabled;
    agent->updateRotation = driving;
    agent->updatePosition = driving;
    SetActiveAction(actionType);
}

void NavMeshCharacterInput::SetActiveAction(NavMeshActionType type) {
    // The _action test lets the first request through: _currentActionType already starts as Follow
    // while nothing has been built. A repeated request keeps the running action and its state.
    if (type == _currentActionType && _action) return;
    _currentActionType = type;
    _action = NavMeshAction::GetAction(type, this);
}

void NavMeshCharacterInput::SetActive(bool value) {
    CharacterInputBase::SetActive(value);
    NavMeshAgent* agent = Agent ? Agent.Get() : EnsureAgent();
    if (agent->hasPath()) {
        if (value)
            agent->ResetPath();
        else
            agent->isStopped = true;
    }
    agent->SetEnabled(value);
}

void NavMeshCharacterInput::ProcessInputs() {
    if (_action) _action->Process();
}

void NavMeshCharacterInput::OnUpdate() {
    Character::CharacterController* controller = Controller.Get();
    if (!controller || !controller->inputState) return;
    controller->inputState->runToggled = runToggled;
    NavMeshAgent* agent = Agent.Get();
    if (!controller->InputEnabled) {
        if (agent) agent->isStopped = true;
        return;
    }
    if (!agent || !agent->IsActiveAndEnabled() || !agent->isOnNavMesh()) {
        Engine::Log::Warning("Agent is not on navMesh, or active!");
        return;
    }
    // Catches a write to actionType that did not go through SetActiveAction.
    if (actionType != _currentActionType) SetActiveAction(actionType);
    agent->autoBraking = false;
    agent->acceleration = 100.0f;
    agent->speed = controller->GetMovementSpeed();
    // RotationSpeed counts turns per second: 0.5 gives 180 degrees per second, and a missing
    // Settings gives 360.
    agent->angularSpeed = (controller->Settings ? controller->Settings->RotationSpeed : 1.0f) * 360.0f;
    CharacterInputBase::OnUpdate();
}

void NavMeshCharacterInput::DrawGizmos() {
    if (_action) _action->DrawGizmos();
}

}  // namespace Corvane::CharacterInput
