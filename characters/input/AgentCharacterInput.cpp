#include "characters/input/AgentCharacterInput.h"

#include <stdexcept>

#include "characters/base/InputState.h"
#include "characters/controllers/CharacterController.h"
#include "core/events/EventManager.h"
#include "core/util/MathUtil.h"
#include "engine/kernel/GameObject.h"

namespace Corvane::CharacterInput {

using AI::Agent::CharacterAgent;
using QEL::Core::Util::MathUtil;

// Reuses components already on the game object and adds the missing ones, so it can be called
// repeatedly.
void AgentCharacterInput::BindAgent() {
    Engine::GameObject* go = GetGameObject();
    auto* agent = go->GetComponent<CharacterAgent>();
    if (!agent) agent = go->AddComponent<CharacterAgent>();
    _agent = agent;
    auto* parameters = go->GetComponent<Engine::ML::BehaviorParameters>();
    if (!parameters) parameters = go->AddComponent<Engine::ML::BehaviorParameters>();
    _behaviorParameters = parameters;
    auto* requester = go->GetComponent<Engine::ML::DecisionRequester>();
    if (!requester) requester = go->AddComponent<Engine::ML::DecisionRequester>();
    _decisionRequester = requester;
    // Binding happens at initialisation and again on each SetActive. Removing the old subscription
    // first keeps one set of actions from being handled several times.
    QEL::Core::Events::EventManager::RemoveListener(this, CharacterAgent::ActionsReceived);
    QEL::Core::Events::EventManager::AddListener<CharacterAgent, Engine::ML::ActionBuffers>(
        this, agent, CharacterAgent::ActionsReceived,
        [this](const QEL::Core::Events::Event<CharacterAgent, Engine::ML::ActionBuffers>& e) {
            OnAgentActions(e.Data);
        });
}

// The base goes first because it binds the controller and throws when there is none, before any
// agent component is added.
void AgentCharacterInput::InitializeDependencies() {
    CharacterInputBase::InitializeDependencies();
    BindAgent();
}

void AgentCharacterInput::EnableFramework(bool enabled) {
    if (auto* agent = _agent.Get()) agent->SetEnabled(enabled);
    if (auto* requester = _decisionRequester.Get()) requester->SetEnabled(enabled);
}

// The framework is switched on or off again on each update, so a changed _agentMode takes effect
// at the next one and overrides what SetActive chose. Mock decisions are written after the base
// has computed the move, so their forward and turn values reach it on a later update at the
// earliest.
void AgentCharacterInput::OnUpdate() {
    CharacterInputBase::OnUpdate();
    const bool learning = _agentMode == AgentMode::ML_Reinforcement ||
                          _agentMode == AgentMode::ML_Imitation || _agentMode == AgentMode::ML_Inference;
    EnableFramework(learning);
    if (_agentMode == AgentMode::ProxyAgent) RunMockAgent();
}

void AgentCharacterInput::SetActive(bool value) {
    CharacterInputBase::SetActive(value);
    // Binding comes before enabling because EnableFramework skips references that are still empty.
    BindAgent();
    EnableFramework(value);
}

// The layout has to match the order in which the Process methods read the buffers. With
// _actionCount 3, discrete movement gives no continuous values and branches of 3 and 8; continuous
// movement gives two continuous values and one branch of 3. Custom leaves the layout as it is, and
// before the components are bound nothing is written.
void AgentCharacterInput::OnOutputConfigChanged() {
    auto* parameters = _behaviorParameters.Get();
    switch (_outputConfiguration) {
        case OutputConfiguration::Custom:
            return;
        case OutputConfiguration::ContinuousMovementPlusAction:
            if (parameters) parameters->actionSpec = {2, {_actionCount}};
            return;
        case OutputConfiguration::DiscreteMovementPlusAction:
            if (parameters) parameters->actionSpec = {0, {_actionCount, 8}};
            return;
    }
    throw std::out_of_range("_outputConfiguration");
}

// Fills only the buffers that the configuration uses, in the order the Process methods expect: the
// action before the direction, and forward before turn.
Engine::ML::ActionBuffers AgentCharacterInput::GetMockActionBuffers() const {
    Engine::ML::ActionBuffers buffers;
    switch (_outputConfiguration) {
        case OutputConfiguration::DiscreteMovementPlusAction:
            buffers.discreteActions = {MathUtil::GetRandomNumber(0, 2), MathUtil::GetRandomNumber(0, 7)};
            return buffers;
        case OutputConfiguration::ContinuousMovementPlusAction:
            buffers.discreteActions = {MathUtil::GetRandomNumber(0, 2)};
            buffers.continuousActions = {MathUtil::GetRandomNumber(-1.0f, 1.0f),
                                         MathUtil::GetRandomNumber(-1.0f, 1.0f)};
            return buffers;
        case OutputConfiguration::Custom:
            throw std::logic_error(
                "Mock Action functionality not compatible with custom output configuration");
    }
    throw std::out_of_range("_outputConfiguration");
}

void AgentCharacterInput::RunMockAgent() {
    // With a period of 10, nine calls return here and the tenth decides. A period of 1 or less
    // decides on each call.
    if (++_mockDecisionCount < _decisionPeriod) return;
    _mockDecisionCount = 0;
    Character::CharacterController* controller = Controller.Get();
    if (!controller || !controller->inputState) return;
    // Both methods are called for either configuration; ProcessContinuousOutputs returns at once
    // for discrete movement, and ProcessDiscreteOutputs stops after the action index for
    // continuous movement.
    ProcessDiscreteOutputs(GetMockActionBuffers().discreteActions, *controller->inputState);
    ProcessContinuousOutputs(GetMockActionBuffers().continuousActions, *controller->inputState);
}

void AgentCharacterInput::OnAgentActions(const Engine::ML::ActionBuffers& actions) {
    // In proxy mode the random decisions own the InputState, so actions from the agent are
    // ignored.
    if (_agentMode == AgentMode::ProxyAgent) return;
    Character::CharacterController* controller = Controller.Get();
    if (!controller || !controller->inputState) return;
    // A custom handler gets the raw buffers and the InputState directly. This path changes neither
    // the _current values nor the controller's movement type.
    if (_outputConfiguration == OutputConfiguration::Custom) {
        if (!_customOutputHandler)
            throw std::runtime_error("Custom outputs are selected but the custom output handler is null");
        _customOutputHandler->ProcessDiscreteOutputs(actions.discreteActions, *controller->inputState);
        _customOutputHandler->ProcessContinuousOutputs(actions.continuousActions, *controller->inputState);
        return;
    }
    ProcessDiscreteOutputs(actions.discreteActions, *controller->inputState);
    ProcessContinuousOutputs(actions.continuousActions, *controller->inputState);
}

void AgentCharacterInput::ProcessDiscreteOutputs(const std::vector<int>& discrete,
                                                 Character::InputState& inputState) {
    if (discrete.empty()) return;
    _currentActionIndex = discrete[0];
    inputState.actionIndex = _currentActionIndex;
    // The action index has already been stored here, so a buffer holding only the action still
    // counts.
    if (_outputConfiguration == OutputConfiguration::ContinuousMovementPlusAction || discrete.size() < 2)
        return;
    // The movement type is set with each decision to agree with the kind of movement written,
    // replacing a MoveRotate left by ProcessContinuousOutputs.
    if (Character::CharacterController* controller = Controller.Get())
        controller->movementType = Settings::MovementType::Arcade;
    // The number is cast without translation, so the second branch must number the directions as
    // DiscreteMovement does.
    _currentDiscreteMovement = static_cast<DiscreteMovement>(discrete[1]);
    inputState.discreteMovement = _currentDiscreteMovement;
}

void AgentCharacterInput::ProcessContinuousOutputs(const std::vector<float>& continuous,
                                                   Character::InputState& inputState) {
    if (_outputConfiguration == OutputConfiguration::DiscreteMovementPlusAction || continuous.size() < 2)
        return;
    // The first value is forward and goes to lateralMovement, which ApplyInputsToState uses as the
    // z part; the second is the turn and becomes the x part. So {1, 0} gives the direction (0, 0,
    // 1) before the origin's rotation is applied.
    _currentForwardValue = continuous[0];
    _currentRotationValue = continuous[1];
    if (Character::CharacterController* controller = Controller.Get())
        controller->movementType = Settings::MovementType::MoveRotate;
    inputState.rotation = _currentRotationValue;
    inputState.lateralMovement = _currentForwardValue;
}

}  // namespace Corvane::CharacterInput
