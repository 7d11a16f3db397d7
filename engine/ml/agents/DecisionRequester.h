#pragma once
// Asks its object's Agent for decisions at a regular pace while the Academy
// steps automatically: a decision every `decisionPeriod` environment steps
// (at the steps whose count modulo the period is `decisionStep`), and in
// between, when `takeActionsBetweenDecisions`, the last actions again.
// It does nothing while automatic stepping is off.
#include <cstdint>

#include "engine/kernel/Behaviour.h"
#include "engine/ml/agents/Signal.h"

namespace Engine::ML {

class Agent;

class DecisionRequester : public Behaviour {
public:
    int decisionPeriod = 5;  // environment steps per decision; below 1 counts as 1
    int decisionStep = 0;    // offset within the period, so agents can be staggered
    bool takeActionsBetweenDecisions = true;

    void OnEnable() override;
    void OnDisable() override;

    // Whether the step with this count is one of this requester's decisions.
    bool ShouldRequestDecision(std::int64_t academyStepCount) const;

    static void DescribeFields(auto& t) {
        t.Field("decisionPeriod", &DecisionRequester::decisionPeriod)
            .Field("decisionStep", &DecisionRequester::decisionStep)
            .Field("takeActionsBetweenDecisions", &DecisionRequester::takeActionsBetweenDecisions);
    }

private:
    void OnPreStep(std::int64_t academyStepCount);

    Signal<std::int64_t>::Id _subscription = 0;  // 0: not subscribed
};

}  // namespace Engine::ML
