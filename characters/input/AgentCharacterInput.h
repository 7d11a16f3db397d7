/*
 * Declares the agent-driven input component, the interface for custom action handling and the name
 * tables of its two enums. The mode decides where decisions come from and the output configuration
 * decides how their buffers are read; the two are independent settings. Decisions pass through
 * this class into the InputState of the controller that the base class binds.
 */
#pragma once
// Turns the decisions of a learning agent into a character's inputs: an
// action index and either an eight-way movement or forward/turn values. In
// ProxyAgent mode it decides at random by itself every _decisionPeriod
// frames, for trying a character without a policy.
#include <memory>

#include "characters/agent/CharacterAgent.h"
#include "characters/input/CharacterInputBase.h"
#include "characters/input/DiscreteMovement.h"
#include "engine/ml/agents/BehaviorParameters.h"
#include "engine/ml/agents/DecisionRequester.h"

namespace Corvane::Character {
// The declaration is enough here because the header uses InputState only by reference.
class InputState;
}

namespace Corvane::AI::Agent {

// What a custom output configuration hands the actions to.
class IAgentOutputHandler {
public:
    virtual ~IAgentOutputHandler() = default;
    // For each set of actions this is called before ProcessContinuousOutputs, with the same
    // InputState. Either vector may be empty, so an implementation has to check sizes before
    // indexing.
    virtual void ProcessDiscreteOutputs(const std::vector<int>& discrete,
                                        Character::InputState& inputState) = 0;
    virtual void ProcessContinuousOutputs(const std::vector<float>& continuous,
                                          Character::InputState& inputState) = 0;
};

}  // namespace Corvane::AI::Agent

namespace Corvane::CharacterInput {

class AgentCharacterInput final : public CharacterInputBase {
public:
    // The three ML modes are treated alike by OnUpdate: each enables the agent and its decision
    // requester. Default and ProxyAgent disable both, and only ProxyAgent makes random decisions.
    enum class AgentMode : std::int32_t {
        Default = 0,
        ML_Reinforcement = 1,
        ML_Imitation = 2,
        ML_Inference = 3,
        ProxyAgent = 4
    };
    // Selects the agent's action layout as well as the branches taken in the Process methods, so
    // the two must change together.
    enum class OutputConfiguration : std::int32_t {
        DiscreteMovementPlusAction = 0,
        ContinuousMovementPlusAction = 1,
        Custom = 2
    };

    // Counts updates since the last mock decision; RunMockAgent sets it back to 0 when it reaches
    // _decisionPeriod.
    int _mockDecisionCount = 0;
    AgentMode _agentMode = AgentMode::Default;
    // Assigning a new value changes how buffers are read at once, but the agent's layout follows
    // only when OnOutputConfigChanged is called.
    OutputConfiguration _outputConfiguration = OutputConfiguration::DiscreteMovementPlusAction;
    int _actionCount = 3;  // size of the action branch
    // Must be set before actions arrive under Custom, otherwise OnAgentActions throws
    // std::runtime_error.
    std::shared_ptr<AI::Agent::IAgentOutputHandler> _customOutputHandler;
    int _decisionPeriod = 10;  // frames between mock decisions
    // This and the next three fields keep the last decoded decision, copies of what went into the
    // InputState. A decision without a movement part leaves the movement fields at their earlier
    // values.
    DiscreteMovement _currentDiscreteMovement = DiscreteMovement::Idle;
    float _currentForwardValue = 0.0f;
    float _currentRotationValue = 0.0f;
    int _currentActionIndex = 0;
    // The three references are empty until BindAgent has run, so code that uses them checks for
    // null first.
    Engine::Ref<AI::Agent::CharacterAgent> _agent;
    Engine::Ref<Engine::ML::BehaviorParameters> _behaviorParameters;
    Engine::Ref<Engine::ML::DecisionRequester> _decisionRequester;

    void SetActive(bool value) override;
    // Editor hook: sets the agent's action layout for the configuration.
    void OnOutputConfigChanged();
    // Counts a call as one frame, so it is meant to run once per update.
    void RunMockAgent();
    // Throws std::logic_error for Custom, whose buffer layout is known only to the handler.
    Engine::ML::ActionBuffers GetMockActionBuffers() const;
    void OnAgentActions(const Engine::ML::ActionBuffers& actions);
    virtual void ProcessDiscreteOutputs(const std::vector<int>& discrete, Character::InputState& inputState);
    virtual void ProcessContinuousOutputs(const std::vector<float>& continuous,
                                          Character::InputState& inputState);

    // Lists the settings only; the counter, the last decision, the component references and the
    // custom handler are runtime state and are left out.
    static void DescribeFields(auto& t) {
        t.Field("_agentMode", &AgentCharacterInput::_agentMode)
            .Field("_outputConfiguration", &AgentCharacterInput::_outputConfiguration)
            .Field("_actionCount", &AgentCharacterInput::_actionCount)
            .Field("_decisionPeriod", &AgentCharacterInput::_decisionPeriod);
    }

protected:
    void InitializeDependencies() override;
    void OnUpdate() override;

private:
    void BindAgent();
    void EnableFramework(bool enabled);
};

}  // namespace Corvane::CharacterInput

// Pairs each mode with its text. A mode added to the enum needs an entry here too, since nothing
// derives the list from the enum.
template <>
struct Engine::EnumNames<Corvane::CharacterInput::AgentCharacterInput::AgentMode> {
    static const std::vector<
        std::pair<Corvane::CharacterInput::AgentCharacterInput::AgentMode, std::string_view>>&
    Get() {
        using M = Corvane::CharacterInput::AgentCharacterInput::AgentMode;
        // Built on the first call and kept for the life of the program, so the returned reference
        // stays valid.
        static const std::vector<std::pair<M, std::string_view>> names{
            {M::Default, "Default"},
            {M::ML_Reinforcement, "ML_Reinforcement"},
            {M::ML_Imitation, "ML_Imitation"},
            {M::ML_Inference, "ML_Inference"},
            {M::ProxyAgent, "ProxyAgent"}};
        return names;
    }
};

// The same kind of table for the output configurations, to be extended together with that enum.
template <>
struct Engine::EnumNames<Corvane::CharacterInput::AgentCharacterInput::OutputConfiguration> {
    static const std::vector<
        std::pair<Corvane::CharacterInput::AgentCharacterInput::OutputConfiguration, std::string_view>>&
    Get() {
        using O = Corvane::CharacterInput::AgentCharacterInput::OutputConfiguration;
        static const std::vector<std::pair<O, std::string_view>> names{
            {O::DiscreteMovementPlusAction, "DiscreteMovementPlusAction"},
            {O::ContinuousMovementPlusAction, "ContinuousMovementPlusAction"},
            {O::Custom, "Custom"}};
        return names;
    }
};
