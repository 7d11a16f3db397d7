/*
 * Listens to the Academy's PreStep signal while enabled and turns each step count into a request
 * flag on the Agent, which the agent's own Step consumes later.
 */
#include "engine/ml/agents/DecisionRequester.h"

#include <algorithm>

#include "engine/ml/agents/Academy.h"
#include "engine/ml/agents/Agent.h"

namespace Engine::ML {

void DecisionRequester::OnEnable() {
    if (_subscription == 0)
        _subscription = Academy::Instance().PreStep.Add([this](std::int64_t step) { OnPreStep(step); });
}

void DecisionRequester::OnDisable() {
    if (_subscription != 0 && Academy::IsInitialized()) Academy::Instance().PreStep.Remove(_subscription);
    _subscription = 0;
}

// Brings any offset into 0..period-1, negative ones included: with period 5, decisionStep -1
// becomes 4 (steps 4, 9, 14) and 7 becomes 2.
bool DecisionRequester::ShouldRequestDecision(std::int64_t academyStepCount) const {
    const int period = std::max(decisionPeriod, 1);
    return academyStepCount % period == ((decisionStep % period) + period) % period;
}

void DecisionRequester::OnPreStep(std::int64_t academyStepCount) {
    Agent* agent = GetComponent<Agent>();
    if (!agent) return;
    if (ShouldRequestDecision(academyStepCount))
        agent->RequestDecision();
    else if (takeActionsBetweenDecisions)
        agent->RequestAction();
}

}  // namespace Engine::ML
