#pragma once
// Registers the agent framework's designer-facing components by name
// ("BehaviorParameters", "DecisionRequester") so templates can carry them.
// Call once at start-up; later calls do nothing.
namespace Engine::ML {

void RegisterAgentComponentTypes();

}  // namespace Engine::ML
