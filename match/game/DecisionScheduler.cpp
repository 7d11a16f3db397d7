#include "match/game/DecisionScheduler.h"

#include <utility>

namespace TARN::Game {

void DecisionScheduler::SetAgents(std::vector<IScheduledAgent*> agents) {
    _agents = std::move(agents);
    _cursor = 0;
}

void DecisionScheduler::AddFrameTime(float deltaTime) {
    for (IScheduledAgent* agent : _agents)
        if (agent) agent->decisionDelta += deltaTime;
}

IScheduledAgent* DecisionScheduler::Step() {
    IScheduledAgent* due = nullptr;
    while (_cursor < _agents.size()) {
        IScheduledAgent* agent = _agents[_cursor++];
        if (agent && (agent->decisionDelta > agent->DecisionInterval() || agent->markedToForceDecision)) {
            due = agent;
            break;
        }
    }
    // An agent the framework has not set up yet loses its turn but keeps its
    // timer and mark, so it decides on its next turn once ready.
    if (due && due->IsReadyToDecide()) {
        due->markedToForceDecision = false;
        due->decisionDelta = 0.0f;
        due->RunFullDecisionFlow();
    } else {
        due = nullptr;
    }
    if (_cursor >= _agents.size()) _cursor = 0;
    return due;
}

}  // namespace TARN::Game
