/*
 * Looks each name up in the TypeRegistry and registers the component only when the name is absent,
 * which is what makes repeated calls harmless.
 */
#include "engine/ml/agents/AgentComponentTypes.h"

#include "engine/kernel/TypeRegistry.h"
#include "engine/ml/agents/BehaviorParameters.h"
#include "engine/ml/agents/DecisionRequester.h"

namespace Engine::ML {

void RegisterAgentComponentTypes() {
    if (!TypeRegistry::Find("BehaviorParameters"))
        TypeRegistry::Register<BehaviorParameters>("BehaviorParameters");
    if (!TypeRegistry::Find("DecisionRequester"))
        TypeRegistry::Register<DecisionRequester>("DecisionRequester");
}

}  // namespace Engine::ML
